// The one owner of the player's progress record. Created once per run in the first scene that carries
// it and kept across scene loads; everything else reaches the record through Instance() (Modules binds
// it) and never writes the file itself.
//
//   auto* h = SaveDataHandler::Instance();
//   h->mSaveData.mLevelsCompleted++;   // in memory only ...
//   h->SavingData();                   // ... until written, which also happens on every focus loss,
//                                      // after every level result and when the program ends
//
// The file is replaced atomically (temporary file + rename), so a crash mid-write leaves the old or the
// new record. A file that cannot be read is moved aside (SaveData.sd.unreadable-<time>), logged, and the
// game starts from the first-start values.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "game/data/SaveData.h"

class SaveDataHandler : public Singleton<SaveDataHandler> {
public:
    // Reads the save file, or creates it and applies the first-start values; then extends the lists.
    void OnCreate() override;
    // Losing focus writes the file: on a phone that may be the last moment the app runs.
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    // Runs the list extension again (after something replaced the record, e.g. a cloud restore).
    void LoadData();
    // Writes the record to the file now. False when it could not (logged); the file is then unchanged.
    bool SavingData();

    SaveData mSaveData;

    // Where the record is kept; Modules::mSaveDataPath() at creation.
    const std::string& Path() const { return mPath; }
    // True when this run started from first-start values (no file, or an unreadable one set aside).
    bool StartedFresh() const { return mStartedFresh; }

private:
    bool ReadData();
    bool WriteData();
    void InitializeData();
    void SetData();
    // Stored timestamps in another readable form are rewritten in the one written form; unreadable ones
    // are logged and emptied, so every reader can rely on the one form.
    void NormalizeTimes();

    std::string mPath;
    Event<>::Token mResultToken = 0;
    bool mStartedFresh = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it, so this run keeps
    // its progress in memory only.
    bool mWritesBlocked = false;
};

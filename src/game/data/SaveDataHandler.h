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
// new record. The file each write replaces is kept beside it as the last good copy (SaveData.sd.last-good:
// the record read at start-up or written since, so one a reader took whole). A file that cannot be read
// (or is damaged) is moved aside (SaveData.sd.unreadable-<time>), logged, and the game starts from the
// last good copy, or from the first-start values when there is none; StartNotice() says which, for the
// player.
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

    // What the player must be told about this start: nothing, that an unreadable save was replaced by
    // its last good copy, or that there was none and the game starts again. The menu shows it once.
    enum class Notice { None, RestoredLastGood, StartedAgain };
    Notice StartNotice() const { return mNotice; }
    void NoticeShown() { mNotice = Notice::None; }
    // Where the last good copy is kept: Path() + ".last-good".
    std::string LastGoodPath() const { return mPath + ".last-good"; }

private:
    bool ReadData();
    // Reads `path` into the record; on failure sets the file aside (logged) and returns false.
    bool ReadFrom(const std::string& path, const char* what);
    bool WriteData();
    void InitializeData();
    void SetData();
    // Stored timestamps in another readable form are rewritten in the one written form; unreadable ones
    // are logged and emptied, so every reader can rely on the one form.
    void NormalizeTimes();
    // Balances below 0 and energy beyond its cap are read as the nearest value a game can reach (logged).
    void LimitClaims();

    std::string mPath;
    Event<>::Token mResultToken = 0;
    bool mStartedFresh = false;
    Notice mNotice = Notice::None;
    // Set when an unreadable file could not be moved aside: writing would destroy it, so this run keeps
    // its progress in memory only.
    bool mWritesBlocked = false;
};

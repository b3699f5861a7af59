// Hands the authored tables to the game-state store, once per run.
//
// At start-up the app reads and checks the content folder:
//
//   std::string error;
//   if (!LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) { fprintf(stderr, "%s\n", error.c_str()); return 1; }
//
// LoadAll fills Modules right away (so the tables are there before any scene runs) and keeps the content
// for LoadDataHandler components: a handler created in a scene takes its fields from it, and on its first
// frame copies them into Modules unless the tables are already loaded - a scene loaded a second time, or a
// second scene carrying a handler, leaves them as they are.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/data/GameContent.h"

class LoadDataHandler : public Component {
public:
    // The authored fields.
    std::vector<LevelData> mLevelData;
    std::vector<ItemDetails> mItemDetails;
    std::vector<AchievementsData> mAchievementsData;
    std::vector<int> mAchievementsReward;
    std::vector<DailyTasksData> mDailyTasksData;
    std::vector<int> mPowerUpUnlockLevels;
    std::vector<int> mAvatarUnlockLevels;
    std::vector<int> mAvatarFrameUnlockLevels;

    // Takes the fields from the content read by LoadAll (if any).
    void OnCreate() override;
    void OnFirstFrame() override { FLoadData(); }

    // The first-frame step: copy the fields into Modules unless Modules::mDataLoaded is already set.
    void FLoadData();

    void SetContent(const GameContent& content);

    // Reads and checks every content file in `dir`, keeps the result for later handlers and loads it into
    // Modules (once per run). On a malformed or inconsistent file returns false with one line naming the
    // file, the entry and the field in `error`, and changes nothing.
    static bool LoadAll(const std::string& dir, std::string& error);
    // The content read by the last successful LoadAll (empty before).
    static const GameContent& LoadedContent();

    // LoadAll in two halves, for a start whose first screens need no content: the reading and checking
    // run on a worker thread from StartLoading on, and SettleLoading waits for them and then does what
    // LoadAll does with the result (the same error, the same tables). Until then Modules holds nothing.
    // LoadAll on the same folder meanwhile settles the pending load instead of reading it again.
    static void StartLoading(const std::string& dir);
    static bool LoadingPending();
    // True, doing nothing, when no load is pending.
    static bool SettleLoading(std::string& error);

private:
    static void ApplyOnce(const GameContent& content);
};

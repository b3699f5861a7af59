/*
 * Brings the authored content from disk into the Modules tables. A read goes through ReadAndCheck,
 * either on the calling thread (LoadAll) or on a worker (StartLoading, collected later by
 * SettleLoading), and only a result without problems is kept in Loaded() and applied. Loaded() and
 * the pending slot are shared by the whole process and have no lock, so the static calls belong on
 * one thread; the worker writes only to its own PendingLoad. ApplyOnce is the one step here that
 * fills Modules, and it does nothing once mDataLoaded is set.
 */
#include "game/data/LoadDataHandler.h"

#include <exception>
#include <memory>
#include <thread>

#include "engine/Log.h"
#include "game/data/ContentError.h"
#include "game/data/ContentLoader.h"
#include "game/data/ContentValidator.h"
#include "game/data/Modules.h"

namespace {

// A static local, so the content outlives the scenes and a handler created later can still copy
// from it.
GameContent& Loaded() {
    static GameContent content;
    return content;
}

// Reads and checks without touching anything shared: safe on a worker thread.
bool ReadAndCheck(const std::string& dir, GameContent& content, std::string& error) {
    try {
        content = ContentLoader::LoadDirectory(dir);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    } catch (const std::exception& e) {
        // Anything else (out of memory, a file system error) still ends in one readable line.
        error = dir + ": content could not be read: " + e.what();
        return false;
    }
    const std::vector<ContentError> problems = ContentValidator::Validate(content);
    if (!problems.empty()) {
        // Only the first problem is spelled out: with three, the line is its text plus "(and 2
        // more problems)".
        error = problems.front().what();
        if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more problems)";
        return false;
    }
    return true;
}

// The worker writes mContent, mError and mOk while it runs, so they may be read only after the
// join. The destructor joins because destroying a std::thread that is still joinable terminates
// the program.
struct PendingLoad {
    std::string mDir;
    GameContent mContent;
    std::string mError;
    bool mOk = false;
    std::thread mThread;
    ~PendingLoad() {
        if (mThread.joinable()) mThread.join();
    }
};

std::unique_ptr<PendingLoad>& Pending() {
    static std::unique_ptr<PendingLoad> pending;
    return pending;
}

}  // namespace

void LoadDataHandler::OnCreate() {
    SetContent(Loaded());
}

void LoadDataHandler::SetContent(const GameContent& content) {
    mLevelData = content.mLevelData;
    mItemDetails = content.mItemDetails;
    mAchievementsData = content.mAchievementsData;
    mAchievementsReward = content.mAchievementsReward;
    mDailyTasksData = content.mDailyTasksData;
    mPowerUpUnlockLevels = content.mPowerUpUnlockLevels;
    mAvatarUnlockLevels = content.mAvatarUnlockLevels;
    mAvatarFrameUnlockLevels = content.mAvatarFrameUnlockLevels;
}

void LoadDataHandler::FLoadData() {
    if (Modules::mDataLoaded) return;
    GameContent content;
    content.mLevelData = mLevelData;
    content.mItemDetails = mItemDetails;
    content.mAchievementsData = mAchievementsData;
    content.mAchievementsReward = mAchievementsReward;
    content.mDailyTasksData = mDailyTasksData;
    content.mPowerUpUnlockLevels = mPowerUpUnlockLevels;
    content.mAvatarUnlockLevels = mAvatarUnlockLevels;
    content.mAvatarFrameUnlockLevels = mAvatarFrameUnlockLevels;
    ApplyOnce(content);
}

void LoadDataHandler::ApplyOnce(const GameContent& content) {
    if (Modules::mDataLoaded) return;
    Modules::mLevelData = content.mLevelData;
    for (const ItemDetails& item : content.mItemDetails) {
        // Keyed by the value's decimal text ("13"), never by the enumeration name. The content loader
        // refuses a second entry for one item, so emplace never meets an existing key from the table.
        const std::string key = Modules::DishKey(item.mItem);
        Modules::mDishPay.emplace(key, item.mPayment);
        Modules::mDishUpgradeCost.emplace(key, item.mUpgradeCost);
    }
    Modules::mAchievementsData = content.mAchievementsData;
    Modules::mAchievementsReward = content.mAchievementsReward;
    Modules::mDailyTasksData = content.mDailyTasksData;
    Modules::mPowerUpUnlockLevels = content.mPowerUpUnlockLevels;
    Modules::mAvatarUnlockLevels = content.mAvatarUnlockLevels;
    Modules::mAvatarFrameUnlockLevels = content.mAvatarFrameUnlockLevels;
    // Set last; from here on further calls return at the top until Modules::ResetState clears the
    // flag.
    Modules::mDataLoaded = true;
}

bool LoadDataHandler::LoadAll(const std::string& dir, std::string& error) {
    if (Pending()) {
        if (Pending()->mDir == dir) return SettleLoading(error);
        std::string dropped;
        SettleLoading(dropped);  // another folder's load: waited for, then read over by this one
    }
    // Read into a local first, so a failed read does not overwrite Loaded().
    GameContent content;
    if (!ReadAndCheck(dir, content, error)) return false;
    Loaded() = content;
    ApplyOnce(content);
    Log::Info("content: %zu levels, %zu items loaded from %s", content.mLevelData.size(), content.mItemDetails.size(),
              dir.c_str());
    return true;
}

void LoadDataHandler::StartLoading(const std::string& dir) {
    // A load already started keeps the slot, even if this call names another folder.
    if (Pending()) return;
    auto p = std::make_unique<PendingLoad>();
    p->mDir = dir;
    // The worker can hold the raw pointer because moving the unique_ptr below changes the owner,
    // not the address of the object.
    PendingLoad* raw = p.get();
    p->mThread = std::thread([raw] { raw->mOk = ReadAndCheck(raw->mDir, raw->mContent, raw->mError); });
    Pending() = std::move(p);
}

bool LoadDataHandler::LoadingPending() { return Pending() != nullptr; }

bool LoadDataHandler::SettleLoading(std::string& error) {
    // Emptying the slot first means a failed load does not stay pending, and StartLoading can be
    // called again.
    std::unique_ptr<PendingLoad> p = std::move(Pending());
    if (!p) return true;
    // The join makes the worker's writes visible here, so mOk and the rest need no lock.
    p->mThread.join();
    if (!p->mOk) {
        error = p->mError;
        return false;
    }
    Loaded() = std::move(p->mContent);
    ApplyOnce(Loaded());
    Log::Info("content: %zu levels, %zu items loaded from %s", Loaded().mLevelData.size(), Loaded().mItemDetails.size(),
              p->mDir.c_str());
    return true;
}

const GameContent& LoadDataHandler::LoadedContent() {
    return Loaded();
}

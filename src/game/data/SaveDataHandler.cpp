#include "game/data/SaveDataHandler.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/data/Enums.h"
#include "game/data/Modules.h"
#include "platform/DateTimeText.h"
#include "platform/FileStore.h"

namespace {

// Grows `list` to `length` with `initial(i)` for each new index i; never shortens it: entries a newer
// build added stay.
template <typename F>
void Extend(std::vector<int32_t>& list, int length, F initial) {
    // Starting at the current size means stored entries are never touched: a list of 2 extended to
    // 4 calls initial(2) and initial(3) only, and a list of 6 extended to 4 runs no pass at all.
    for (int i = static_cast<int>(list.size()); i < length; ++i) list.push_back(initial(i));
}

// A day is a fixed 24 hours here, so 3 days add 72 hours to `now`.
std::string InDays(const LocalDateTime& now, int days) {
    return DateTimeText::Format(DateTimeText::Add(now, std::chrono::hours(24 * days)));
}

}  // namespace

void SaveDataHandler::OnCreate() {
    Singleton<SaveDataHandler>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    Modules::BindSaveData(&mSaveData);

    mPath = Modules::mSaveDataPath();
    // A crash then loses at most the level in progress.
    mResultToken = Modules::ELevelResult.Subscribe([this] { WriteData(); });
    FileStore::RemoveStaleTemporaries(mPath);
    FileStore::RemoveStaleTemporaries(LastGoodPath());
    if (FileStore::Exists(mPath)) {
        if (ReadData()) {
            SetData();
            return;
        }
        // Only a save that is there and damaged falls back: a missing one is a first start (or a
        // player who deleted it to begin again).
        if (FileStore::Exists(LastGoodPath()) && ReadFrom(LastGoodPath(), "last good save")) {
            Log::Error("save file %s: continuing from the last good copy %s", mPath.c_str(), LastGoodPath().c_str());
            mNotice = Notice::RestoredLastGood;
            SetData();
            if (!mWritesBlocked) WriteData();
            return;
        }
        mNotice = Notice::StartedAgain;
        Log::Error("save file %s: no good copy to continue from; starting from first-start values", mPath.c_str());
    }
    mStartedFresh = true;
    InitializeData();
    // The first-start values go to disk before anything is played: a record of zeros on disk would read
    // as a valid save for ever (no coins, no energy, silent, a cupcake box of size 0) if this run crashed
    // before its first write.
    if (!mWritesBlocked) WriteData();
}

void SaveDataHandler::OnFocus(bool hasFocus) {
    // A duplicate waiting for its end-of-frame removal has no file of its own.
    if (!hasFocus && !mPath.empty() && !IsDestroyed()) WriteData();
}

void SaveDataHandler::OnDestroy() {
    // A duplicate destroyed at creation never bound its record; only the owner unbinds.
    if (!mPath.empty() && &Modules::Save() == &mSaveData) Modules::BindSaveData(nullptr);
    // The subscribed lambda holds `this`, so it must be gone before the object is. Token 0 means
    // that nothing was subscribed.
    if (mResultToken) Modules::ELevelResult.Unsubscribe(mResultToken);
}

void SaveDataHandler::LoadData() { SetData(); }

bool SaveDataHandler::SavingData() { return WriteData(); }

bool SaveDataHandler::ReadData() {
    if (ReadFrom(mPath, "save file")) return true;
    // A file we could not read nor move stays where it is, and nothing may be written over it.
    if (FileStore::Exists(mPath)) mWritesBlocked = true;
    return false;
}

bool SaveDataHandler::ReadFrom(const std::string& path, const char* what) {
    std::string error;
    if (auto bytes = FileStore::ReadAll(path, &error, kMaxSaveFileBytes)) {
        try {
            mSaveData = DeserializeSaveData(*bytes);
            NormalizeTimes();
            LimitClaims();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    mSaveData = SaveData();
    // Never overwrite what we could not read: it may be the only copy of the player's progress.
    std::string asideError;
    if (auto aside = FileStore::SetAside(path, &asideError)) {
        Log::Error("%s %s unreadable (%s); kept as %s", what, path.c_str(), error.c_str(), aside->c_str());
    } else {
        Log::Error("%s %s unreadable (%s) and cannot be moved aside (%s); it is left in place and not written",
                   what, path.c_str(), error.c_str(), asideError.c_str());
    }
    return false;
}

bool SaveDataHandler::WriteData() {
    if (mWritesBlocked) {
        Log::Error("save file %s not written: an unreadable file is still in its place", mPath.c_str());
        return false;
    }
    std::string error;
    try {
        std::vector<uint8_t> bytes = SerializeSaveData(mSaveData);
        // The file about to be replaced is one this run read whole or wrote itself: it becomes the last
        // good copy, so a save damaged on disk later costs at most the progress of one write.
        if (FileStore::Exists(mPath)) {
            std::string keepError;
            if (!FileStore::KeepCopy(mPath, LastGoodPath(), &keepError))
                Log::Error("last good save not kept: %s", keepError.c_str());
        }
        if (FileStore::WriteAtomically(mPath, bytes, &error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::Error("save file not written: %s", error.c_str());
    return false;
}

void SaveDataHandler::InitializeData() {
    SaveData& d = mSaveData;
    Modules::FAddCoins(250);
    Modules::FAddDiamonds(2);
    Modules::FTotalEnergy(Modules::FTotalEnergy() + 5);

    d.mVolumeSound = 1.0f;
    d.mVolumeMusic = 1.0f;
    d.mVibrationStatus = true;
    d.mIsFirstVisit = true;

    d.mEnergyRefillTime = "";
    d.mEnergyUnlimitedTime = "";
    d.mDailyBonusCollectedTime = "";

    const LocalDateTime now = Clock::LocalNow();
    d.mSaleTime = InDays(now, Modules::mSaleDays);
    d.mStorePackTime = InDays(now, Modules::mStorePackDays);
    d.mSaleCoinsTime = InDays(now, Modules::mSaleCoinsDays);
    d.mSaleDiamondsTime = InDays(now, Modules::mSaleDiamondsDays);

    d.mIntroLevelsCompleted.clear();
    d.mTicketCollectedLevels.clear();

    d.mDiscardCount = 2;
    d.mLevelCupCake = 1;
    d.mNameProfile = "You";

    for (int i = 0; i < Modules::mTasksToShow; ++i) {
        d.mDailyTasksOnBoard.push_back(i);
        d.mDailyTasksCollected.push_back(0);
    }
    d.mDailyTaskTime = DateTimeText::Format(now);
    Modules::mRefreshDailyTasks = true;

    SetData();
}

void SaveDataHandler::SetData() {
    SaveData& d = mSaveData;
    // The value for index 0 matters only when the list is empty. A save with 3 restaurants in a
    // build with 5 keeps its three entries and gains two zeros.
    Extend(d.mRestaurantsUnlocked, Modules::mTotalRestaurants, [](int i) { return i == 0 ? 1 : 0; });
    Extend(d.mSubLevelCompleted, Modules::mTotalLevels, [](int) { return 0; });
    Extend(d.mTableItemsLevel, Modules::mTotalRestaurantItems, [](int) { return 1; });
    Extend(d.mPowerUpsUnlocked, Modules::mTotalPowerUps, [](int i) {
        return i == static_cast<int>(PowerUp::MoreCustomers) || i == static_cast<int>(PowerUp::MoreTime) ? 1 : 0;
    });
    // Each new power-up gets a stock of 3, including those that start locked.
    Extend(d.mPowerUpsAvailable, Modules::mTotalPowerUps, [](int) { return 3; });
    Extend(d.mAchievements, Modules::mTotalAchievements, [](int) { return 0; });
    Extend(d.mAchievementsCollectedData, Modules::mTotalAchievements, [](int) { return 0; });
    Extend(d.mAvatarsUnlocked, Modules::mTotalAvatars, [](int i) { return i == 0 ? 1 : 0; });
    Extend(d.mAvatarsFramesUnlocked, Modules::mTotalAvatarFrames, [](int i) { return i == 0 ? 1 : 0; });
    Extend(d.mDailyTasks, Modules::mTotalDailyTasks, [](int) { return 0; });
    Extend(d.mTicketsCollectedInEachRestaurant, Modules::mTotalRestaurants, [](int) { return 0; });
    Extend(d.mStarsEarnedInEachRestaurant, Modules::mTotalRestaurants, [](int) { return 0; });

    Modules::mDiscardCount = d.mDiscardCount;
    for (int32_t t : d.mDailyTasksActivated) Modules::mDailyTasksActivated.push_back(static_cast<DailyTasksType>(t));
}

void SaveDataHandler::LimitClaims() {
    // No play takes a balance below 0 (a spend checks it first) or energy past its cap; a file that
    // says otherwise was damaged, or written by a build whose sums overflowed.
    SaveData& d = mSaveData;
    struct Claim {
        const char* mName;
        int32_t* mValue;
        int32_t mMax;
    };
    const Claim claims[] = {
        {"mTotalCoins", &d.mTotalCoins, std::numeric_limits<int32_t>::max()},
        {"mTotalDiamonds", &d.mTotalDiamonds, std::numeric_limits<int32_t>::max()},
        {"mTotalTickets", &d.mTotalTickets, std::numeric_limits<int32_t>::max()},
        {"mTotalEnergy", &d.mTotalEnergy, Modules::mTotalEnergy},
    };
    for (const Claim& c : claims) {
        const int32_t held = std::clamp(*c.mValue, 0, c.mMax);
        if (held == *c.mValue) continue;
        Log::Error("save file %s: %s %d is out of range; read as %d", mPath.c_str(), c.mName, *c.mValue, held);
        *c.mValue = held;
    }
}

// Works through pointers into the record, so the rewritten text replaces the stored one in memory
// and reaches the file with the next write. A new time member has to be added to this table to be
// normalized.
void SaveDataHandler::NormalizeTimes() {
    SaveData& d = mSaveData;
    struct Stamp {
        const char* mName;
        std::optional<std::string>* mText;
    };
    const Stamp stamps[] = {
        {"mEnergyRefillTime", &d.mEnergyRefillTime},     {"mEnergyUnlimitedTime", &d.mEnergyUnlimitedTime},
        {"mDailyBonusCollectedTime", &d.mDailyBonusCollectedTime}, {"mSaleTime", &d.mSaleTime},
        {"mStorePackTime", &d.mStorePackTime},           {"mSaleCoinsTime", &d.mSaleCoinsTime},
        {"mSaleDiamondsTime", &d.mSaleDiamondsTime},     {"mDailyTaskTime", &d.mDailyTaskTime},
        {"mCupCakeTime", &d.mCupCakeTime},
    };
    for (const Stamp& s : stamps) {
        // Absent and empty texts stay as they are, which keeps a null string null when the file is
        // saved again.
        if (!*s.mText || (*s.mText)->empty()) continue;
        if (auto t = DateTimeText::ParseStored(**s.mText, s.mName)) **s.mText = DateTimeText::Format(*t);
        else **s.mText = "";
    }
}

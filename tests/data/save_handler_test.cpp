// The save component's start-up rules (first start, list extension, unreadable files) and when it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/data/Modules.h"
#include "game/data/SaveDataHandler.h"
#include "interop/InteropRecords.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace fs = std::filesystem;

class SaveHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Modules::ResetState();
        mDir = fs::temp_directory_path() / ("sizzle-save-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        AppInfo::SetDataPath(mDir.string());
        Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 19, 33}));
        Log::SetSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) mErrors.push_back(line);
        });
    }
    void TearDown() override {
        Engine::Reset();
        Modules::ResetState();
        Log::SetSink(nullptr);
        Clock::ClearFake();
        AppInfo::SetDataPath("");
        fs::remove_all(mDir);
    }

    SaveDataHandler* Create() {
        SceneObject* obj = SceneObject::Create("SaveDataHandler");
        return obj->AddComponent<SaveDataHandler>();
    }
    std::string SavePath() const { return (mDir / "SaveData.sd").string(); }
    SaveData OnDisk() const { return DeserializeSaveData(*FileStore::ReadAll(SavePath())); }
    void PutOnDisk(const std::vector<uint8_t>& bytes) {
        fs::create_directories(mDir);
        ASSERT_TRUE(FileStore::WriteAtomically(SavePath(), bytes));
    }
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(mDir))
            if (e.path().filename().string().rfind("SaveData.sd.unreadable-", 0) == 0) out.push_back(e.path().string());
        return out;
    }

    fs::path mDir;
    std::vector<std::string> mErrors;
};

TEST_F(SaveHandlerTest, FirstStartFillsTheRecordAndWritesItAtOnce) {
    int updates = 0;
    [[maybe_unused]] auto token = Modules::EUpdateTextData.Subscribe([&] { ++updates; });
    SaveDataHandler* h = Create();
    ASSERT_EQ(SaveDataHandler::Instance(), h);
    EXPECT_TRUE(h->StartedFresh());

    // Every first-start value, at the fake now of 12/23/2026 11:19:33 AM.
    EXPECT_EQ(h->mSaveData, MakeInteropRecord("first"));
    EXPECT_EQ(&Modules::Save(), &h->mSaveData);
    EXPECT_EQ(updates, 3);  // coins, diamonds and energy went through Modules
    EXPECT_EQ(Modules::mDiscardCount, 2);
    EXPECT_TRUE(Modules::mRefreshDailyTasks);

    // The first-start values are on disk before play begins, so a crash before the first focus loss
    // cannot leave a record of zeros that reads as valid.
    EXPECT_EQ(OnDisk(), h->mSaveData);
    EXPECT_TRUE(mErrors.empty());

    // The next start reads those values and adds no second bonus.
    Engine::Reset();
    Modules::ResetState();
    SaveDataHandler* again = Create();
    EXPECT_FALSE(again->StartedFresh());
    EXPECT_EQ(again->mSaveData, MakeInteropRecord("first"));
}

TEST_F(SaveHandlerTest, OlderFileGainsEntriesAndKeepsItsOwn) {
    SaveData older;
    older.mTotalCoins = 900;
    older.mDiscardCount = 3;
    older.mSubLevelCompleted.assign(100, 3);
    older.mPowerUpsUnlocked = {1, 1, 0, 0, 0, 0, 0, 0, 1};
    older.mPowerUpsAvailable = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    older.mAchievements.assign(31, 2);  // longer than today's list: the extra entry stays
    older.mDailyTasksActivated = {2, 5};
    older.mRestaurantsUnlocked = {1, 1};
    PutOnDisk(SerializeSaveData(older));

    SaveDataHandler* h = Create();
    const SaveData& d = h->mSaveData;
    EXPECT_FALSE(h->StartedFresh());
    EXPECT_EQ(d.mTotalCoins, 900);  // no first-start bonus on a loaded file
    ASSERT_EQ(d.mSubLevelCompleted.size(), 200u);
    EXPECT_EQ(d.mSubLevelCompleted[99], 3);
    EXPECT_EQ(d.mSubLevelCompleted[100], 0);
    EXPECT_EQ(d.mPowerUpsUnlocked, older.mPowerUpsUnlocked);
    EXPECT_EQ(d.mPowerUpsAvailable, older.mPowerUpsAvailable);
    EXPECT_EQ(d.mAchievements.size(), 31u);
    EXPECT_EQ(d.mRestaurantsUnlocked, (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(d.mTableItemsLevel, std::vector<int32_t>(112, 1));
    EXPECT_EQ(d.mAvatarsUnlocked[0], 1);
    EXPECT_EQ(d.mAvatarsFramesUnlocked, (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.mAchievementsCollectedData, std::vector<int32_t>(30, 0));
    EXPECT_EQ(d.mDailyTasks, std::vector<int32_t>(12, 0));
    EXPECT_EQ(d.mTicketsCollectedInEachRestaurant.size(), 6u);
    EXPECT_EQ(d.mStarsEarnedInEachRestaurant.size(), 6u);
    EXPECT_EQ(Modules::mDiscardCount, 3);
    EXPECT_EQ(Modules::mDailyTasksActivated, (std::vector<DailyTasksType>{DailyTasksType(2), DailyTasksType(5)}));

    // An empty list gets the first-start pattern of power-ups.
    h->mSaveData.mPowerUpsUnlocked.clear();
    h->LoadData();
    EXPECT_EQ(d.mPowerUpsUnlocked, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(d.mPowerUpsAvailable, older.mPowerUpsAvailable);
}

TEST_F(SaveHandlerTest, UnreadableFileIsKeptAsideAndTheGameStartsFresh) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> played = SerializeSaveData(MakeInteropRecord("played"));
    const Case cases[] = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
        {"empty", {}},
        {"cut short", std::vector<uint8_t>(played.begin(), played.begin() + 3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Modules::ResetState();
        fs::remove_all(mDir);
        mErrors.clear();
        PutOnDisk(c.bytes);

        SaveDataHandler* h = Create();
        EXPECT_TRUE(h->StartedFresh());
        EXPECT_EQ(h->mSaveData, MakeInteropRecord("first"));
        auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*FileStore::ReadAll(aside[0]), c.bytes);  // the damaged file, byte for byte
        EXPECT_EQ(OnDisk(), MakeInteropRecord("first"));   // and a fresh start in its place
        ASSERT_FALSE(mErrors.empty());
        EXPECT_NE(mErrors[0].find("unreadable"), std::string::npos);
    }
}

TEST_F(SaveHandlerTest, StoredTimesAreNormalizedOrEmptiedWhenUnreadable) {
    SaveData d = MakeInteropRecord("played");
    d.mCupCakeTime = "2026-12-23T15:19:33";     // ISO, from a tool or a repair
    d.mDailyTaskTime = "12/23/2026 00:00:00";   // invariant culture
    d.mDailyBonusCollectedTime = "12/22/2026 9:05:00\u202FPM";  // newer .NET's en-US
    d.mEnergyRefillTime = "sometime tomorrow";  // damage
    PutOnDisk(SerializeSaveData(d));

    SaveDataHandler* h = Create();
    EXPECT_EQ(h->mSaveData.mCupCakeTime, "12/23/2026 3:19:33 PM");
    EXPECT_EQ(h->mSaveData.mDailyTaskTime, "12/23/2026 12:00:00 AM");
    EXPECT_EQ(h->mSaveData.mDailyBonusCollectedTime, "12/22/2026 9:05:00 PM");
    EXPECT_EQ(h->mSaveData.mEnergyRefillTime, "");
    EXPECT_EQ(h->mSaveData.mSaleCoinsTime, std::nullopt);  // null stays null
    EXPECT_EQ(h->mSaveData.mNameProfile, d.mNameProfile);  // not a time: untouched
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("mEnergyRefillTime"), std::string::npos);
}

TEST_F(SaveHandlerTest, SavingAndFocusWriteTheRecordInMemory) {
    SaveDataHandler* h = Create();
    h->mSaveData.mLevelsCompleted = 12;
    Engine::SetFocus(true);  // regaining focus does not write
    EXPECT_EQ(OnDisk().mLevelsCompleted, 0);
    EXPECT_EQ(OnDisk().mTotalCoins, 250);
    EXPECT_TRUE(h->SavingData());
    EXPECT_EQ(OnDisk(), h->mSaveData);

    // A second component is a duplicate: it destroys itself and never touches the file or the binding.
    h->mSaveData.mLevelsCompleted = 13;
    SaveDataHandler* dup = Create();
    EXPECT_TRUE(dup->IsDestroyed());
    EXPECT_EQ(SaveDataHandler::Instance(), h);
    EXPECT_EQ(&Modules::Save(), &h->mSaveData);
    EXPECT_EQ(OnDisk().mLevelsCompleted, 12);

    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk().mLevelsCompleted, 13);
}

TEST_F(SaveHandlerTest, EveryLevelResultWritesTheRecord) {
    SaveDataHandler* h = Create();
    for (int result = 1; result <= 2; ++result) {  // a win, then a failure: both raise the same event
        h->mSaveData.mSubLevelCompleted[0] = result;
        h->mSaveData.mTotalEnergy = 5 - result;
        Modules::ELevelResult.Invoke();
        EXPECT_EQ(OnDisk(), h->mSaveData) << "result " << result;
    }
    // Once the component is gone a result writes nothing (and does not reach a dead component).
    Engine::Reset();
    const SaveData last = OnDisk();
    Modules::ELevelResult.Invoke();
    EXPECT_EQ(OnDisk(), last);
}

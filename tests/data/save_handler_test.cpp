// The save component's start-up rules (first start, list extension, unreadable files) and when it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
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

// Each write keeps the file it replaces as the last good copy; the first write of a first start has
// none to keep.
TEST_F(SaveHandlerTest, EveryWriteKeepsTheFileItReplacesAsTheLastGoodCopy) {
    SaveDataHandler* h = Create();
    const std::string lastGood = h->LastGoodPath();
    EXPECT_EQ(lastGood, SavePath() + ".last-good");
    EXPECT_FALSE(FileStore::Exists(lastGood));
    const SaveData first = h->mSaveData;
    h->mSaveData.mTotalCoins = 400;
    ASSERT_TRUE(h->SavingData());
    EXPECT_EQ(DeserializeSaveData(*FileStore::ReadAll(lastGood)), first);
    h->mSaveData.mTotalCoins = 500;
    ASSERT_TRUE(h->SavingData());
    EXPECT_EQ(DeserializeSaveData(*FileStore::ReadAll(lastGood)).mTotalCoins, 400);
    EXPECT_EQ(OnDisk().mTotalCoins, 500);
    EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::None);
    // Nothing else is left beside the save.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(mDir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SaveData.sd", "SaveData.sd.last-good"}));
}

// A damaged save (of any kind) is set aside and the game goes on from the last good copy, tells the
// player, and writes the copy back as the save; the copy itself stays.
TEST_F(SaveHandlerTest, DamagedSaveContinuesFromTheLastGoodCopy) {
    SaveData good = MakeInteropRecord("played");
    good.mTotalTickets = 41;  // the codec's fixture holds a negative count, which a save may not claim
    const std::vector<uint8_t> goodBytes = SerializeSaveData(good);
    std::vector<uint8_t> flippedName = goodBytes;
    {
        const std::string text(goodBytes.begin(), goodBytes.end());
        flippedName[text.find("mTotalCoins") + 3] ^= 0x04;
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool huge;
    };
    const Case cases[] = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}, false},
        {"empty", {}, false},
        {"cut short", std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 3000), false},
        {"a flipped bit in a member name", flippedName, false},
        {"1 GiB", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Modules::ResetState();
        fs::remove_all(mDir);
        mErrors.clear();
        PutOnDisk(c.bytes);
        if (c.huge) fs::resize_file(SavePath(), uintmax_t(1) << 30);
        ASSERT_TRUE(FileStore::WriteAtomically(SavePath() + ".last-good", goodBytes));

        SaveDataHandler* h = Create();
        EXPECT_FALSE(h->StartedFresh());
        EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::RestoredLastGood);
        EXPECT_EQ(h->mSaveData.mTotalCoins, good.mTotalCoins);
        EXPECT_EQ(h->mSaveData.mSubLevelCompleted, good.mSubLevelCompleted);
        EXPECT_EQ(OnDisk(), h->mSaveData);  // the copy is the save again
        EXPECT_EQ(*FileStore::ReadAll(h->LastGoodPath()), goodBytes);
        auto aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        if (c.huge) {
            EXPECT_EQ(fs::file_size(aside[0]), uintmax_t(1) << 30);
        } else {
            EXPECT_EQ(*FileStore::ReadAll(aside[0]), c.bytes);  // the damaged file, byte for byte
        }
        ASSERT_EQ(mErrors.size(), 2u);
        EXPECT_NE(mErrors[0].find("unreadable"), std::string::npos) << mErrors[0];
        EXPECT_NE(mErrors[1].find("last good copy"), std::string::npos) << mErrors[1];
        if (c.huge) { EXPECT_NE(mErrors[0].find("larger than"), std::string::npos) << mErrors[0]; }
        h->NoticeShown();
        EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::None);
    }
}

// Without a good copy the game starts again and says so; a damaged copy is set aside as well. A save
// that is simply not there is a first start, whatever copy lies beside it.
TEST_F(SaveHandlerTest, WithoutAGoodCopyTheGameStartsAgainAndSaysSo) {
    const std::vector<uint8_t> garbage = {'x', 'y', 'z'};
    for (bool copyDamaged : {false, true}) {
        SCOPED_TRACE(copyDamaged ? "copy damaged" : "no copy");
        Engine::Reset();
        Modules::ResetState();
        fs::remove_all(mDir);
        mErrors.clear();
        PutOnDisk(garbage);
        if (copyDamaged) { ASSERT_TRUE(FileStore::WriteAtomically(SavePath() + ".last-good", garbage)); }
        SaveDataHandler* h = Create();
        EXPECT_TRUE(h->StartedFresh());
        EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::StartedAgain);
        EXPECT_EQ(h->mSaveData, MakeInteropRecord("first"));
        EXPECT_EQ(OnDisk(), MakeInteropRecord("first"));
        EXPECT_EQ(SetAsideFiles().size(), 1u);
        int copiesAside = 0;
        for (auto& e : fs::directory_iterator(mDir))
            if (e.path().filename().string().rfind("SaveData.sd.last-good.unreadable-", 0) == 0) {
                EXPECT_EQ(*FileStore::ReadAll(e.path().string()), garbage);
                ++copiesAside;
            }
        EXPECT_EQ(copiesAside, copyDamaged ? 1 : 0);
    }

    Engine::Reset();
    Modules::ResetState();
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    ASSERT_TRUE(FileStore::WriteAtomically(SavePath() + ".last-good", SerializeSaveData(MakeInteropRecord("played"))));
    SaveDataHandler* h = Create();
    EXPECT_TRUE(h->StartedFresh());
    EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::None);
    EXPECT_EQ(h->mSaveData, MakeInteropRecord("first"));
}

// A save may not claim what no play reaches: a balance below 0 (what an overflowing build left) or
// energy past its cap reads as the nearest reachable value, with a line saying so; the rest is kept.
TEST_F(SaveHandlerTest, ClaimsNoPlayReachesAreReadAsTheNearestReachableValue) {
    SaveData d = MakeInteropRecord("played");
    d.mTotalCoins = -2147483000;
    d.mTotalDiamonds = std::numeric_limits<int32_t>::max();
    d.mTotalTickets = -41;
    d.mTotalEnergy = 900;
    PutOnDisk(SerializeSaveData(d));
    SaveDataHandler* h = Create();
    EXPECT_EQ(h->mSaveData.mTotalCoins, 0);
    EXPECT_EQ(h->mSaveData.mTotalDiamonds, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(h->mSaveData.mTotalTickets, 0);
    EXPECT_EQ(h->mSaveData.mTotalEnergy, Modules::mTotalEnergy);
    EXPECT_EQ(h->mSaveData.mSubLevelCompleted, d.mSubLevelCompleted);
    ASSERT_EQ(mErrors.size(), 3u);
    EXPECT_NE(mErrors[0].find("mTotalCoins -2147483000"), std::string::npos) << mErrors[0];
    EXPECT_EQ(h->StartNotice(), SaveDataHandler::Notice::None);
}

TEST_F(SaveHandlerTest, StoredTimesAreNormalizedOrEmptiedWhenUnreadable) {
    SaveData d = MakeInteropRecord("played");
    d.mTotalTickets = 41;  // in range: only the times are at issue here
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

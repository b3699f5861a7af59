/*
 * Checks how the server configuration and the local flags record are read, written, kept and
 * handed on. Configuration goes from JSON text into the BaseData and CommonData of
 * ServerDataHandler, which then maps the ad lists to one network. Flags move between GameData, the
 * binary file on disk and a JSON form. The codec tests run alone, while the ServicesTest cases
 * need files, settings or the content directory in place before the services start, because the
 * start reads them.
 */
#include <fstream>
#include <thread>

#include "ServicesFixture.h"
#include "engine/Log.h"
#include "platform/FileStore.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/config/ServerDataJson.h"

namespace {

TEST(ServerDataText, MissingMembersKeepDefaultsUnknownOnesAreIgnoredWrongKindsFail) {
    // The list holds ADS values as numbers and its order is kept: 3, 1, 2 become VUNGLE,
    // ENGINEADS, ADMOB.
    BaseData b = ServerDataJson::ReadBaseData(R"({"InterstitialAds": [3, 1, 2], "exitPageAdType": 2, "Extra": 1})");
    EXPECT_EQ(b.InterstitialAdsShowingType, ADSHOWINGTYPE::ROTATIONAL);
    EXPECT_EQ(b.RewardedAdsShowingType, ADSHOWINGTYPE::ROTATIONAL);
    EXPECT_EQ(b.InterstitialAds, (std::vector<ADS>{ADS::VUNGLE, ADS::ENGINEADS, ADS::ADMOB}));
    EXPECT_EQ(b.exitPageAdType, 2);
    CommonData c = ServerDataJson::ReadCommonData(R"({"MoreGames": "x", "NotAMember": {"a": 1}})");
    EXPECT_EQ(c.MoreGames, "x");
    // In turn: no JSON at all, an array instead of an object, a string for a number, a number
    // outside the ADS values, and a boolean for a number inside a nested object.
    for (const char* bad : {"not json", "[1]", R"({"exitPageAdType": "2"})", R"({"InterstitialAds": [99]})",
                            R"({"AdsDelay": {"LevelFailedDelay": true}})"})
        EXPECT_THROW(ServerDataJson::ReadBaseData(bad), std::runtime_error) << bad;
    // The text form reads back as written.
    b.AdsDelay = AdsDelay{30, 1.5f, 2};
    b.Promo = Promo{true, 100, "ABCDE123"};
    // Comparing the two texts covers every written member, including the optional Promo, without
    // needing an equality on BaseData.
    EXPECT_EQ(ServerDataJson::Write(ServerDataJson::ReadBaseData(ServerDataJson::Write(b))), ServerDataJson::Write(b));
}

TEST_F(ServicesTest, PackagedFilesLoadAndABrokenOneStopsTheLoad) {
    const std::string dir = (mDir / "content").string();
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir + "/" + name) << text; };
    write("ServerCommonData.json", R"({"MoreGames": "Studio", "Unknown": 5})");
    write("ServerBaseData.json", R"({"InterstitialAds": [3, 1, 2], "RewardVideoAds": [2]})");
    SceneObject* o = SceneObject::Create("Config");
    // The static directory must be set before the component is added, as adding it reads the
    // files. It is cleared right after so that other handlers do not pick it up, while this one
    // goes on reading from the same directory below.
    ServerDataHandler::sContentDir = dir;
    auto* s = o->AddComponent<ServerDataHandler>();
    ServerDataHandler::sContentDir.clear();
    EXPECT_EQ(s->CommonData.MoreGames, "Studio");
    // Mapping replaces each entry and keeps the length: three entries in, three out.
    EXPECT_EQ(s->BaseData.InterstitialAds, std::vector<ADS>(3, ADS::IRONSOURCE));
    EXPECT_EQ(s->BaseData.RewardVideoAds, std::vector<ADS>(1, ADS::IRONSOURCE));

    // Not the record: what was read so far stays, the lists are not mapped, the start-up is not told.
    write("ServerCommonData.json", R"({"MoreGames": "Other"})");
    // The common file is read first, so its new value is already in force when this one fails on a
    // string where a list belongs.
    write("ServerBaseData.json", R"({"InterstitialAds": "oops"})");
    // A marker: had the mapping run despite the failure, this entry would have become IRONSOURCE.
    s->BaseData.InterstitialAds = {ADS::VUNGLE};
    EXPECT_FALSE(s->ReadPackagedFiles());
    EXPECT_EQ(s->CommonData.MoreGames, "Other");
    EXPECT_EQ(s->BaseData.InterstitialAds, std::vector<ADS>{ADS::VUNGLE});
    // A missing file keeps the record in force.
    std::filesystem::remove(dir + "/ServerCommonData.json");
    // An empty object is a valid record, so this load succeeds although the common file is gone.
    write("ServerBaseData.json", "{}");
    EXPECT_TRUE(s->ReadPackagedFiles());
    EXPECT_EQ(s->CommonData.MoreGames, "Other");
}

TEST_F(ServicesTest, PromoCodeComesFromItsSettingAndNeverReachesTheLog) {
    // Stored before the services start, so that the record is built with it.
    Settings::SetString(ServerDataHandler::kPromoCodeSetting, "QWERT987");
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& l) { lines.push_back(l); });
    StartServices();
    plugin->CreateDefaultServerJSON();
    // The sink writes to a local vector, so it is taken out before the checks and before the
    // vector goes away.
    Log::SetSink(nullptr);
    EXPECT_EQ(ServerDataHandler::Instance()->BaseData.Promo->PromoCode, "QWERT987");
    // Makes sure something was logged, since the search below would pass on an empty list.
    ASSERT_GE(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("QWERT987"), std::string::npos);
        EXPECT_EQ(l.find("SIZZL123"), std::string::npos) << "the template's code is masked too";
    }
}

TEST(GameDataCodec, RoundTripsAndReadsMembersByName) {
    GameData d;
    d.isRated = true;
    d.miniMoregames = std::vector<std::string>{"com.a", "", "com.\u00e9"};
    d.miniMoregamesVersion = 7;
    // The default record covers a list that is absent; the filled one covers an empty string and a
    // character outside ASCII.
    for (const GameData& g : {GameData{}, d}) {
        EXPECT_EQ(DeserializeGameData(SerializeGameData(g)), g);
        EXPECT_EQ(GameDataFromJson(GameDataToJson(g)), g);
    }
    EXPECT_TRUE(LooksLikeGameDataJson(GameDataToJson(d)));
    EXPECT_FALSE(LooksLikeGameDataJson(R"({"mTotalCoins": 1})"));
    EXPECT_THROW(GameDataFromJson(R"({"isRated": 1})"), std::runtime_error);
    EXPECT_THROW(DeserializeGameData({0, 1, 2}), NrbfError);
}

// A damaged byte inside a stored package id: the game reads the file, so the save tool's dump and the
// cloud upload (both GameDataToJson) must take it too, as U+FFFD, and what they give must read back.
TEST(GameDataCodec, DamagedTextReadsAsReplacementCharacters) {
    GameData d;
    d.miniMoregames = std::vector<std::string>{"com.\u00e9t\u00e9", "ok"};
    std::vector<uint8_t> bytes = SerializeGameData(d);
    const std::string bytesText(bytes.begin(), bytes.end());
    const size_t at = bytesText.find("com.\xC3\xA9");
    ASSERT_NE(at, std::string::npos);
    // Replacing bytes in place keeps the length of the stored string valid. After "com." the bytes
    // C3 A9 74 C3 A9 become FF A9 74 C3 C0, and each of the four bad bytes turns into its own
    // U+FFFD around the surviving "t".
    bytes[at + 4] = 0xFF;  // "é" becomes a lone 0xFF and a stray continuation byte
    bytes[at + 8] = 0xC0;  // the second "é" becomes an overlong lead
    GameData read;
    ASSERT_NO_THROW(read = DeserializeGameData(bytes));
    ASSERT_TRUE(read.miniMoregames);
    EXPECT_EQ((*read.miniMoregames)[0], "com.\uFFFD\uFFFDt\uFFFD\uFFFD");
    std::string json;
    ASSERT_NO_THROW(json = GameDataToJson(read));
    // Compared with what was read, not with the first record: the replaced characters cannot be
    // recovered.
    EXPECT_EQ(GameDataFromJson(json), read);
    // Text that never went through the reader still dumps.
    GameData raw;
    raw.miniMoregames = std::vector<std::string>{"a\xFF"};
    EXPECT_NO_THROW(json = GameDataToJson(raw, -1));
    EXPECT_EQ((*GameDataFromJson(json).miniMoregames)[0], "a\uFFFD");
}

TEST_F(ServicesTest, AnUnreadableFlagsFileIsKeptAsideAndDefaultsTakeOver) {
    const std::string path = GameConstants_Torvane::LocalGameDataPath();
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'n', 'r', 'b', 'f'};
    // Must be on disk before StartServices, which reads the file.
    ASSERT_TRUE(FileStore::WriteAtomically(path, junk));
    StartServices();
    auto* h = GameDataHandler::Instance();
    ASSERT_TRUE(h->GameData);
    EXPECT_EQ(*h->GameData, GameData{});
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(mDir)) {
        // The test is for a prefix, so the kept file may carry a further ending after
        // "unreadable".
        if (e.path().filename().string().rfind("GameData.dat.unreadable", 0) != 0) continue;
        ++aside;
        EXPECT_EQ(*FileStore::ReadAll(e.path().string()), junk);
    }
    EXPECT_EQ(aside, 1);
    // The defaults are also written to the normal path, so the next start finds a readable file.
    EXPECT_EQ(DeserializeGameData(*FileStore::ReadAll(path)), GameData{});
    // A stored record is read, kept and written back at the save points.
    h->GameData->isPromoCodeApplied = true;
    // Losing focus is one of the save points; nothing here calls a save directly.
    Engine::SetFocus(false);
    EXPECT_TRUE(DeserializeGameData(*FileStore::ReadAll(path)).isPromoCodeApplied);
    EXPECT_NE(h->getLocalGameData(path).find("\"isPromoCodeApplied\":true"), std::string::npos);
    // A missing file gives empty text instead of an error.
    EXPECT_EQ(h->getLocalGameData(path + ".missing"), "");
}

}  // namespace

namespace {

TEST_F(ServicesTest, ReloadingTheConfigurationHandsOverToTheStartUp) {
    StartServices();
    Engine::Step(1.0f / 60);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Next");
    // Going back to the start scene makes the second arrival at "Next" visible; without it the
    // last check would pass with nothing reloaded.
    SceneManager::Load("Start");
    Engine::Step(1.0f / 60);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Start");
    auto* s = ServerDataHandler::Instance();
    // A marker that the reload has to replace with the mapped list from the packaged files.
    s->BaseData.InterstitialAds = {ADS::VUNGLE};
    // LoadServerData is run as a sequence over frames, hence the Run before the checks.
    s->StartSequence(s->LoadServerData());
    Run(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next") << "OnServerDataLoaded loads the next scene again";
    EXPECT_EQ(s->BaseData.InterstitialAds, std::vector<ADS>{ADS::IRONSOURCE});
}

TEST_F(ServicesTest, TheGameThreadQueueRunsFromTheFirstFrameOnly) {
    int ran = 0;
    MainThreadQueue::Call([&] { ran += 1; });  // before the executor's first frame: dropped
    StartServices();
    Run(0.05f);
    EXPECT_EQ(ran, 0);
    std::thread worker([&] { MainThreadQueue::Call([&] { ran += 10; }); });
    // Joining first guarantees that the call is already queued when the frames run. The worker
    // only queues it; the counter is changed on the game thread.
    worker.join();
    Time::SetTimeScale(0);  // a paused game still takes its hand-overs
    Run(0.05f);
    // The two calls add different amounts, so 10 shows that the worker's call ran once and the
    // early one never did, where 11 would mean both.
    EXPECT_EQ(ran, 10);
}

}  // namespace

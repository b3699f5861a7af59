// The games service's cloud step with the desktop's folder: the merge rule in every direction, and a
// missing, unwritable or unreadable cloud copy skipping the merge without touching the local record.
#include <sys/stat.h>

#include "game/ui/widgets/ToastController.h"
#include "platform/FileStore.h"
#include "platform/games/LocalGamesService.h"
#include "services/ServicesFixture.h"
#include "services/config/GameConstants_Torvane.h"
#include "social/GamesServicePage.h"
#include "social/GooglePlayGamesHandler.h"

namespace {

using SignIn = GooglePlayGamesHandler::SignInType;

// Runs the cloud step of a sign-in against a real folder inside the test's own directory and
// compares what ends up in the local record file, in the record held in memory and in the cloud
// file. The table tests share one fixture across their cases, so each pass of the loop first puts
// back the files and the folder setting that the case before may have changed. The scene-loading
// hook is replaced by a counter, which shows whether the game was let go on and how often. Results
// are read straight after the call, so the whole step has to finish inside it.
class CloudSaveTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The hook is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        GooglePlayGamesHandler::sLoadGameScene = [this] { ++continued; };
        StartServices();
        plugin->isInternetAvailable = true;
        games = GooglePlayGamesHandler::Instance();
        ASSERT_TRUE(games);
        mCloud = mDir / "cloud";
        std::filesystem::create_directories(mCloud);
        Settings::SetString(LocalGamesService::kCloudFolderKey, mCloud.string());
    }
    void TearDown() override {
        GooglePlayGamesHandler::sLoadGameScene = nullptr;
        ::chmod(mCloud.c_str(), 0755);
        ServicesTest::TearDown();
    }
    std::string CloudFile() const { return (mCloud / "GameName.sav").string(); }
    // The cloud copy is JSON text, while the local record goes through SerializeGameData, so the
    // two files are compared as decoded records and not byte by byte. An absent file gives
    // nullopt.
    std::optional<GameData> Cloud() const {
        auto bytes = FileStore::ReadAll(CloudFile());
        if (!bytes) return std::nullopt;
        return GameDataFromJson(std::string(bytes->begin(), bytes->end()));
    }
    // The read result is dereferenced without a check, so this may be called only once a local
    // record exists on disk.
    static GameData Local() {
        auto bytes = FileStore::ReadAll(GameConstants_Torvane::LocalGameDataPath());
        return DeserializeGameData(*bytes);
    }
    // A failed ASSERT inside a helper leaves only the helper; the calling test is marked as failed
    // but goes on.
    static void WriteLocal(const GameData& d) {
        ASSERT_TRUE(FileStore::WriteAtomically(GameConstants_Torvane::LocalGameDataPath(), SerializeGameData(d)));
    }
    // Takes raw text rather than a record, so that a case can also store an empty file or JSON of
    // the wrong shape.
    void WriteCloud(const std::string& text) const {
        const auto* p = reinterpret_cast<const uint8_t*>(text.data());
        ASSERT_TRUE(FileStore::WriteAtomically(CloudFile(), std::span<const uint8_t>(p, text.size())));
    }

    GooglePlayGamesHandler* games = nullptr;
    std::filesystem::path mCloud;
    int continued = 0;
};

// With both sides missing, a default record is still expected in all three places, so the step
// creates the local and the cloud file rather than leaving them absent.
TEST_F(CloudSaveTest, TheMergeKeepsLocalWhenThereIsOneAndTakesTheCloudOtherwise) {
    GameData rated;
    rated.isRated = true;
    GameData promo;
    promo.isPromoCodeApplied = true;
    promo.miniMoregames = std::vector<std::string>{"com.maker.other"};
    struct Case {
        const char* name;
        std::optional<GameData> local, cloud;
        GameData expected;
    } cases[] = {
        {"both missing", std::nullopt, std::nullopt, GameData{}},
        {"only the cloud", std::nullopt, promo, promo},
        {"only local", rated, std::nullopt, rated},
        {"both: local wins", rated, promo, rated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go first, because the case before left a local and a cloud copy behind; an
        // empty optional below then really means a missing file.
        std::filesystem::remove(GameConstants_Torvane::LocalGameDataPath());
        std::filesystem::remove(CloudFile());
        if (c.local) WriteLocal(*c.local);
        if (c.cloud) WriteCloud(GameDataToJson(*c.cloud));
        continued = 0;
        // Reset so that the check after the sign-in proves this case set it, not an earlier one.
        games->isInitialized = false;
        games->SignIn(SignIn::CLOUD_DATA);
        EXPECT_TRUE(games->isSignIn);
        EXPECT_TRUE(games->isInitialized);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Local(), c.expected);
        // The record in memory has to match as well: a merge that wrote only the file would leave
        // the running game on old flags.
        EXPECT_EQ(*GameDataHandler::Instance()->GameData, c.expected);
        ASSERT_TRUE(Cloud());
        EXPECT_EQ(*Cloud(), c.expected) << "the cloud copy follows the record in force";
    }
}

// In every case the local record holds the rated flag and must come out unchanged, while the game
// still goes on exactly once.
TEST_F(CloudSaveTest, AFolderProblemSkipsTheMergeAndSaysSo) {
    GameData rated;
    rated.isRated = true;
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no folder chosen", [] { Settings::DeleteKey(LocalGamesService::kCloudFolderKey); }},
        {"the folder is gone", [this] { Settings::SetString(LocalGamesService::kCloudFolderKey, (mCloud / "gone").string()); }},
        {"the cloud copy is not the flags", [this] { WriteCloud(R"({"isRated": "yes"})"); }},
        // Unwritable without depending on permissions (the tests may run as root, who may write anywhere):
        // the chosen folder is a plain file, or lies under one, or the saved game's name is taken by a folder.
        {"the folder is a plain file", [this] {
             // An empty file is created under the saved game's name, and the folder setting is
             // then pointed at that file instead of at its folder.
             WriteCloud("");
             Settings::SetString(LocalGamesService::kCloudFolderKey, CloudFile());
         }},
        {"the folder lies under a plain file", [this] {
             // The chosen path is a child of a plain file, so creating the folder must fail for
             // any user.
             WriteCloud("");
             Settings::SetString(LocalGamesService::kCloudFolderKey, CloudFile() + "/cloud");
         }},
        {"the saved game is a folder", [this] { std::filesystem::create_directories(mCloud / "GameName.sav" / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default folder is set before arrange runs, so a case that deletes or redirects the
        // setting has the last word and the next case starts clean.
        Settings::SetString(LocalGamesService::kCloudFolderKey, mCloud.string());
        // Unlike remove, remove_all also takes away a folder that has something in it, which one
        // of the cases leaves under this name.
        std::filesystem::remove_all(CloudFile());
        WriteLocal(rated);
        c.arrange();
        continued = 0;
        games->SignIn(SignIn::CLOUD_DATA);
        EXPECT_EQ(continued, 1) << "the game always goes on";
        EXPECT_EQ(Local(), rated);
    }
    // Looks at the oldest message still queued, once, after all the cases have run.
    EXPECT_EQ(ToastController::Instance()->mToastMessages.front(), "Cloud save folder is missing or cannot be written");
}

TEST_F(CloudSaveTest, SignInWithAPurposeNeedsTheNetworkAndReportsAreDroppedOffline) {
    plugin->isInternetAvailable = false;
    games->SignIn(SignIn::NONE);
    EXPECT_TRUE(ToastController::Instance()->mToastMessages.empty()) << "a plain sign-in offline is silent";
    // The same call with a purpose does toast, and neither call may sign in or let the game go on.
    games->SignIn(SignIn::ACHEIVMENTS);
    EXPECT_EQ(ToastController::Instance()->mToastMessages.back(), "Internet Not Available");
    EXPECT_FALSE(games->isSignIn);
    EXPECT_EQ(continued, 0);

    plugin->isInternetAvailable = true;
    // Called while still signed out: the sign-in happens on the way to the page.
    plugin->ShowAcheivments();
    ASSERT_TRUE(GamesServicePage::Current()) << "signed in, the achievements open";
    GamesServicePage::Current()->Close();
    plugin->UnlockAchievment("ach_first_burger");
    plugin->PushScoreToLeaderboard("stars", 42);
    // The lower score comes second, so 42 surviving shows that the best score is kept and not the
    // latest.
    plugin->PushScoreToLeaderboard("stars", 7);
    // The cast gives null if the handler runs on another kind of service, so it is asserted before
    // use.
    auto* local = dynamic_cast<LocalGamesService*>(games->mService.get());
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Achievements().at("ach_first_burger"), 100);
    EXPECT_EQ(local->BestScores().at("stars"), 42);
    plugin->GoogleSignIn();  // signed in: signs out
    EXPECT_FALSE(games->isSignIn);
}

}  // namespace

namespace {

// No test code calls SignIn here; loading the data has to do it, because SetUp has already stored
// a folder. There is no cloud file beforehand, so finding the rated record there shows that the
// local one was copied out.
TEST_F(CloudSaveTest, AChosenFolderIsMergedAtStartUp) {
    GameData rated;
    rated.isRated = true;
    WriteLocal(rated);
    plugin->OnDataLoaded();
    EXPECT_TRUE(games->isSignIn);
    EXPECT_TRUE(games->isInitialized);
    ASSERT_TRUE(Cloud());
    EXPECT_EQ(*Cloud(), rated);
}

}  // namespace

/*
 * Follows the menu ad, the more-games set, the exit picture and the video ad from download to
 * display. A test sets the server's routes and calls StartRun, which rebuilds the engine and
 * services, applies the configuration and steps frames until downloads and decode checks have
 * settled. Files and settings outlive StartRun, so a second call in the same test acts as the next
 * launch of the game. The results are read from the server's hit counts, the files on disk, the
 * saved settings and the recorded bridge calls. Hit counts add up over a whole test, so expected
 * values grow from run to run.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "ServicesFixture.h"
#include "platform/DateTimeText.h"
#include "services/bridge/AppIdentity.h"
#include "services/config/GameConstants_Torvane.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "engine/render/ShapeRaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/promo/ExitGamePage.h"
#include "engine/render/VideoDecoder.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/GifAdShowingHandler.h"
#include "services/promo/MenuAdHandler_Torvane.h"
#include "support/TestClip.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/TorvaneAdHandler_Torvane.h"
#include "support/LoopbackServer.h"
#include "support/TestPicture.h"
#include "support/HostileFiles.h"
#include "engine/render/PictureDecoder.h"

namespace {

// The services against one loopback server that is both the web host and the file host.
class PromotionTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        mServer.Route("/", LoopbackServer::Reply(200, "ok"));
        // The more-games files get no route here, so a test that wants the set calls ServeSet
        // first.
        mServer.Route("/menuad/pizza.jpg", LoopbackServer::Reply(200, PngBytes()));
    }
    // One run of the game: the first scene, online, with the promotion configured as `configure` says.
    void StartRun(const std::function<void(CommonData&, BaseData&)>& configure = {}) {
        // The network stops before the queue is cleared; the other way round, a late answer could
        // still be queued and reach the new run.
        WebClient::Shutdown();
        Engine::Reset();
        MainThreadQueue::Clear();
        PluginManager::ResetRunCounters();
        SceneManager::Register("Next", [](Scene&) {});
        SceneManager::Register("Start", [](Scene&) {});
        SceneManager::Load("Start");
        Engine::Step(0);
        // The hosts must be in place before ServiceLayer::Create starts the services that use
        // them.
        ServiceHosts::SetOverride(mServer.Authority(), mServer.Authority());
        GameScene_EnsureSave();
        EnsureRunServices();
        ServiceLayer::Create("", "Next", "Start");
        plugin = PluginManager::Instance();
        auto* s = ServerDataHandler::Instance();
        // "{files}" stands for the file host, so this address arrives at the server as
        // /menuad/pizza.jpg.
        s->CommonData.MenuAd = MenuAd{{}, Torvane{"{files}/menuad/pizza.jpg", "{files}/menuad/pizza.jpg", "com.maker.pizza"}};
        s->BaseData.MenuAds = {ADS::TORVANE};
        s->CommonData.MiniMoreGames = MiniMoreGames{true, "{files}/allicons/", {"com.maker.pizza", "com.maker.sushi", "com.maker.tacos"}, 3};
        // Runs after the defaults are set and before the next frame is stepped, so a test changes
        // only what it cares about. The check is needed because calling an empty std::function
        // throws.
        if (configure) configure(s->CommonData, s->BaseData);
        ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveSceneName() == "Next"; }));
        ASSERT_TRUE(plugin->isInternetAvailable);
        // Downloads chain (a banner, its check on the decode worker, then its icon and its check), each
        // completion handed over on a later frame.
        for (int round = 0; round < 6; ++round) {
            // Both counts can read zero in the gap between two links of a chain, so one idle
            // moment proves nothing. Run(0.1f) gives the next link 6 frames to start before the
            // wait is repeated.
            ASSERT_TRUE(RunUntil([] { return WebClient::InFlight() == 0 && DecodeWorker::InFlight() == 0; }));
            Run(0.1f);
        }
    }
    // The status applies to the icons only; banners are served with 200 either way, so
    // ServeSet(404) yields a set that arrives half complete. File names come from the last part of
    // the package id: com.maker.pizza gives pizza_L.jpg and pizza_I.png. A later call replaces the
    // earlier answers.
    void ServeSet(int status = 200) {
        for (const char* name : {"pizza", "sushi", "tacos"}) {
            mServer.Route(std::string("/allicons/") + name + "_L.jpg", LoopbackServer::Reply(200, PngBytes()));
            mServer.Route(std::string("/allicons/") + name + "_I.png", LoopbackServer::Reply(status, PngBytes(20, 20)));
        }
    }
    static bool OnDisk(const std::string& name) { return std::filesystem::exists(PromoFiles::PathOf(name)); }
    GameData& Flags() { return *GameDataHandler::Instance()->GameData; }

    LoopbackServer mServer;
};

TEST_F(PromotionTest, TheMenuAdPictureIsFetchedOnceADayAndAgainForAnotherGame) {
    StartRun();
    EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), 1);
    EXPECT_TRUE(OnDisk(PromoFiles::kMenuAd));
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::PreviousAdPkg), "com.maker.pizza");
    StartRun();
    EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), 1) << "same game, same day";
    // Yesterday's download of the same game is due again, and so is another game today.
    Settings::SetString(GameConstants_Torvane::MENUAD_DOWNLOADED, DateTimeText::FromNow(std::chrono::hours(-30)));
    StartRun();
    EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), 2);
    // Only the package changes and the picture's address stays the same, so the third hit is
    // caused by the stored package no longer matching.
    StartRun([](CommonData& c, BaseData&) { c.MenuAd->TorvaneAd->PackageName = "com.maker.sushi"; });
    EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), 3);
}

TEST_F(PromotionTest, ABrokenOrFailedMenuAdDownloadKeepsNothingAndTriesAgainNextRun) {
    // The three failures are a successful answer that is no picture, a server error, and a picture
    // cut after 50 bytes, which starts correctly and fails only when decoded.
    struct Case {
        LoopbackServer::Answer mAnswer;
    } cases[] = {{LoopbackServer::Reply(200, "<html>not a picture</html>")},
                 {LoopbackServer::Reply(500, "")},
                 {LoopbackServer::Reply(200, PngBytes().substr(0, 50))}};
    int hits = 0;
    for (const Case& c : cases) {
        mServer.Route("/menuad/pizza.jpg", c.mAnswer);
        StartRun();
        // Each run has to fetch again because the failure before it stored no date; a kept date
        // would leave the count behind.
        EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), ++hits);
        EXPECT_FALSE(OnDisk(PromoFiles::kMenuAd));
        EXPECT_FALSE(Settings::HasKey(GameConstants_Torvane::MENUAD_DOWNLOADED));
        EXPECT_FALSE(MenuAdHandler_Torvane::Instance()->IsShown());
    }
}

TEST_F(PromotionTest, TheMenuAdIsShownOnceARunUnlessExcludedOrInstalled) {
    StartRun();  // the first run fetches the picture; it shows from the next start on
    // The picture from the first run stays on disk throughout, so a case that shows nothing does
    // so because of its own rule and not for lack of a file.
    struct Case {
        const char* mName;
        std::function<void(CommonData&, BaseData&)> mConfigure;
        bool mInstalled;
        bool mShown;
    } cases[] = {
        {"shown", {}, false, true},
        {"excluded here", [](CommonData& c, BaseData&) { c.MenuAd->excludeMenuAds = {AppIdentity::kPackageName}; }, false, false},
        {"not a picture ad", [](CommonData&, BaseData& b) { b.MenuAds = {ADS::NONE}; }, false, false},
        {"installed", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        if (c.mInstalled) {
            // The bridge is made during StartRun, so the factory is replaced before it. It stays
            // replaced for later runs, which is why the installed case comes last. mBridge must be
            // pointed at the new double, or the test would go on looking at the old one.
            TorvaneLibHandler_Torvane::sMakeBridge = [this] {
                auto b = std::make_unique<ScriptedNativeBridge>();
                b->mInstalled.insert("com.maker.pizza");
                mBridge = b.get();
                return b;
            };
        }
        StartRun(c.mConfigure);
        auto* menuAd = MenuAdHandler_Torvane::Instance();
        EXPECT_EQ(menuAd->IsShown(), c.mShown);
        if (!c.mShown) continue;
        mBridge->mCalls.clear();
        menuAd->OnAdClick();
        EXPECT_TRUE(mBridge->Called("openUrl market://details?id=com.maker.pizza"));
        menuAd->Close();
        Run(0.5f);
        EXPECT_FALSE(menuAd->MenuAd.Get()->ActiveSelf());
        // Asks for the ad a second time within the same run, without a new StartRun, so only the
        // once-a-run rule can hold it back.
        menuAd->OnStartup();
        EXPECT_FALSE(menuAd->IsShown()) << "once a run";
    }
}

TEST_F(PromotionTest, TheMoreGamesSetIsFetchedWhenItsVersionChangesAndRecordedOnlyWhenComplete) {
    ServeSet(404);  // every icon missing
    StartRun([](CommonData&, BaseData& b) { b.MenuAds = {ADS::NONE}; });
    EXPECT_EQ(mServer.Hits("/allicons/pizza_L.jpg"), 1);
    // The last package's icon was requested too, so a missing icon early in the list does not end
    // the fetching.
    EXPECT_EQ(mServer.Hits("/allicons/tacos_I.png"), 1);
    EXPECT_FALSE(Flags().miniMoregames) << "an incomplete set is not recorded";
    // The stored version stays at 0 and still differs from the configured 3, which is what makes
    // the next run try the set again.
    EXPECT_EQ(Flags().miniMoregamesVersion, 0);

    ServeSet(200);
    StartRun([](CommonData&, BaseData& b) { b.MenuAds = {ADS::NONE}; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(OnDisk(PromoFiles::Banner(i))) << i;
        EXPECT_TRUE(OnDisk(PromoFiles::Icon(i))) << i;
    }
    ASSERT_TRUE(Flags().miniMoregames);
    EXPECT_EQ(*Flags().miniMoregames, (std::vector<std::string>{"com.maker.pizza", "com.maker.sushi", "com.maker.tacos"}));
    EXPECT_EQ(Flags().miniMoregamesVersion, 3);

    StartRun([](CommonData&, BaseData& b) { b.MenuAds = {ADS::NONE}; });
    // Two hits are one from the incomplete run and one from the complete run; the third run added
    // none.
    EXPECT_EQ(mServer.Hits("/allicons/pizza_L.jpg"), 2) << "version 3 recorded: nothing fetched again";
}

// The start-up goes on past a menu ad whose kept picture no longer decodes, and so do its other
// fetches: the more-games set is still brought in on that run.
TEST_F(PromotionTest, AKeptMenuAdPictureThatNoLongerDecodesLetsTheRunGoOn) {
    StartRun();  // the picture is fetched today; the set's icons are missing, so it is not recorded
    ASSERT_TRUE(OnDisk(PromoFiles::kMenuAd));
    ASSERT_FALSE(Flags().miniMoregames);
    std::ofstream(PromoFiles::PathOf(PromoFiles::kMenuAd), std::ios::binary) << "garbage";
    // Puts the write time clearly after that of the fetched picture, so the replacement is seen as
    // a changed file even where file times are coarse.
    std::filesystem::last_write_time(PromoFiles::PathOf(PromoFiles::kMenuAd),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    ServeSet(200);
    StartRun();
    EXPECT_FALSE(MenuAdHandler_Torvane::Instance()->IsShown());
    EXPECT_TRUE(Flags().miniMoregames) << "the set was fetched after the broken picture";
}

TEST_F(PromotionTest, AnEntryThatIsNotAPackageIdIsNeverFetched) {
    ServeSet(200);
    StartRun([](CommonData& c, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        // An entry's text becomes part of the request address, so one that is not a package id is
        // skipped. The valid entry beside it is still fetched, but the set counts as incomplete
        // and is not recorded.
        c.MiniMoreGames->miniGamesPkg = {"com.maker.pizza", "../../etc/passwd"};
    });
    EXPECT_EQ(mServer.Hits("/allicons/pizza_L.jpg"), 1);
    EXPECT_FALSE(Flags().miniMoregames);
}

TEST_F(PromotionTest, TheExitPageShowsTheFetchedPictureWithItsStoreLinkAndLeaves) {
    mServer.Route("/exit/pizza.jpg", LoopbackServer::Reply(200, PngBytes(80, 40)));
    StartRun([](CommonData&, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        b.exitPageAdType = 2;
        b.ExitGame = ExitGame{"{files}/exit/pizza.jpg", "com.maker.pizza"};
    });
    ASSERT_TRUE(plugin->gameExitTexture);
    // The width of 80 matches the 80 by 40 picture served above, which shows that the downloaded
    // picture is the one loaded.
    EXPECT_EQ(plugin->gameExitTexture->mWidth, 80);
    bool quit = false;
    // Replaces the real exit with a flag, as leaving would end the test process. The function
    // refers to a local variable, so it is taken out again once the exit button has been checked.
    PluginManager::mQuitApp = [&] { quit = true; };
    TorvaneLibHandler_Torvane::Instance()->OnBackKey();
    auto* page = ExitGamePage::Instance();
    ASSERT_TRUE(page && page->Object()->ActiveSelf());
    EXPECT_EQ(page->exitTexture->mSprite.mPicture, plugin->gameExitTexture);
    mBridge->mCalls.clear();
    page->openExitgameURL();
    EXPECT_EQ(mBridge->mCalls, std::vector<std::string>{"openUrl market://details?id=com.maker.pizza"});
    // The back key on the page stays in the game; the exit button leaves it.
    EXPECT_TRUE(BackButtonHandler::FPressBack());
    Run(0.5f);
    EXPECT_FALSE(page->Object()->ActiveSelf());
    EXPECT_FALSE(quit);
    // The page was closed by the back key, so it is opened again before the exit button is tried.
    TorvaneLibHandler_Torvane::Instance()->OnBackKey();
    page->onExitPage();
    EXPECT_TRUE(quit);
    PluginManager::mQuitApp = nullptr;

    // A configured package that is not a package id is never opened.
    ServerDataHandler::Instance()->BaseData.ExitGame->gamePackage = "x&evil=1";
    mBridge->mCalls.clear();
    page->openExitgameURL();
    EXPECT_TRUE(mBridge->mCalls.empty());
}

TEST_F(PromotionTest, WithoutAnExitPictureTheExitRuleFallsBackToTheDialog) {
    // The answer has status 200 and begins like a GIF, but holds no decodable picture, so it is
    // turned down by the content check and not by the download.
    mServer.Route("/exit/pizza.jpg", LoopbackServer::Reply(200, "GIF89a not for us"));
    StartRun([](CommonData&, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        b.exitPageAdType = 2;
        b.ExitGame = ExitGame{"{files}/exit/pizza.jpg", "com.maker.pizza"};
    });
    EXPECT_FALSE(plugin->gameExitTexture);
    EXPECT_FALSE(OnDisk(PromoFiles::kExitPicture));
    mBridge->mCalls.clear();
    TorvaneLibHandler_Torvane::Instance()->OnBackKey();
    // The back key must lead to exactly one call, the system dialog; only its name is looked for,
    // so the wording can change freely.
    ASSERT_EQ(mBridge->mCalls.size(), 1u);
    EXPECT_NE(mBridge->mCalls[0].find("showAlertDialog"), std::string::npos);
}

// MakeClip writes to a path, so the clip goes through a temporary file that is read back whole and
// removed. The process id in the name keeps test processes running side by side from sharing it.
std::string ClipBytes() {
    const auto path = std::filesystem::temp_directory_path() / ("sizzle-clip-" + std::to_string(::getpid()) + ".mp4");
    MakeClip(path.string(), 20);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

TEST_F(PromotionTest, TheVideoAdIsFetchedOnceADayAndPlaysOnThePanel) {
    mServer.Route("/video/pizza.mp4", LoopbackServer::Reply(200, ClipBytes()));
    auto configure = [](CommonData& c, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        c.GifAd = GifAd{"{files}/video/pizza.mp4", "com.maker.pizza", "Pizza Party"};
    };
    StartRun(configure);
    EXPECT_EQ(mServer.Hits("/video/pizza.mp4"), 1);
    EXPECT_TRUE(GifAdLoadingHandler::Instance()->isDownloaded);
    EXPECT_EQ(Settings::GetString(GameConstants_Torvane::PreviousGifAdPkg), "com.maker.pizza");
    StartRun(configure);
    EXPECT_EQ(mServer.Hits("/video/pizza.mp4"), 1) << "same game, same day";
    // Nothing was downloaded in this run, so the flag has to come from the clip already on disk.
    EXPECT_TRUE(GifAdLoadingHandler::Instance()->isDownloaded) << "the clip on disk still plays";

    SceneObject* menu = SceneObject::Create("Menu");
    // The menu is inactive while the panel is built, so the panel comes to life only when the
    // finished menu is switched on.
    menu->SetActive(false);
    GifAdShowingHandler* panel = GifAdShowingHandler::Build(menu, {0, 0});
    menu->SetActive(true);
    // Loading and showing are separate moments: isLoaded alone does not mean a decoded frame has
    // reached the board, so both are waited for.
    ASSERT_TRUE(RunUntil([&] {
        return panel->isLoaded && panel->board->mSprite.mKind == Sprite::Kind::Picture;
    }));
    EXPECT_EQ(panel->GameName->mText, "Pizza Party");
    EXPECT_EQ(panel->board->mSprite.mPicture->mWidth, 64);
    mBridge->mCalls.clear();
    panel->onClick();
    EXPECT_EQ(mBridge->mCalls, std::vector<std::string>{"openUrl market://details?id=com.maker.pizza"});
}

TEST_F(PromotionTest, ABrokenVideoIsNotKeptAndThePanelStaysHidden) {
    // The first 200 bytes arrive as a complete, successful download, which leaves the decode check
    // as the step that rejects them.
    mServer.Route("/video/pizza.mp4", LoopbackServer::Reply(200, ClipBytes().substr(0, 200)));
    StartRun([](CommonData& c, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        c.GifAd = GifAd{"{files}/video/pizza.mp4", "com.maker.pizza", "Pizza Party"};
    });
    EXPECT_EQ(mServer.Hits("/video/pizza.mp4"), 1);
    EXPECT_FALSE(OnDisk(GifAdLoadingHandler::kFile));
    EXPECT_FALSE(Settings::HasKey(GameConstants_Torvane::GifAD_DOWNLOADED));
    EXPECT_FALSE(GifAdLoadingHandler::Instance()->isDownloaded);
    SceneObject* menu = SceneObject::Create("Menu");
    menu->SetActive(false);
    GifAdShowingHandler* panel = GifAdShowingHandler::Build(menu, {0, 0});
    menu->SetActive(true);
    Run(0.1f);
    // The panel's parent is checked because that is the object switched off when there is no clip
    // to play.
    EXPECT_FALSE(panel->Object()->Parent()->ActiveSelf());
}

}  // namespace

namespace {

// The ad closes on a return, meaning focus lost and then regained. Gaining focus without losing it
// first does not count, and losing it alone leaves the ad up.
TEST_F(PromotionTest, ComingBackToTheGameClosesTheMenuAdButAFirstFocusDoesNot) {
    StartRun();  // fetches the picture
    StartRun();
    auto* menuAd = MenuAdHandler_Torvane::Instance();
    ASSERT_TRUE(menuAd->IsShown());
    Engine::SetFocus(true);  // a window focused for the first time is no return
    EXPECT_TRUE(menuAd->IsShown());
    menuAd->OnAdClick();  // the store page takes the player away...
    Engine::SetFocus(false);
    Run(0.1f);
    EXPECT_TRUE(menuAd->IsShown()) << "the ad waits while the game is away";
    Engine::SetFocus(true);  // ...and the player comes back to the game
    EXPECT_FALSE(menuAd->IsShown());
    // IsShown turns false at once, but the ad's object stays active until its closing frames have
    // run.
    Run(0.5f);
    EXPECT_FALSE(menuAd->MenuAd.Get()->ActiveSelf());
    EXPECT_FALSE(BackButtonHandler::FPressBack()) << "the ad's back-key entry went with it";
    // Later trips away and back leave a closed ad closed.
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    EXPECT_FALSE(menuAd->IsShown());
}

}  // namespace

namespace {

// A hostile file host: every picture that breaks a limit is deleted and earns no date, so the next run
// fetches it again; the game thread's frames stay short while the worker checks the files, and frames
// go on while a slow picture (every limit reached) is still decoding.
TEST_F(PromotionTest, HostileMenuAdPicturesAreDeletedWithoutTheDateAndNeverHoldAFrame) {
    using namespace HostileFiles;
    // The kept case has to stay last: it stores a date, and a case after it would not be fetched
    // again the same day, which would break the ++hits check.
    struct Case {
        const char* mName;
        std::string mBytes;
        bool mKept;
    } cases[] = {
        {"progressive JPEG with a scan repeated 2000 times", ProgressiveJpeg(2048, 2048, 2000, false), false},
        {"PNG whose data chunk claims 2 GB", PngWithDataLength(TestPicture::Png(2048, 2048, Rgba8{9, 9, 9, 255}), 0x7ffffff0u), false},
        {"JPEG at the scan limit", ProgressiveJpeg(1024, 1024, PictureDecoder::kMaxJpegScans - 10, false), true},
    };
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Shows that the file is within the byte limit, so a refusal comes from the decoding
        // limits and not from its size.
        ASSERT_LE(c.mBytes.size(), size_t(TorvaneAdHandler_Torvane::kMaxPictureBytes));
        mServer.Route("/menuad/pizza.jpg", LoopbackServer::Reply(200, c.mBytes));
        ResetFrameWatch();
        StartRun();
        EXPECT_EQ(mServer.Hits("/menuad/pizza.jpg"), ++hits) << "fetched again: no date was kept";
        EXPECT_EQ(OnDisk(PromoFiles::kMenuAd), c.mKept);
        EXPECT_EQ(Settings::HasKey(GameConstants_Torvane::MENUAD_DOWNLOADED), c.mKept);
        EXPECT_LT(sLongestFrameMs, kStallMs) << "the check runs off the game thread";
        // Checked for the kept picture only, as a refused one may be finished before a frame ends
        // with the worker still busy.
        if (c.mKept) { EXPECT_GT(sFramesWhileDecoding, 0) << "frames went on while the picture decoded"; }
    }
    // The kept picture shows at the next start, from the worker, while the start-up goes on.
    ResetFrameWatch();
    StartRun();
    EXPECT_TRUE(MenuAdHandler_Torvane::Instance()->IsShown());
    EXPECT_LT(sLongestFrameMs, kStallMs);
}

TEST_F(PromotionTest, AHostileVideoIsDeletedWithoutTheDateAndNeverHoldsAFrame) {
    using namespace HostileFiles;
    // The qualifier is needed: without it the name would find the ClipBytes() above, which takes
    // no arguments.
    const std::string clip = HostileFiles::ClipBytes((mDir.parent_path() / ("sizzle-hostile-" + std::to_string(::getpid()) + ".mp4")).string(), 20);
    // Both cases below are made by altering this clip, so there is nothing to test without it.
    ASSERT_FALSE(clip.empty());
    const auto configure = [](CommonData& c, BaseData& b) {
        b.MenuAds = {ADS::NONE};
        c.GifAd = GifAd{"{files}/video/pizza.mp4", "com.maker.pizza", "Pizza Party"};
    };
    int hits = 0;
    // The entry counts are claims written into the clip's tables, not data that is really there;
    // the check has to refuse them without working through 80 million entries on the game thread.
    struct Case {
        const char* mName;
        std::string mBytes;
    } cases[] = {
        {"stsz and stsc claim an index of 80 million entries", HugeIndexClip(clip, 80'000'000)},
        {"stts claims 80 million samples", ClipClaiming(clip, "stts", 80'000'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        mServer.Route("/video/pizza.mp4", LoopbackServer::Reply(200, c.mBytes));
        ResetFrameWatch();
        StartRun(configure);
        EXPECT_EQ(mServer.Hits("/video/pizza.mp4"), ++hits);
        EXPECT_FALSE(OnDisk(GifAdLoadingHandler::kFile));
        EXPECT_FALSE(Settings::HasKey(GameConstants_Torvane::GifAD_DOWNLOADED));
        EXPECT_FALSE(GifAdLoadingHandler::Instance()->isDownloaded);
        EXPECT_LT(sLongestFrameMs, kStallMs);
    }
    // A hostile clip already on disk (kept by an older version) is refused by the panel's worker: the
    // panel stays folded and frames stay short while it is looked at again every second.
    std::ofstream(PromoFiles::PathOf(GifAdLoadingHandler::kFile), std::ios::binary) << HugeIndexClip(clip, 80'000'000);
    // The downloads above left this false; set by hand, it makes the panel try the file.
    GifAdLoadingHandler::Instance()->isDownloaded = true;
    SceneObject* menu = SceneObject::Create("Menu");
    menu->SetActive(false);
    GifAdShowingHandler* panel = GifAdShowingHandler::Build(menu, {0, 0});
    menu->SetActive(true);
    ResetFrameWatch();
    // The condition never holds, so this steps frames for the full 1.5 seconds, longer than the
    // one-second interval between looks. RunUntil is used because it records frame times, which
    // Run does not.
    RunUntil([] { return false; }, 1.5);
    EXPECT_FALSE(panel->isLoaded);
    EXPECT_EQ(panel->Object()->LocalScale().x, 0.0f);
    EXPECT_LT(sLongestFrameMs, kStallMs);
}

}  // namespace

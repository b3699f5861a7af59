// The page framework: show/close timing, pop animations on real time, the menu's open-page list,
// the back-key stack, the highlight frame and the attention delay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "game/data/meta/StoredTime.h"
#include "game/data/Modules.h"
#include "game/ui/framework/AttentionController.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/PageBackHandler.h"
#include "game/ui/framework/PanelHighlighterController.h"
#include "game/ui/framework/PopUpAnimation.h"
#include "game/ui/framework/UIManagerLoad.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/framework/UIManagerMenu.h"

namespace {
// Drives the page managers with bare page objects and checks when a page becomes active, when its
// hooks run and which back action is on top. MakeMenu and MakeMain create a manager whose pages
// write to one shared log; Engine::Step or Run then advances the frames in which requested shows
// and closes take effect. Log entries carry the page's enum value, so the same number means
// different pages in the menu and in the level. The highlight frame, the attention delay and the
// loading scene are tested without either of these managers.
constexpr float kDt = 0.01f;

class PageFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        Modules::ResetState();
        Random::Seed(3);
        // Pages register their back actions with this handler, so it is created before any of
        // them.
        SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
    }
    void TearDown() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        Modules::ResetState();
    }

    // `count` page objects under root, each logging its fill step and close hook; `animated` pages
    // carry a PopUpAnimation whose panel is a child "Pop".
    std::vector<Ref<SceneObject>> MakePages(SceneObject* root, int count, bool animated) {
        std::vector<Ref<SceneObject>> pages;
        for (int i = 0; i < count; ++i) {
            SceneObject* p = SceneObject::Create("Page" + std::to_string(i), root);
            Page* c = p->AddComponent<Page>();
            c->mFill = [this, i] { log.push_back("show:" + std::to_string(i)); };
            c->mCloseHook = [this, i] { log.push_back("close:" + std::to_string(i)); };
            c->mBack = [this, i] { log.push_back("back:" + std::to_string(i)); };
            if (animated) p->AddComponent<PopUpAnimation>()->mPop = SceneObject::Create("Pop", p);
            pages.push_back(p);
        }
        return pages;
    }
    UIManagerMenu* MakeMenu(bool animated = false) {
        SceneObject* root = SceneObject::Create("Menu");
        auto* menu = root->AddComponent<UIManagerMenu>();
        // Loading + 1 pages make a page's index equal to its enum value, up to and including
        // Loading.
        menu->FSetPages(MakePages(root, int(PagesMenu::Loading) + 1, animated));
        return menu;
    }
    UIManagerMain* MakeMain(bool animated = false) {
        SceneObject* root = SceneObject::Create("Main");
        auto* main = root->AddComponent<UIManagerMain>();
        main->FSetPages(MakePages(root, int(PagesMain::Loading) + 1, animated));
        return main;
    }
    // Adding half a frame before the cast rounds to the nearest count, so 0.25 s gives 25 frames
    // even if the quotient lands just under it. This works for the non-negative times used here.
    static void Run(float s) { Engine::RunFrames(int(s / kDt + 0.5f), kDt); }

    std::vector<std::string> log;
};
}  // namespace

TEST_F(PageFrameworkTest, ShowWithoutDelayWaitsOneFrameAndKeepsCallOrder) {
    UIManagerMain* main = MakeMain();
    main->FShowPage(PagesMain::Settings);
    main->FShowPage(PagesMain::Pause);
    EXPECT_FALSE(main->FIsPageOpen(PagesMain::Settings));
    EXPECT_TRUE(log.empty());
    Engine::Step(kDt);
    EXPECT_TRUE(main->FIsPageOpen(PagesMain::Settings));
    EXPECT_EQ(log, (std::vector<std::string>{"show:7", "show:11"}));
}

TEST_F(PageFrameworkTest, CloseHookRunsWhileThePopOutStillPlays) {
    UIManagerMain* main = MakeMain(true);
    main->FShowPage(PagesMain::Pause);
    // Half a second lets the pop-in finish, so the close starts from full scale.
    Run(0.5f);
    SceneObject* pop = main->FPageObject(PagesMain::Pause)->Find("Pop");
    EXPECT_NEAR(pop->LocalScale().x, 1.0f, 1e-4f);
    main->FClosePage(PagesMain::Pause);
    // One frame after the request the hook has run, although the page is still active.
    Engine::Step(kDt);
    EXPECT_EQ(log.back(), "close:11");
    EXPECT_TRUE(main->FIsPageOpen(PagesMain::Pause)) << "still popping out";
    Run(0.2f);
    EXPECT_TRUE(main->FIsPageOpen(PagesMain::Pause));
    // The page is still open after 0.21 s and closed after 0.31 s, counting the single step, so
    // the pop-out ends between the two.
    Run(0.1f);
    EXPECT_FALSE(main->FIsPageOpen(PagesMain::Pause));
    EXPECT_EQ(pop->LocalScale().x, 1.0f) << "the panel is reset for the next show";
}

TEST_F(PageFrameworkTest, PopUpPlaysOnRealTimeWhileDelaysWaitForGameTime) {
    UIManagerMain* main = MakeMain(true);
    main->FShowPage(PagesMain::Pause);
    // The undelayed show needs this frame to begin before time is stopped.
    Engine::Step(kDt);
    Time::SetTimeScale(0.0f);
    SceneObject* pop = main->FPageObject(PagesMain::Pause)->Find("Pop");
    Run(0.5f);
    EXPECT_NEAR(pop->LocalScale().x, 1.0f, 1e-4f) << "the pop-in ran while paused";
    // The 0.2 s delay counts game time: the 2 s at scale 0 use up none of it, and the 0.25 s at
    // scale 1 cover it with a few frames to spare.
    main->FShowPage(PagesMain::Settings, 0.2f);
    Run(2.0f);
    EXPECT_FALSE(main->FIsPageOpen(PagesMain::Settings));
    Time::SetTimeScale(1.0f);
    Run(0.25f);
    EXPECT_TRUE(main->FIsPageOpen(PagesMain::Settings));
}

TEST_F(PageFrameworkTest, MenuKeepsTheOrderOfOpenedPages) {
    UIManagerMenu* menu = MakeMenu();
    using P = PagesMenu;
    menu->FShowPage(P::LevelSelection);
    menu->FShowPage(P::DailyBonus);
    EXPECT_EQ(menu->mPageMenuCurrent, P::DailyBonus) << "current before the page appears";
    EXPECT_TRUE(menu->FShowingAnyPopup());
    // Asked for again while it shows: still on the list once, so one close gives the map back.
    menu->FShowPage(P::DailyBonus);
    EXPECT_EQ(menu->mPagesMenuOpened, (std::vector<P>{P::LevelSelection, P::DailyBonus}));
    menu->FShowPage(P::Profile);
    EXPECT_EQ(menu->mPagesMenuOpened, (std::vector<P>{P::LevelSelection, P::DailyBonus, P::Profile}));
    menu->FClosePage(P::Profile);
    EXPECT_EQ(menu->mPagesMenuOpened, (std::vector<P>{P::LevelSelection, P::DailyBonus}));
    EXPECT_EQ(menu->mPageMenuCurrent, P::DailyBonus);

    // A page that was never opened closes without touching the list.
    menu->FClosePage(P::Mail);
    EXPECT_EQ(menu->mPagesMenuOpened.size(), 2u);
    EXPECT_EQ(menu->mPageMenuCurrent, P::DailyBonus);

    menu->FClosePage(P::DailyBonus);
    EXPECT_EQ(menu->mPagesMenuOpened, (std::vector<P>{P::LevelSelection}));
    EXPECT_EQ(menu->mPageMenuCurrent, P::LevelSelection);
    EXPECT_FALSE(menu->FShowingAnyPopup());
    // Closing the only one leaves it named current.
    menu->FClosePage(P::LevelSelection);
    EXPECT_TRUE(menu->mPagesMenuOpened.empty());
    EXPECT_EQ(menu->mPageMenuCurrent, P::LevelSelection);
}

TEST_F(PageFrameworkTest, MenuWithoutAnimationShowsAndHidesAtOnceAndRunsItsCloseHooks) {
    // The pages are animated on purpose, so that passing false below has an animation to skip.
    UIManagerMenu* menu = MakeMenu(true);
    EXPECT_TRUE(menu->FIsPageOpen(PagesMenu::Loading)) << "the menu opens behind its loading page";
    EXPECT_FALSE(menu->FIsPageOpen(PagesMenu::Menu));
    menu->FShowPage(PagesMenu::CupCake, 0.0f, false);
    Engine::Step(kDt);
    // Full scale after a single frame shows that no pop-in was played.
    EXPECT_EQ(menu->FPageObject(PagesMenu::CupCake)->Find("Pop")->LocalScale().x, 1.0f);
    // Set by hand so that the close can be seen to clear it.
    menu->mShowTimerCupCake = true;
    menu->FClosePage(PagesMenu::CupCake, 0.0f, false);
    Engine::Step(kDt);
    EXPECT_FALSE(menu->FIsPageOpen(PagesMenu::CupCake));
    EXPECT_FALSE(menu->mShowTimerCupCake);

    int slideIns = 0;
    menu->mCallLevelSelectionAniIn = [&] { ++slideIns; };
    menu->mRefillEnergy = true;
    // Today's bonus is taken: no bonus page opens over the map.
    Modules::Save().mDailyBonusDay = 1;
    Modules::Save().mDailyBonusCollectedTime = StoredTime::FromNow(0);
    menu->FShowPage(PagesMenu::LevelSelection);
    menu->FShowPage(PagesMenu::Upgrade);
    menu->FClosePage(PagesMenu::Upgrade);  // back on the map: it slides in
    // The requests above all run in this one frame. A count of 1 means the first show of the map
    // adds no slide-in beyond the one from closing Upgrade.
    Engine::Step(kDt);
    EXPECT_EQ(slideIns, 1);
    menu->FClosePage(PagesMenu::LevelSelection);
    Engine::Step(kDt);
    EXPECT_FALSE(menu->mRefillEnergy);
}

// A page that closes itself a moment after a tap (the day's bonus after Collect) and is opened again in
// that moment stays open: the close left over from before gives way, the page stays on the list, and
// its own close later gives the map back. Shows and closes asked for in one frame still end as the later.
TEST_F(PageFrameworkTest, AClosePendingFromBeforeAPageOpensAgainGivesWay) {
    using P = PagesMenu;
    struct Case {
        const char* mName;
        bool mAnimated;
    };
    for (const Case c : {Case{"with pop animations", true}, Case{"without", false}}) {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        log.clear();
        UIManagerMenu* menu = MakeMenu(c.mAnimated);
        int mapBack = 0;
        menu->mCallLevelSelectionAniIn = [&] { ++mapBack; };
        Modules::Save().mDailyBonusDay = 1;
        Modules::Save().mDailyBonusCollectedTime = StoredTime::FromNow(0);
        menu->FShowPage(P::LevelSelection);
        menu->FShowPage(P::DailyBonus);
        Run(0.5f);
        menu->FClosePage(P::DailyBonus, 1.5f);  // closes itself after the collect
        Run(0.5f);
        menu->FShowPage(P::DailyBonus);  // the player opens it again meanwhile
        Run(2.0f);
        EXPECT_TRUE(menu->FIsPageOpen(P::DailyBonus));
        EXPECT_EQ(menu->mPagesMenuOpened, (std::vector<P>{P::LevelSelection, P::DailyBonus}));
        EXPECT_EQ(std::count(log.begin(), log.end(), "close:8"), 0) << "its close hook ran for a page still shown";
        EXPECT_EQ(mapBack, 0);

        menu->FClosePage(P::DailyBonus);
        Run(0.5f);
        EXPECT_FALSE(menu->FIsPageOpen(P::DailyBonus));
        EXPECT_EQ(menu->mPageMenuCurrent, P::LevelSelection);
        EXPECT_EQ(mapBack, 1) << "the last popup to go gives the map back";

        // Shown and closed in one frame: the close, asked for later, wins.
        menu->FShowPage(P::DailyBonus);
        menu->FClosePage(P::DailyBonus);
        Run(0.5f);
        EXPECT_FALSE(menu->FIsPageOpen(P::DailyBonus));
        // Closed and shown in one frame: the show wins.
        menu->FShowPage(P::Profile);
        Run(0.5f);
        menu->FClosePage(P::Profile);
        menu->FShowPage(P::Profile);
        Run(0.5f);
        EXPECT_TRUE(menu->FIsPageOpen(P::Profile));
    }
}

// A page on its way out takes no more taps (a second Buy or Collect there would act again), and it
// takes them again once shown, however its pop-out ended.
TEST_F(PageFrameworkTest, APagePoppingOutTakesNoTaps) {
    SceneObject* root = SceneObject::Create("Menu");
    root->AddComponent<Canvas>();
    auto* menu = root->AddComponent<UIManagerMenu>();
    menu->FSetPages(MakePages(root, int(PagesMenu::Loading) + 1, true));
    SceneObject* page = menu->FPageObject(PagesMenu::Purchase);
    auto* buy = SceneObject::Create("Buy", page->Find("Pop"))->AddComponent<Button>();
    buy->mSize = {200, 100};
    int bought = 0;
    buy->mOnClick.Subscribe([&] { ++bought; });
    auto tap = [] {
        UIInput::PointerDownCanvas({0, 0});
        Engine::Step(kDt);
        UIInput::PointerUpCanvas({0, 0});
        Engine::Step(kDt);
    };
    menu->FShowPage(PagesMenu::Purchase);
    Run(0.5f);
    tap();
    EXPECT_EQ(bought, 1);
    menu->FClosePage(PagesMenu::Purchase);
    Engine::Step(kDt);
    ASSERT_TRUE(menu->FIsPageOpen(PagesMenu::Purchase)) << "still popping out";
    tap();
    EXPECT_EQ(bought, 1) << "a tap on the page popping out acted";
    Run(0.5f);
    EXPECT_FALSE(menu->FIsPageOpen(PagesMenu::Purchase));

    menu->FShowPage(PagesMenu::Purchase);
    Run(0.5f);
    tap();
    EXPECT_EQ(bought, 2) << "shown again, the page takes taps";

    // Hidden at once while it popped out, then shown without its animation: it takes taps.
    menu->FClosePage(PagesMenu::Purchase);
    Engine::Step(kDt);
    page->SetActive(false);
    menu->FShowPage(PagesMenu::Purchase, 0.0f, false);
    Run(0.5f);
    ASSERT_TRUE(menu->FIsPageOpen(PagesMenu::Purchase));
    tap();
    EXPECT_EQ(bought, 3);
}

TEST_F(PageFrameworkTest, BackKeyRunsTheNewestActionOfAPageStillShown) {
    UIManagerMenu* menu = MakeMenu();
    EXPECT_FALSE(BackButtonHandler::FPressBack()) << "empty stack: the service layer's exit rules apply";
    menu->FShowPage(PagesMenu::Settings);
    menu->FShowPage(PagesMenu::CupCake);
    Engine::Step(kDt);
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_EQ(log.back(), "back:18");

    // Hiding A takes A's action, not B's, which was newer: the key then runs B's while B is on screen.
    menu->FClosePage(PagesMenu::Settings);
    Engine::Step(kDt);
    EXPECT_TRUE(menu->FIsPageOpen(PagesMenu::CupCake));
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_EQ(log.back(), "back:18");
    menu->FClosePage(PagesMenu::CupCake);
    Engine::Step(kDt);
    EXPECT_FALSE(BackButtonHandler::FPressBack());
    BackButtonHandler::FUnregister();  // on an empty stack: nothing
    EXPECT_TRUE(BackButtonHandler::Instance()->functions.empty());

    // A page without a back handler (the loading cover; every popup has one) leaves the action below
    // it in charge.
    menu->FShowPage(PagesMenu::Settings);
    menu->FShowPage(PagesMenu::Loading);
    Engine::Step(kDt);
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_EQ(log.back(), "back:5");
    // A purchase over the kitchen closes itself, not the kitchen below it.
    menu->FShowPage(PagesMenu::Upgrade);
    menu->FShowPage(PagesMenu::Purchase);
    Engine::Step(kDt);
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    EXPECT_EQ(log.back(), "back:4");
}

TEST_F(PageFrameworkTest, BackHandlersDoNothingWithoutAHandler) {
    // Removes the handler that SetUp created. Adding the component and hiding its page must both
    // cope with having none.
    Engine::Reset();
    SceneObject* page = SceneObject::Create("Page");
    int pressed = 0;
    page->AddComponent<PageBackHandler>([&] { ++pressed; });
    page->SetActive(false);
    EXPECT_FALSE(BackButtonHandler::FPressBack());
    EXPECT_EQ(pressed, 0);
}

TEST_F(PageFrameworkTest, HighlightFrameShrinksOntoItsTargetAndGrowsBackWhenClosed) {
    SceneObject* frame = SceneObject::Create("Frame");
    auto* h = frame->AddComponent<PanelHighlighterController>();
    h->CallStart({4999.6f, 5000.4f}, {10.0f, 20.0f});
    // The result is the given position plus 960 and 540: 10 + 960 = 970 and 20 + 540 = 560.
    EXPECT_EQ(frame->LocalPosition(), Vec2(970.0f, 560.0f));
    Engine::Step(kDt);
    EXPECT_FALSE(h->mSqueeze) << "a target that rounds to the start size ends on the next frame";

    h->CallStart({200.0f, 100.0f}, {0.0f, 0.0f});
    Run(1.0f);
    EXPECT_TRUE(h->mSqueeze);
    // The bound is 50 + 200 = 250, so after 1 s less than 1% of the starting 5000 may remain above
    // the target, while the squeeze is still running.
    EXPECT_LT(h->mSize.x, 5000.0f * 0.01f + 200.0f);
    ASSERT_TRUE(Engine::RunUntil([&] { return !h->mSqueeze; }, 1000, kDt));
    // The end is judged on the rounded size, so the exact float need not equal 200.
    EXPECT_EQ(std::nearbyint(h->mSize.x), 200.0f);
    EXPECT_TRUE(frame->ActiveSelf());
    // Closing starts the squeeze flag again for the way back, and the frame is hidden once that
    // movement ends.
    h->CloseHighlighter();
    ASSERT_TRUE(Engine::RunUntil([&] { return !h->mSqueeze; }, 1000, kDt));
    EXPECT_FALSE(frame->ActiveSelf());
}

TEST_F(PageFrameworkTest, AttentionAnimationStartsAfterARandomRealTimeDelay) {
    // With game time stopped, the delay can only run out on real time.
    Time::SetTimeScale(0.0f);
    std::vector<Component*> animators;
    std::vector<SceneObject*> objs;
    // Eight objects take several random delays, so the limits below are tried with more than one
    // draw.
    for (int i = 0; i < 8; ++i) {
        SceneObject* o = SceneObject::Create("Attention");
        // Kept inactive while being put together, so mAnimator is already set when activation
        // starts the delay.
        o->SetActive(false);
        auto* anim = o->AddComponent<PageBackHandler>();  // any component stands in for the player
        auto* a = o->AddComponent<AttentionController>();
        a->mAnimator = anim;
        animators.push_back(anim);
        objs.push_back(o);
    }
    for (SceneObject* o : objs) o->SetActive(true);
    for (Component* c : animators) EXPECT_FALSE(c->Enabled());
    Run(0.09f);
    for (Component* c : animators) EXPECT_FALSE(c->Enabled());
    // None may start within 0.09 s and all must have started by 0.54 s, which brackets the random
    // delay.
    Run(0.45f);
    for (Component* c : animators) EXPECT_TRUE(c->Enabled());
}

TEST_F(PageFrameworkTest, LoadingSceneShowsItsPageAndHeadsForTheMenu) {
    SceneObject* root = SceneObject::Create("Load");
    auto* load = root->AddComponent<UIManagerLoad>();
    load->FSetPages(MakePages(root, 1, false));
    // The target scene is already named before any frame has run.
    EXPECT_EQ(Modules::mLoadSceneName, "GameMenu");
    Engine::Step(kDt);
    EXPECT_TRUE(load->FIsPageOpen(PagesLoad::Loading));
    EXPECT_EQ(log, std::vector<std::string>{"show:0"});
}

/*
 * Checks how the progress of a scene load reaches the screen, from single controllers up to the
 * complete loading page. The controller tests drive a bar, a percentage and a cycling caption
 * directly. The page tests name the target in Modules::mLoadSceneName, activate the page and call
 * FPageData, in that order, then step the engine until the load ends or fails. The scene name and
 * the background frame count are shared state that outlives a single page.
 */
#include <functional>

#include "ScreensFixture.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/framework/LoadingPage.h"
#include "game/presentation/PageLoadingController.h"
#include "game/ui/framework/Page.h"
#include "scenes/LoadingScene.h"

TEST_F(ScreensTest, LoadingShowsProgressAgainstTheReadyPoint) {
    // Progress is measured against 0.9, the point where a scene is ready: 0.45 / 0.9 is 50%, and
    // 1.0 / 0.9 would be 111% but is held at 100%. The last case goes down from 1.0 to 0.3 and
    // must read 33%, so the display follows the value and does not keep its highest.
    struct Case {
        float loader;
        const char* text;
        float bar;
    } cases[] = {{0, "0%", 0}, {0.45f, "50%", 0.5f}, {0.9f, "100%", 1}, {1.0f, "100%", 1}, {0.3f, "33%", 0.3333f}};
    SceneObject* o = SceneObject::Create("Page");
    auto* c = o->AddComponent<PageLoadingController>();
    c->mFillBarLoading = o->AddComponent<Image>();
    c->mTextLoading = o->AddComponent<Text>();
    for (const Case& k : cases) {
        c->ShowProgress(k.loader);
        EXPECT_EQ(c->mTextLoading->mText, k.text) << k.loader;
        EXPECT_NEAR(c->mFillBarLoading->mFillAmount, k.bar, 1e-3f) << k.loader;
    }
}

TEST_F(ScreensTest, LoadingCaptionCyclesAndResumesWhereItStopped) {
    mReader->Parse(
        "KEY\tEnglish\tFrench\n"
        "Loading.\tLoading.\tChargement.\nLoading..\tLoading..\tChargement..\nLoading...\tLoading...\tChargement...\n");
    SceneObject* o = SceneObject::Create("Caption");
    auto* text = o->AddComponent<Text>();
    auto* dots = o->AddComponent<TextLoadingController>();
    dots->mText = text;
    std::vector<std::string> seen;
    // Forty steps of 0.01 s cover 0.4 s, in which at least three captions must appear. Only
    // changes are recorded, so the list gives their order and not how long each one stays.
    for (int i = 0; i < 40; ++i) {
        if (seen.empty() || seen.back() != text->mText) seen.push_back(text->mText);
        Engine::Step(0.01f);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "Loading.");
    EXPECT_EQ(seen[1], "Loading..");
    EXPECT_EQ(seen[2], "Loading...");
    if (seen.size() > 3) {
        EXPECT_EQ(seen[3], "Loading.");
    }
    // The count must survive hiding: a full second inactive leaves it alone, and on showing again
    // the caption for that same count is there before any step runs.
    int count = dots->mShownCount;
    o->SetActive(false);
    Run(1.0f);
    EXPECT_EQ(dots->mShownCount, count);
    o->SetActive(true);
    EXPECT_EQ(text->mText, TextLoadingController::Caption(count));
    // The captions are looked up: in French the dots follow the French word.
    LanguageHandler::SetLanguageIndex(1);
    o->SetActive(false);
    o->SetActive(true);
    // rfind with position 0 tests for a prefix, so any of the three French captions passes,
    // whichever count the cycle had reached.
    EXPECT_EQ(text->mText.rfind("Chargement.", 0), 0u) << text->mText;
}

namespace {
// Reads the page every frame just after the load sequence has run (sequences resume in start order).
struct Recorder : Component {
    std::function<void()> mRead;
    // Never ends by itself. The co_await hands control back once per frame; without it the first
    // resume would never return.
    Sequence Loop() {
        while (true) {
            mRead();
            co_await NextFrame();
        }
    }
};
}  // namespace

TEST_F(ScreensTest, LoadingPageLoadsTheNamedSceneEvenWhilePaused) {
    bool built = false;
    SceneManager::Register("Target", [&built](Scene&) { built = true; });
    // Four background frames spread the load over several steps, which gives the recorder
    // something to read before the switch.
    SceneManager::SetBackgroundLoadFrames(4);
    SceneObject* canvas = SceneObject::Create("Canvas");
    PageLoadingController* ctrl = nullptr;
    SceneObject* page = LoadingPage::Build(canvas, &ctrl);
    // The label can go away with its scene when the target takes over, so it is held by a Ref,
    // whose Get is checked for null on each read.
    Ref<Text> percent(ctrl->mTextLoading);
    Modules::mLoadSceneName = "Target";
    Time::SetTimeScale(0);  // leaving a paused level
    page->SetActive(true);
    page->GetComponent<Page>()->FPageData();
    EXPECT_EQ(percent->mText, "0%");
    std::string lastText;
    bool allowedAtFull = false;
    // Started after FPageData so that it resumes behind the page's own sequence and reads what the
    // page wrote in the same frame.
    auto* rec = SceneObject::Create("Recorder")->AddComponent<Recorder>();
    rec->mRead = [&] {
        if (Text* t = percent.Get()) {
            lastText = t->mText;
            // Overwritten in each frame where activation is allowed, so the last such frame
            // decides: the label must read 100% by the time the scene may switch.
            if (ctrl->mOperation && ctrl->mOperation->SceneActivationAllowed()) allowedAtFull = t->mText == "100%";
        }
    };
    rec->StartSequence(rec->Loop());
    // The limit of 20 steps lets a load that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 20 && !built; ++i) Engine::Step(1.0f / 60);
    EXPECT_TRUE(built);
    EXPECT_EQ(lastText, "100%");
    EXPECT_TRUE(allowedAtFull);
    // The frame count is global, so it is set back to 2 for whatever runs next.
    SceneManager::SetBackgroundLoadFrames(2);
}

// A name that was never registered must leave a failed operation and no running sequence, so the
// page does not wait forever for progress.
TEST_F(ScreensTest, LoadingPageOfAnUnknownSceneStopsWithoutSwitching) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    PageLoadingController* ctrl = nullptr;
    SceneObject* page = LoadingPage::Build(canvas, &ctrl);
    Modules::mLoadSceneName = "NoSuchScene";
    page->SetActive(true);
    page->GetComponent<Page>()->FPageData();
    Run(0.2f);
    EXPECT_TRUE(ctrl->mOperation && ctrl->mOperation->Failed());
    EXPECT_EQ(ctrl->RunningSequenceCount(), 0);
}



// The menu's meta pages on a canvas under a real UIManagerMenu, with the back-key stack, toasts and the
// packaged text table, over the first-start save of MetaTest.
#pragma once

#include "MetaFixture.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageSettings.h"
#include "game/presentation/Localization.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/meta/MetaPages.h"
#include "game/ui/widgets/ToastController.h"
#include "social/PageFriendsController.h"

// Each test gets a newly built scene. SetUp clears the engine first, then puts the save, language,
// text table, back-key handler and toasts in place before the pages that use them. TearDown also
// resets the static state, which would otherwise carry over into the next test.
class MetaPagesTest : public MetaTest {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        MetaTest::SetUp();
        LanguageSettings::Install(std::make_unique<MemoryLanguageSettings>("English"));
        LanguageHandler::observers.clear();
        LanguageHandler::isSceneLoading = false;
        // Loaded before BuildMetaPages, so the captions have a table to be looked up in.
        SceneObject::Create("Reader")->AddComponent<Localization::TextReader>()->LoadResource(SIZZLE_CONTENT_DIR);
        SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
        SceneObject* toastObj = SceneObject::Create("Toasts");
        SceneObject* toastPanel = SceneObject::Create("Toast", toastObj);
        mToastText = toastPanel->AddComponent<Text>();
        mToasts = toastObj->AddComponent<ToastController>();
        // The toast controller is wired by hand to a bare panel with one text on it.
        mToasts->mToast = toastPanel;
        mToasts->mTextDescription = mToastText;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<LanguageHandler>();
        std::vector<Ref<SceneObject>> pages;
        BuildMetaPages(canvas, pages);
        // Writes by index, so BuildMetaPages must already have made the list long enough to
        // include Friends. The manager gets the list only after this slot is filled.
        pages[size_t(PagesMenu::Friends)] = Ref<SceneObject>(PageFriendsController::Build(canvas));
        ui = SceneObject::Create("UIManagerMenu")->AddComponent<UIManagerMenu>();
        ui->FSetPages(pages);
        Modules::mInputLevelSelection = true;
    }
    void TearDown() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Text::sRightToLeft = false;  // a test in a right-to-left language leaves the layout as it found it
        SceneObject::sMirrorLayout = false;
        LanguageSettings::Install(nullptr);
        LanguageHandler::observers.clear();
        MetaTest::TearDown();
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
    // product just under a whole number does not lose one: 0.1 s is 6 frames.
    static void Run(float seconds) { Engine::RunFrames(int(seconds * 60 + 0.5f), 1.0f / 60); }
    // Runs half a second, 30 frames, after asking for the page, so tests look at it once it has
    // had time to open.
    void Open(PagesMenu p) {
        ui->FShowPage(p);
        Run(0.5f);
    }
    bool IsOpen(PagesMenu p) const { return ui->FIsPageOpen(p); }
    template <class T>
    T* PageOf(PagesMenu p) const {
        return ui->FPageObject(p)->GetComponent<T>();
    }
    // The newest toast asked for (toasts queue while one is on screen).
    std::string LastToast() const { return mToasts->mToastMessages.empty() ? "" : mToasts->mToastMessages.back(); }
    // Clicks the button found at `path` under page p.
    void Click(PagesMenu p, const char* path) {
        // A failed ASSERT leaves only this helper, not the test that called it; the path in the
        // message tells which button was missing.
        SceneObject* o = ui->FPageObject(p)->Find(path);
        ASSERT_NE(o, nullptr) << path;
        Button* b = o->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << path;
        b->Click();
    }
    // Number of actions waiting on the back-key stack; a closed page must have taken its own away.
    size_t BackActions() const { return BackButtonHandler::Instance()->functions.size(); }

    SceneObject* canvas = nullptr;
    UIManagerMenu* ui = nullptr;
    ToastController* mToasts = nullptr;
    Text* mToastText = nullptr;
};

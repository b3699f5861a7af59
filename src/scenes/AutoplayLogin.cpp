/*
 * Drives the login screen without a player: waits for it, taps those of the two consent boxes that
 * are off, taps the guest button and waits for the active scene to change. Attach() makes the
 * object, and its first frame starts FDrive(), a coroutine that gives control back to the engine
 * while it waits.
 */
#include "scenes/AutoplayLogin.h"

#include <cstdio>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"
#include "social/LoginSceneCalls.h"

AutoplayLogin* AutoplayLogin::Attach() {
    SceneObject* o = SceneObject::Create("AutoplayLogin");
    // The last wait watches for another scene to become active, so this object must outlive the
    // login scene.
    SceneManager::DontDestroyOnLoad(o);
    return o->AddComponent<AutoplayLogin>();
}

void AutoplayLogin::OnFirstFrame() { StartSequence(FDrive()); }

// Press and release fall in separate frames, and one more frame passes after the release before
// the caller goes on.
Sequence AutoplayLogin::FTap(Vec2 canvas) {
    UIInput::PointerDownCanvas(canvas);
    co_await NextFrame();
    UIInput::PointerUpCanvas(canvas);
    co_await NextFrame();
}

Sequence AutoplayLogin::FDrive() {
    const float start = Time::RealTime();
    auto late = [&] { return Time::RealTime() - start > mStepTimeout; };
    co_await Until([&] { return LoginSceneCalls::Current() != nullptr || late(); });
    // Taps land only after the screen has drawn once and taken its place.
    co_await WaitRealtime(0.3f);
    LoginSceneCalls* scene = LoginSceneCalls::Current();
    if (!scene) {
        std::fprintf(stderr, "autoplay: the login screen never came\n");
        co_return;
    }
    for (Toggle* box : {scene->privacyPolicyCheckbox, scene->userAgreementCheckbox}) {
        if (box && !box->IsOn()) co_await FTap(box->CanvasCenter());
        // Frames have passed during a tap, so the screen is looked up again and may be gone.
        scene = LoginSceneCalls::Current();
        if (!scene) co_return;
    }
    SceneObject* guest = scene->Object()->Find("Card/Guest");
    Button* button = guest ? guest->GetComponent<Button>() : nullptr;
    if (!button) {
        std::fprintf(stderr, "autoplay: the login screen has no guest button\n");
        co_return;
    }
    co_await FTap(button->CanvasCenter());
    co_await Until([&] { return SceneManager::ActiveSceneName() != LoginSceneCalls::kSceneName || late(); });
    if (SceneManager::ActiveSceneName() == LoginSceneCalls::kSceneName)
        std::fprintf(stderr, "autoplay: the login screen did not let the guest in\n");
    mDone = true;
    Object()->Destroy();
}

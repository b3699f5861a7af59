/*
 * Shows the address and code of a device login on a canvas of its own, built on first use and then
 * reused. View fills in the two labels and activates the canvas, or deactivates it on null; Cancel
 * ends the pending login through FacebookHandler_Torvane and hides the panel. The canvas is held
 * by a Ref but the labels by raw pointers into it, so they may be used only once the canvas has
 * been found alive or built anew.
 */
#include "social/DeviceLoginPanel.h"

#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "social/FacebookHandler_Torvane.h"

using namespace PageBuilder;

namespace DeviceLoginPanel {
namespace {

Ref<SceneObject> gPanel;
Text* gAddress = nullptr;
Text* gCode = nullptr;

SceneObject* Build() {
    SceneObject* canvas = SceneObject::Create("DeviceLoginCanvas");
    canvas->AddComponent<Canvas>();
    SceneManager::DontDestroyOnLoad(canvas);
    // Dims what lies behind and takes its presses.
    Image* dim = canvas->AddComponent<Image>(Sprite::Shape(Shapes::Panel({0, 0, 0, 150}, {0, 0, 0, 150}, 0)), Vec2{1920, 1080});
    dim->mRaycastTarget = true;
    Image* card = Panel(canvas, "Card", {0, 0}, {1100, 640}, Theme::kCream, Theme::kCreamDark, 50);
    SceneObject* c = card->Object();
    Emoji(c, "Icon", "📱", {0, 220}, 120);
    Label(c, "Heading", TextKey{"Enter this code at"}, {0, 110}, 50, Theme::kBrownDark, Theme::kCream, 0);
    gAddress = Label(c, "Address", "", {0, 40}, 44, Theme::kBlueDark, Theme::kCream, 0);
    gAddress->mSize = {1000, 60};
    gAddress->mBestFit = true;
    Image* codeBox = Panel(c, "CodeBox", {0, -70}, {520, 120}, Color::White(), Theme::kCreamDark, 30, false);
    gCode = Label(codeBox->Object(), "Code", "", {0, 0}, 76, Theme::kOrangeDark, Theme::kCream, 0);
    MetaKit::Body(c, "Waiting", TextKey{"Waiting for you to confirm on another device"}, {0, -175}, {900, 60}, 36);
    ButtonBox(c, "Cancel", TextKey{"CANCEL"}, {0, -265}, {320, 96}, Theme::kRed, Theme::kRedDark,
              [] {
                  MenuPageActions::Click();
                  // The handler may be gone or own no network; hiding the panel does not depend on
                  // either.
                  if (auto* fb = FacebookHandler_Torvane::Instance(); fb && fb->mNetwork) fb->mNetwork->CancelLogIn();
                  View(nullptr);
              },
              44);
    ShiftOrder(canvas, 900);  // over every page, under the toasts
    return canvas;
}

}  // namespace

void View(const DeviceLoginCode* code) {
    if (!code) {
        // Deactivated, not destroyed, so the next code reuses the canvas; if none was built there
        // is nothing to hide.
        if (SceneObject* p = gPanel.Get(); p && !p->IsDestroyed()) p->SetActive(false);
        return;
    }
    SceneObject* p = gPanel.Get();
    // Building again also renews gAddress and gCode, which would otherwise still point into the
    // destroyed canvas.
    if (!p || p->IsDestroyed()) {
        p = Build();
        gPanel = p;
    }
    gAddress->mText = code->mVerificationUri;
    gCode->mText = code->mUserCode;
    p->SetActive(true);
}

bool IsShown() {
    SceneObject* p = gPanel.Get();
    return p && !p->IsDestroyed() && p->ActiveSelf();
}

}  // namespace DeviceLoginPanel

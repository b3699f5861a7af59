// Short messages at the bottom of the screen, one at a time, 1.15 s each, in the order they came.
// Kept across scene loads, so a message queued just before a scene change is still shown.
//
//   if (auto* t = ToastController::Instance()) t->FShowToast("Not Enough Coins");
#pragma once

#include <deque>
#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class Text;

class ToastController : public Singleton<ToastController> {
public:
    static constexpr float kShowTime = 1.15f;

    void OnCreate() override;

    void FShowToast(std::string description);

    Ref<SceneObject> mToast;
    Text* mTextDescription = nullptr;
    std::deque<std::string> mToastMessages;

    // "50 Coins Added Successfully" in the selected language: the localized template of
    // "0 Coins Added Successfully" with every 0 replaced by the amount (the first word).
    static std::string Rewrite(const std::string& description);

private:
    void ShowFirst();
    Sequence Closing();
};

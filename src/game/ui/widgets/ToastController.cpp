/*
 * Shows queued messages one at a time. The message on screen stays at the front of mToastMessages
 * until Closing removes it and calls ShowFirst for the next, so the queue's size also tells
 * whether a toast is showing.
 */
#include "game/ui/widgets/ToastController.h"

#include <sstream>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"

void ToastController::OnCreate() {
    Singleton<ToastController>::OnCreate();
    // The base call can destroy this object; it must then not go on to hide the toast or persist
    // across scenes.
    if (IsDestroyed()) return;
    mToastMessages.clear();
    if (SceneObject* t = mToast.Get()) t->SetActive(false);
    SceneManager::DontDestroyOnLoad(Object());
}

std::string ToastController::Rewrite(const std::string& description) {
    const char* templ = nullptr;
    if (description.find("Coins Added Successfully") != std::string::npos) templ = "0 Coins Added Successfully";
    else if (description.find("Diamonds Added Successfully") != std::string::npos)
        templ = "0 Diamonds Added Successfully";
    if (!templ) return description;
    std::istringstream words(description);
    std::string amount;
    // The amount is the first word: "50 Coins Added Successfully" gives "50".
    words >> amount;
    std::string text = LanguageHandler::GetCurrentLanguageText(templ);
    std::string out;
    for (char c : text) {
        // Puts the amount wherever the translation has a 0, so each language can place it freely.
        if (c == '0') out += amount;
        else out += c;
    }
    return out;
}

void ToastController::FShowToast(std::string description) {
    mToastMessages.push_back(Rewrite(description));
    // A size of 1 means nothing was showing; otherwise Closing will reach this message in turn.
    if (mToastMessages.size() == 1) ShowFirst();
}

void ToastController::ShowFirst() {
    SceneObject* t = mToast.Get();
    if (t) {
        t->SetActive(true);
        // A little bounce so a new message catches the eye.
        t->SetLocalScale(0.85f);
        Tween::Scale(t, 1.0f, 0.2f).Ease(Ease::OutBack).Realtime();
    }
    if (mTextDescription) mTextDescription->mText = mToastMessages.front();
    StartSequence(Closing());
}

Sequence ToastController::Closing() {
    co_await WaitRealtime(kShowTime);
    if (SceneObject* t = mToast.Get()) t->SetActive(false);
    if (!mToastMessages.empty()) mToastMessages.pop_front();
    if (!mToastMessages.empty()) ShowFirst();
}

/*
 * Drives the loading page: one sequence loads the next scene in the background and feeds its
 * progress to the bar and the percentage, while a second component cycles the dots of a caption in
 * real time.
 */
#include "game/presentation/PageLoadingController.h"

#include "game/presentation/LanguageHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"

std::string PageLoadingController::PercentText(float loaderProgress) {
    // A progress of 0.45 gives 0.45 / 0.9 = 0.5, shown as 50%; anything past 0.9 is clamped to
    // 100%.
    float p = std::clamp(loaderProgress / kReadyProgress, 0.0f, 1.0f);
    return std::to_string(std::lround(p * 100.0f)) + "%";
}

void PageLoadingController::ShowProgress(float loaderProgress) {
    float p = std::clamp(loaderProgress / kReadyProgress, 0.0f, 1.0f);
    if (mFillBarLoading) mFillBarLoading->mFillAmount = p;
    if (mTextLoading) mTextLoading->mText = PercentText(loaderProgress);
}

Sequence PageLoadingController::AsynchronousLoad() {
    ShowProgress(0);
    // The page is drawn once before loading starts.
    co_await EndOfFrame();
    mOperation = SceneManager::LoadAsync(Modules::mLoadSceneName);
    if (mOperation->Failed()) {
        Log::Error("loading page: scene \"%s\" could not be loaded", Modules::mLoadSceneName.c_str());
        co_return;
    }
    // Holds the switch back until the loop below has set the page to 100%.
    mOperation->AllowSceneActivation(false);
    // Frames, not game seconds: leaving a paused level (time scale 0) must still load.
    while (!mOperation->IsDone()) {
        float progress = mOperation->Progress();
        ShowProgress(progress);
        // Without this the load would stay at 0.9 and the loop would not end.
        if (progress >= kReadyProgress) mOperation->AllowSceneActivation(true);
        co_await NextFrame();
    }
}

const char* TextLoadingController::Caption(int shownCount) {
    static const char* captions[] = {"Loading.", "Loading..", "Loading..."};
    // Adding 3 keeps a negative count in range: -1 % 3 is -1, plus 3 is 2, which picks
    // "Loading...".
    return captions[((shownCount % 3) + 3) % 3];
}

void TextLoadingController::OnShown() {
    if (!mText) mText = GetComponent<Text>();
    StartSequence(Cycle());
}

Sequence TextLoadingController::Cycle() {
    while (true) {
        if (mText) mText->mText = LanguageHandler::GetCurrentLanguageText(Caption(mShownCount));
        mShownCount = (mShownCount + 1) % 3;
        co_await WaitRealtime(kStep);
    }
}

// The loading page: a bar and a percentage that follow the background load of the scene named by
// Modules::mLoadSceneName. The platform loader stops at 0.9 until the switch is allowed, so the
// progress is divided by 0.9 and the page reads 100% exactly when the new scene is ready.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

class Image;
class Text;
class SceneLoadOperation;

class PageLoadingController : public Component {
public:
    static constexpr float kReadyProgress = 0.9f;

    Sequence AsynchronousLoad();

    // Shows progress p (0..1 of the platform's 0..0.9).
    void ShowProgress(float loaderProgress);
    static std::string PercentText(float loaderProgress);

    Image* mFillBarLoading = nullptr;
    Text* mTextLoading = nullptr;
    std::shared_ptr<SceneLoadOperation> mOperation;
};

// "Loading." -> "Loading.." -> "Loading..." every 0.15 s while shown; the count survives hiding.
class TextLoadingController : public Component {
public:
    static constexpr float kStep = 0.15f;
    static const char* Caption(int shownCount);

    void OnShown() override;

    Text* mText = nullptr;
    int mShownCount = 0;

private:
    Sequence Cycle();
};

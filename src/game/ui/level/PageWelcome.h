// The first-visit welcome and the tutorial's explanation page.
#pragma once

#include "game/ui/framework/Page.h"

class Text;
class UIManagerMain;

class PageWelcome : public Page {
public:
    static constexpr const char* kWelcomeKey =
        "So you are a long awaited star chef? Let's begin our cooking journey!";
    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    void FPageData() override;
    Text* mTextWelcomeDescription = nullptr;
};

class PageIntro : public Page {
public:
    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);
    void FPageData() override;
    Text* mTextIntroDescription = nullptr;
};

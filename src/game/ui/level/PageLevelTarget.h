// The level-start card: the chef slides in from the left and the target card from the right, show
// what to reach ("COINS TO EARN: 120"), and slide away again by themselves; closing the card starts
// the game (UIManagerMain runs the 2 s auto-continue and the close).
#pragma once

#include <array>

#include "engine/Math.h"
#include "game/data/Enums.h"
#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class Text;
class UIManagerMain;

class PageLevelTarget : public Page {
public:
    static constexpr Vec2 mPosChefLT{-600, -208};
    static SceneObject* Build(SceneObject* canvas, UIManagerMain* manager);

    void FPageData() override;
    // Continue: both slide out (the manager closes the page 0.6 s later).
    void FButtons(int button) override;

    static const char* DescriptionKey(TargetType type);

    std::array<Ref<SceneObject>, 3> mIconsTargetLT;
    Text* mTextDescriptionLT = nullptr;
    Text* mTextTargetLT = nullptr;
    Text* mTextLevelLT = nullptr;
    Ref<SceneObject> mChefLT;
    Ref<SceneObject> mFrameLT;
};

// The speech bubble that explains a locked item or a condition. Callers place it over what it
// explains; it then moves to its home layer (keeping its place on screen), pops open, stays 2 s and
// closes. Showing it again restarts the 2 s with the new text.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Component.h"

class Text;

class DialogBoxController : public Component {
public:
    static constexpr float kShowTime = 2.0f;
    static constexpr float kCloseTime = 0.4f;

    void FShowDialogBox(const std::string& text);

    Text* mText = nullptr;
    // The animation parameter: 1 opening, 2 closing.
    int mState = 0;
    Ref<SceneObject> mParent;
    // The object that scales open and shut (the bubble itself when unset).
    Ref<SceneObject> mBubble;

private:
    void SetState(int state);
    Sequence Removal();
    SequenceId mRemoval = 0;
};

// The service layer's own toast: slides up from below the screen edge, stays, and slides back.
// The service layer sets its text; it decides when to call ShowToast.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

class ToastPopupScript : public Component {
public:
    static constexpr float kShownY = 85.0f;
    static constexpr float kHiddenY = -64.0f;

    static ToastPopupScript* Instance() { return sInstance; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ShowToast();

    // Whether the service layer's toast object exists (it is created by the service layer).
    static inline std::function<bool()> sServiceToastExists;

    // The anchored rectangle that moves; this object when unset.
    SceneObject* rectTransform = nullptr;

private:
    static inline ToastPopupScript* sInstance = nullptr;
};

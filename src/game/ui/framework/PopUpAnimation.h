// Pops a page's panel in and out. The page object carries this component; mPop is the panel inside it
// that scales. Both animations run on real time so they also play while the game is paused.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class PopUpAnimation : public Component {
public:
    static constexpr float kShowDuration = 0.4f;
    static constexpr float kCloseDuration = 0.25f;

    Ref<SceneObject> mPop;

    // Scale 0 -> 1 over 0.4 s, ease-out-back.
    void ShowAnimation();
    // Scale -> 0 over 0.25 s, ease-in-back; the page stays shown (and its back action registered) until
    // the end, when ClosePopUp hides it.
    void CloseAnimation();
    // End of the closing animation: the panel back at scale 1, the page object hidden.
    void ClosePopUp();
    // A page shown without its animation: a pop-out still running from before stops here, or it would
    // hide the page just shown.
    void ShowAtOnce();
    // A page on its way out takes no more taps: its buttons already did what closed it, and a second
    // Buy, Collect or pick there would act again on a page that is going (twice paid, or picked for a
    // Continue that already ran). A cover over the whole page takes the taps while it pops out.
    bool FIsClosing() const;
    void OnHidden() override;

private:
    void FCover(bool on);
    Ref<SceneObject> mCover;
};

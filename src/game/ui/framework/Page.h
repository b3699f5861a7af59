// The contents of one page plug in here. A page object carries one Page (or a subclass of it); the
// screen manager runs the page's fill step every time it shows the page and the close hook right after
// it starts closing it (while a pop-out animation may still be playing).
//
//   auto* page = pauseObj->AddComponent<Page>();
//   page->mFill = [] { ... };                       // or derive and override FPageData()
//
// A subclass overrides FPageData / FPageCloseData / FButtons; the std::function members are for pages
// assembled by builders without a class of their own. Both run when both are set.
#pragma once

#include <functional>

#include "engine/Component.h"

class Page : public Component {
public:
    std::function<void()> mFill;
    std::function<void()> mCloseHook;
    std::function<void(int)> mButtons;
    std::function<void()> mBack;

    // Runs each time the page is shown, after the pop-in animation has started.
    virtual void FPageData() {
        if (mFill) mFill();
    }
    // Runs when the page is asked to close, right after its hiding has started.
    virtual void FPageCloseData() {
        if (mCloseHook) mCloseHook();
    }
    // A button of the page was pressed; the value is one of the page's button enumeration.
    virtual void FButtons(int button) {
        if (mButtons) mButtons(button);
    }
    // The back key while this page's action is the newest on the back-key stack: presses the page's
    // own back button (its Close, Continue, No, ...).
    virtual void FBackButton() {
        if (mBack) mBack();
    }
};

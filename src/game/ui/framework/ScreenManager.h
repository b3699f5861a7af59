// What the three screen managers share: the page list indexed by the scene's page enumeration, and the
// show and close sequences.
//
//   mgr->FShowPage(PagesMain::GamePlay);        // shown next frame (a delay of 0 still waits a frame)
//   mgr->FClosePage(PagesMain::Intro, 0.5f);    // 0.5 s of game time, then hidden / popped out
//
// Show: wait (game time), show the page object, start its PopUpAnimation if it has one and animations
// are wanted, then run the page's fill step. Close: wait, pop out (the animation hides the page at its
// end) or hide at once, then run the close hook straight away. The latest request for a page wins: a
// show or close that waits out its delay does nothing when the page was asked to show or close again
// meanwhile (so a page asked to show and to close in one frame ends as the later asked).
// Derived managers override FFillStep / FCloseHook to run their own named steps.
#pragma once

#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Singleton.h"
#include "game/ui/framework/Page.h"
#include "game/ui/framework/PopUpAnimation.h"

template <class Derived, class PageEnum>
class ScreenManager : public Singleton<Derived> {
public:
    // One object per enumeration value; the value is the index.
    std::vector<Ref<SceneObject>> mPages;

    void OnCreate() override {
        Singleton<Derived>::OnCreate();
        if (this->IsDestroyed()) return;
        FHideAllPages();
    }

    SceneObject* FPageObject(PageEnum page) const {
        int i = static_cast<int>(page);
        return i >= 0 && i < int(mPages.size()) ? mPages[i].Get() : nullptr;
    }

    // Open = its object is shown (animated pages stay open until their pop-out ends).
    bool FIsPageOpen(PageEnum page) const {
        SceneObject* p = FPageObject(page);
        return p && p->ActiveSelf();
    }

    Page* FPageComponent(PageEnum page) const {
        SceneObject* p = FPageObject(page);
        return p ? p->GetComponent<Page>() : nullptr;
    }

protected:
    // Hides every page; a manager that keeps one visible at creation overrides this.
    virtual void FHideAllPages() {
        for (auto& p : mPages)
            if (SceneObject* o = p.Get()) o->SetActive(false);
    }

    // The page's own fill step and close hook; by default those of its Page component.
    virtual void FFillStep(PageEnum page) {
        if (Page* c = FPageComponent(page)) c->FPageData();
    }
    virtual void FCloseHook(PageEnum page) {
        if (Page* c = FPageComponent(page)) c->FPageCloseData();
    }

    void StartShow(PageEnum page, float delay, bool showAni) {
        this->StartSequence(ShowSequence(page, delay, showAni, ++Requests(page)));
    }
    void StartClose(PageEnum page, float delay, bool showAni) {
        this->StartSequence(CloseSequence(page, delay, showAni, ++Requests(page)));
    }

private:
    SceneObject* CheckedPage(PageEnum page) {
        SceneObject* p = FPageObject(page);
        if (!p) Log::Error("screen manager: no page object for page %d", static_cast<int>(page));
        return p;
    }

    // Shows and closes asked for so far, per page. A request waits out its delay and then gives way to
    // any asked for after it: a close left over from before (a page that closes itself a moment after a
    // tap, reopened in that moment) would hide the page under the player's eyes and leave it on the
    // menu's list of open pages, the map shut behind it; a show left over (the day's bonus the map asks
    // for half a second after it opens, opened and closed by the player meanwhile) would bring back a
    // page the player closed. Asked for in one frame, the later wins as before.
    unsigned& Requests(PageEnum page) {
        const size_t i = size_t(static_cast<int>(page));
        if (mRequests.size() <= i) mRequests.resize(i + 1, 0);
        return mRequests[i];
    }

    Sequence ShowSequence(PageEnum page, float delay, bool showAni, unsigned request) {
        co_await Wait(delay);
        if (Requests(page) != request) co_return;
        SceneObject* p = CheckedPage(page);
        if (!p) co_return;
        p->SetActive(true);
        if (auto* pop = p->GetComponent<PopUpAnimation>()) {
            if (showAni) pop->ShowAnimation();
            else pop->ShowAtOnce();
        }
        FFillStep(page);
    }

    Sequence CloseSequence(PageEnum page, float delay, bool showAni, unsigned request) {
        co_await Wait(delay);
        if (Requests(page) != request) co_return;
        SceneObject* p = CheckedPage(page);
        if (!p) co_return;
        auto* pop = showAni ? p->GetComponent<PopUpAnimation>() : nullptr;
        if (pop && p->ActiveInHierarchy())
            pop->CloseAnimation();
        else
            p->SetActive(false);
        FCloseHook(page);
    }

    std::vector<unsigned> mRequests;
};

// What the three screen managers share: the page list indexed by the scene's page enumeration, and the
// show and close sequences.
//
//   mgr->FShowPage(PagesMain::GamePlay);        // shown next frame (a delay of 0 still waits a frame)
//   mgr->FClosePage(PagesMain::Intro, 0.5f);    // 0.5 s of game time, then hidden / popped out
//
// Show: wait (game time), show the page object, start its PopUpAnimation if it has one and animations
// are wanted, then run the page's fill step. Close: wait, pop out (the animation hides the page at its
// end) or hide at once, then run the close hook straight away. Sequences are independent, so a page
// asked to show and to close in one frame ends as the later finishes; but a close whose page was asked
// to show again while it waited gives way to that showing.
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
        ++ShowRequests(page);
        this->StartSequence(ShowSequence(page, delay, showAni));
    }
    void StartClose(PageEnum page, float delay, bool showAni) {
        this->StartSequence(CloseSequence(page, delay, showAni, ShowRequests(page)));
    }

private:
    SceneObject* CheckedPage(PageEnum page) {
        SceneObject* p = FPageObject(page);
        if (!p) Log::Error("screen manager: no page object for page %d", static_cast<int>(page));
        return p;
    }

    Sequence ShowSequence(PageEnum page, float delay, bool showAni) {
        co_await Wait(delay);
        SceneObject* p = CheckedPage(page);
        if (!p) co_return;
        p->SetActive(true);
        if (showAni)
            if (auto* pop = p->GetComponent<PopUpAnimation>()) pop->ShowAnimation();
        FFillStep(page);
    }

    // Shows asked for so far, per page: a close waits out its delay and then finds whether the page was
    // asked for again meanwhile.
    unsigned& ShowRequests(PageEnum page) {
        const size_t i = size_t(static_cast<int>(page));
        if (mShowRequests.size() <= i) mShowRequests.resize(i + 1, 0);
        return mShowRequests[i];
    }

    Sequence CloseSequence(PageEnum page, float delay, bool showAni, unsigned showsBefore) {
        co_await Wait(delay);
        // A page shown again after this close was asked for belongs to that later showing: a close left over
        // from before (a page that closes itself a moment after a tap, reopened in that moment) would hide
        // it under the player's eyes and leave it on the menu's list of open pages, the map shut behind it.
        if (ShowRequests(page) != showsBefore) co_return;
        SceneObject* p = CheckedPage(page);
        if (!p) co_return;
        auto* pop = showAni ? p->GetComponent<PopUpAnimation>() : nullptr;
        if (pop && p->ActiveInHierarchy())
            pop->CloseAnimation();
        else
            p->SetActive(false);
        FCloseHook(page);
    }

    std::vector<unsigned> mShowRequests;
};

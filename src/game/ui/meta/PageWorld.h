// The world page: one card per restaurant in a sideways list, open or locked, with its stars and its
// ticket target. The card nearest the list's position grows to full size; the others shrink.
//
//   pages[World] = PageWorldController::Build(canvas);
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"

class ScrollView;
class Text;

class PageWorldController : public Page {
public:
    enum class ButtonsWorld : int { Close = 0 };
    static constexpr float mSize = 0.745f;

    struct WorldData {
        Ref<SceneObject> mWorld, mUnlocked, mLocked;
        Text *mTextStarsEarned = nullptr, *mTextTickets = nullptr;
        Text* mTextTicketsLocked = nullptr;  // the same count on the locked face: what opens the restaurant
    };

    static SceneObject* Build(SceneObject* canvas);
    void FPageData() override { FCallStart(); }
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsWorld::Close)); }
    void OnFrame(float dt) override;
    void FCallStart();
    void FScrolling();
    // Moves the list by whole cards (the arrows).
    void FStep(int delta);
    // The card in focus for a scrollbar value (0 = first card, 1 = last).
    static int FocusOf(float value, int count);
    // The scrollbar value for a place in reading order (0 = first card) and back: the two differ where
    // the list is mirrored for a right-to-left language.
    float ScrollOf(float reading);

    std::vector<WorldData> mWorldData;
    ScrollView* mScrollbar = nullptr;
    int mFocus = -1;
    float mLastValue = -1;
};

// One level node of the map: its number, up to three stars, the ticket mark and its look (finished,
// the one to play, locked). FCallStart takes the node's state from the map's derived progress and
// FRefresh turns it into the look, so every change of a node goes through one place.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/ui/menu/MapProgress.h"

class Image;
class Text;

class ItemLevelController : public Component {
public:
    Text* mTextLevelNo = nullptr;
    SceneObject* mTicket = nullptr;
    std::vector<SceneObject*> mStars;  // 3
    Image* mIconLevel = nullptr;
    SceneObject* mLock = nullptr;
    Vec2 mScale{1, 1};
    int mLevelNo = 0;  // 1-based
    int mSubLevelNo = 0;
    NodeState mState;

    // Sets the node up for 0-based level levelNo in the given state.
    void FCallStart(int levelNo, const NodeState& state);
    void FRefresh();
    // Grows the node in from nothing (a new restaurant's reveal); the one to play starts breathing only
    // once it is full size, since a breath started meanwhile would swing between nothing and full.
    void FGrowIn(float seconds);
    // The 1.08 pulse of a pressed node or locker.
    static void FPulse(SceneObject* obj, Vec2 rest);
    void OnHidden() override;

private:
    void FAnimate(bool on);
    TweenHandle mBreath;
    TweenHandle mGrow;
};

/*
 * Shows and hides a station's timer by switching its frame and fill objects together, after giving
 * them the sprites for the requested colour. Either object may be null.
 */
#include "game/level/stations/StationTimer.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameManager.h"

namespace {
void PutSprite(SceneObject* obj, const Sprite& sprite) {
    // An empty sprite leaves the picture already on the object in place.
    if (!obj || sprite.IsEmpty()) return;
    if (auto* r = obj->GetComponent<SpriteRenderer>()) r->mSprite = sprite;
}
}  // namespace

void StationTimer::Show(StationTimerLook look) {
    // Recorded even without a session, when no sprites can be fetched.
    mTimerLook = look;
    if (auto* gm = GameManager::Instance()) {
        const bool green = look == StationTimerLook::Green;
        PutSprite(mTimer, green ? gm->mSpriteTimerGreen : gm->mSpriteTimerRed);
        PutSprite(mFillTimer, green ? gm->mSpriteTimerGreenFill : gm->mSpriteTimerRedFill);
    }
    if (mTimer) mTimer->SetActive(true);
    if (mFillTimer) mFillTimer->SetActive(true);
}

void StationTimer::Hide() {
    if (mTimer) mTimer->SetActive(false);
    if (mFillTimer) mFillTimer->SetActive(false);
}

// The frame alone decides, so a timer with only a fill never reports as shown.
bool StationTimer::Shown() const { return mTimer && mTimer->ActiveSelf(); }

#include "game/level/stations/FingerTouchController.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

void FingerTouchController::OnCreate() {
    Singleton<FingerTouchController>::OnCreate();
    if (IsDestroyed()) return;  // a later scene's duplicate; the first marker set stays
    SceneManager::DontDestroyOnLoad(Object());
}

void FingerTouchController::FPreparePool() {
    if (mPrepared || !mTouch) return;
    mPrepared = true;
    mTouchPooled.insert(mTouchPooled.begin(), Ref<SceneObject>(mTouch));
    mTouch->SetActive(false);
}

void FingerTouchController::OnFrame(float) {
    if (Input::PointerPressedThisFrame()) FShowTouch(Input::PointerWorld());
}

SceneObject* FingerTouchController::FShowTouch(Vec2 world) {
    FPreparePool();
    if (!mTouch) return nullptr;
    for (const Ref<SceneObject>& ref : mTouchPooled) {
        SceneObject* marker = ref.Get();
        if (marker && !marker->IsDestroyed() && !marker->ActiveSelf()) {
            marker->SetActive(true);
            marker->SetPosition(world);
            return marker;
        }
    }
    SceneObject* copy = MakeCopyOfTemplate(mTouch, mTouchParent ? mTouchParent : Object(), mTouchFactory);
    copy->SetPosition(world);
    mTouchPooled.emplace_back(copy);
    return copy;
}

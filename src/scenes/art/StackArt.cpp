/*
 * Lays the shown fillings one fixed step apart from the base height up, skipping null and hidden
 * ones.
 */
#include "scenes/art/StackArt.h"

#include "engine/SceneObject.h"

void StackArt::FRestack() {
    float y = mBaseY;
    for (SceneObject* f : mFillings) {
        if (!f || !f->ActiveSelf()) continue;
        f->SetLocalPosition({f->LocalPosition().x, y});
        y += mStep;
    }
}

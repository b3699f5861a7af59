/*
 * Picks a scale and spacing from the list's length, then sets each icon's local scale and position
 * in one pass, so calling it again simply lays the icons out afresh.
 */
#include "game/level/VerticalLayoutController.h"

#include "engine/SceneObject.h"

void VerticalLayoutController::ArrangeLayout(const std::vector<SceneObject*>& elements) {
    int n = static_cast<int>(elements.size());
    // Other counts keep the previous offset and scale.
    if (n == 3) {
        mOffSet = mOffSet3;
        mScale = mScale3;
    } else if (n == 2) {
        mOffSet = mOffSet2;
        mScale = mScale2;
    } else if (n == 1) {
        // The spacing can stay stale here, since a single icon's offset is multiplied by zero.
        mScale = 1.0f;
    }
    if (n == 0) return;
    int middle = n / 2;
    // An even count has no middle icon, so the stack shifts by half a step: two icons at spacing
    // 1.0 land on -0.5 and 0.5, three at 0.7 on -0.7, 0 and 0.7.
    float y0 = n % 2 == 1 ? 0.0f : mOffSet / 2.0f;
    for (int i = 0; i < n; ++i) {
        SceneObject* e = elements[static_cast<size_t>(i)];
        // A null entry still counts towards n, so its slot stays as a gap.
        if (!e) continue;
        e->SetLocalScale(mScale);
        float y = y0 + mOffSet * static_cast<float>(i - middle);
        mElementPos = {0.0f, y};
        e->SetLocalPosition(mElementPos);
    }
}

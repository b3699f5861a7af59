/*
 * Walks up from an object and intersects the rectangles of the masks and scroll views above it.
 */
#include "engine/ui/UIClip.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIElement.h"

UIClip UIClip::For(const SceneObject* o, const SceneObject* within) {
    UIClip c;
    if (o == within) return c;
    // `within` itself is still tested before the walk stops.
    for (const SceneObject* p = o ? o->Parent() : nullptr; p; p = p == within ? nullptr : p->Parent()) {
        if (!p->GetComponent<Mask>() && !p->GetComponent<ScrollView>()) continue;
        const UIElement* e = p->GetComponent<UIElement>();
        if (!e) continue;
        Vec2 ctr = e->CanvasCenter(), s = e->CanvasSize();
        // Spans 0 to 50 and 80 to 120 give mX0 = 80 and mX1 = 50, which Empty reports.
        c.mX0 = std::max(c.mX0, ctr.x - s.x * 0.5f);
        c.mX1 = std::min(c.mX1, ctr.x + s.x * 0.5f);
        c.mY0 = std::max(c.mY0, ctr.y - s.y * 0.5f);
        c.mY1 = std::min(c.mY1, ctr.y + s.y * 0.5f);
        c.mActive = true;
    }
    return c;
}

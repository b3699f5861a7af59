/*
 * Places a row's active children side by side around its origin. Draw runs Arrange, which first
 * collects a width for each child that shows something, then walks from the reading side and sets
 * each child's local x.
 */
#include "engine/ui/TextRow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Text.h"

void TextRow::Arrange(TextCache& texts) {
    SceneObject* self = Object();
    if (!self) return;
    struct Piece {
        SceneObject* mObject;
        float mWidth;     // in this row's own pixels
        float mOffset;    // of the piece's centre from its object's origin (a left-aligned text)
    };
    std::vector<Piece> pieces;
    // Canvas widths are divided by this to get local pixels; the floor avoids dividing by zero
    // when the row is scaled to nothing.
    const float ownScale = std::max(1e-4f, std::abs(self->LossyScale().x));
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        SceneObject* c = self->Child(i);
        if (!c->ActiveSelf()) continue;
        Piece p{c, 0, 0};
        if (Text* t = c->GetComponent<Text>(); t && t->Enabled()) {
            Text::Drawn d;
            if (!t->DrawnBox(texts, d)) continue;
            p.mWidth = d.mBox.x / ownScale;
            p.mOffset = (d.mCentre.x - t->CanvasCenter().x) / ownScale;
        } else if (UIElement* e = c->GetComponent<UIElement>()) {
            p.mWidth = e->CanvasSize().x / ownScale;
        } else {
            continue;
        }
        pieces.push_back(p);
    }
    // With no pieces, the unsigned size() - 1 below would wrap around to a huge number.
    if (pieces.empty()) return;
    float total = mGap * float(pieces.size() - 1);
    for (const Piece& p : pieces) total += p.mWidth;
    const bool rtl = Text::sRightToLeft;
    // Widths 100 and 50 with a gap of 16 total 166: left to right starts at -83 and gives centres
    // -33 and 58, right to left gives 33 and -58.
    float x = rtl ? total * 0.5f : -total * 0.5f;
    for (const Piece& p : pieces) {
        const float centre = rtl ? x - p.mWidth * 0.5f : x + p.mWidth * 0.5f;
        const Vec2 at = p.mObject->LocalPosition();
        p.mObject->SetLocalPosition({centre - p.mOffset, at.y});
        x += (rtl ? -1.f : 1.f) * (p.mWidth + mGap);
    }
}

void TextRow::Draw(RenderContext& ctx) {
    if (ctx.mDevice) Arrange(ctx.mDevice->Texts());
}

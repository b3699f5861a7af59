/*
 * Spreads the station copies in use over the kitchen table. OnFrame watches the GameManager's list
 * of table items and calls FArrange when it changes. FArrange puts the copies back at their
 * authored places and hands the used ones to TableLayout::Arrange, which works on plain numbers.
 * Arrange finds riders, groups the rest into rows, picks one scale for the whole table, then
 * places the rows and last the riders.
 */
#include "scenes/TableArrangement.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "game/level/GameManager.h"

namespace TableLayout {

TableArrangementResult Arrange(const std::vector<TablePiece>& pieces) {
    TableArrangementResult out;
    out.mAt.reserve(pieces.size());
    for (const TablePiece& p : pieces) out.mAt.push_back(p.mAt);
    if (pieces.empty()) return out;

    // A piece standing inside a wider piece of another item (the cups in the cola machine's bay) rides
    // on it; the others are laid out.
    std::vector<int> host(pieces.size(), -1);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < pieces.size(); ++j) {
            // The strict width test lets a piece ride only on a wider one, so two pieces can't
            // host each other.
            if (i == j || pieces[j].mItem == pieces[i].mItem || pieces[j].mWidth <= pieces[i].mWidth) continue;
            if (std::fabs(pieces[j].mAt.y - pieces[i].mAt.y) > kRowGap) continue;
            if (std::fabs(pieces[j].mAt.x - pieces[i].mAt.x) < pieces[j].mWidth * 0.5f) host[i] = int(j);
        }
    // Rows: authored heights less than kRowGap apart are one row; top row first.
    std::vector<size_t> byHeight;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (host[i] < 0) byHeight.push_back(i);
    std::sort(byHeight.begin(), byHeight.end(), [&](size_t a, size_t b) { return pieces[a].mAt.y > pieces[b].mAt.y; });
    std::vector<std::vector<size_t>> rows;
    for (size_t k = 0; k < byHeight.size(); ++k) {
        // Each height is compared with the next higher piece, not with the row's first, so a row
        // can drift: heights 0, -0.5 and -1 form one row.
        if (k == 0 || pieces[byHeight[k - 1]].mAt.y - pieces[byHeight[k]].mAt.y > kRowGap) rows.emplace_back();
        rows.back().push_back(byHeight[k]);
    }

    struct RowPlan {
        std::vector<size_t> order;
        float widths = 0;
        int copyGaps = 0, itemGaps = 0;
    };
    std::vector<RowPlan> plans;
    const float available = kRight - kLeft;
    float scale = kMaxScale;
    for (const auto& members : rows) {
        RowPlan plan;
        plan.order = members;
        std::sort(plan.order.begin(), plan.order.end(),
                  [&](size_t a, size_t b) { return pieces[a].mAt.x < pieces[b].mAt.x; });
        for (size_t k = 0; k < plan.order.size(); ++k) {
            plan.widths += pieces[plan.order[k]].mWidth;
            if (k == 0) continue;
            (pieces[plan.order[k]].mItem == pieces[plan.order[k - 1]].mItem ? plan.copyGaps : plan.itemGaps)++;
        }
        const float gaps = plan.copyGaps * kCopyGap + plan.itemGaps * kItemGap;
        // Gaps keep their size and only the art grows, so they come off the width first. The
        // fullest row limits the scale of all rows. Widths of 16.5 with two item gaps give (17.7 -
        // 0.7) / 16.5 = 1.03, below kMinGrowth, so nothing moves.
        scale = std::min(scale, (available - gaps) / std::max(plan.widths, 0.01f));
        plans.push_back(std::move(plan));
    }
    // The table is too full to grow: it keeps its authored places.
    if (scale < kMinGrowth) return out;

    out.mScale = scale;
    const bool lone = plans.size() == 1;
    for (const RowPlan& plan : plans) {
        // The spare width is shared by itemGaps + 2, which leaves a share at each end. One item
        // gap and 5.8 spare make a share of 1.93, capped at 0.8.
        const float used = plan.widths * scale + plan.copyGaps * kCopyGap + plan.itemGaps * kItemGap;
        // Spare width goes between items, so they spread over the table instead of huddling.
        const float extra =
            plan.itemGaps > 0 ? std::min(kMaxExtraGap, (available - used) / float(plan.itemGaps + 2)) : 0.0f;
        const float total = used + extra * plan.itemGaps;
        float x = (kLeft + kRight) * 0.5f - total * 0.5f;
        for (size_t k = 0; k < plan.order.size(); ++k) {
            const TablePiece& p = pieces[plan.order[k]];
            if (k > 0) {
                // This must pick the same gaps as the counting loop above, or the row would not
                // fill `total` and would sit off centre.
                const bool sameItem = p.mItem == pieces[plan.order[k - 1]].mItem;
                x += sameItem ? kCopyGap : kItemGap + extra;
            }
            const float w = p.mWidth * scale;
            out.mAt[plan.order[k]] = {x + w * 0.5f, lone ? kMiddleY : p.mAt.y};
            x += w;
        }
    }
    // Riders need their host's final place. A cup 0.4 left of its host ends 0.5 left at scale
    // 1.25.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (host[i] >= 0) {
            const TablePiece& h = pieces[size_t(host[i])];
            const Vec2 offset{(pieces[i].mAt.x - h.mAt.x) * scale, (pieces[i].mAt.y - h.mAt.y) * scale};
            out.mAt[i] = out.mAt[size_t(host[i])] + offset;
        }
    return out;
}

}  // namespace TableLayout

void TableArrangement::OnFrame(float) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // mArranged lets the first frame arrange even when the list is empty and so equals the initial
    // mLast.
    if (mArranged && gm->mTableItems == mLast) return;
    mLast = gm->mTableItems;
    mArranged = true;
    FArrange(mLast);
}

void TableArrangement::FArrange(const std::vector<SceneObject*>& inUse) {
    std::vector<TablePiece> pieces;
    std::vector<SceneObject*> copies;
    for (const Entry& e : mEntries) {
        if (!e.mCopy) continue;
        const bool used = std::find(inUse.begin(), inUse.end(), e.mCopy) != inUse.end();
        // Copies out of play go back to their authored places, ready for a level that uses them.
        e.mCopy->SetLocalPosition(e.mPiece.mAt);
        e.mCopy->SetLocalScale(1.0f);
        if (!used) continue;
        // Both lists grow together, so r.mAt[i] below belongs to copies[i].
        pieces.push_back(e.mPiece);
        copies.push_back(e.mCopy);
    }
    const TableArrangementResult r = TableLayout::Arrange(pieces);
    for (size_t i = 0; i < copies.size(); ++i) {
        copies[i]->SetLocalPosition(r.mAt[i]);
        copies[i]->SetLocalScale(r.mScale);
    }
}

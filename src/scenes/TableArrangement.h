// Arranges the kitchen table for the level being played. The rooms file places every station a room
// can hold; an early level uses only a few of them, which left small stations scattered over a big
// empty table. At level start the stations in use are spread over the table's width, grown up to
// kMaxScale, and a single row moves to the middle of the table. A level that uses most of the room
// keeps the authored places. The dustbin is never moved: discarded food flies to its fixed point.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class SceneObject;

// One station copy as authored: its centre, its art width and the kitchen item it belongs to.
struct TablePiece {
    Vec2 mAt;
    float mWidth = 1.0f;
    int mItem = 0;
};

struct TableArrangementResult {
    std::vector<Vec2> mAt;  // one per piece, in the order given
    float mScale = 1.0f;
};

namespace TableLayout {
constexpr float kLeft = -9.25f;     // usable table, world units (the dustbin keeps the right end)
constexpr float kRight = 8.45f;
constexpr float kCopyGap = 0.15f;   // between copies of one item (three grills side by side)
constexpr float kItemGap = 0.35f;   // between different items
constexpr float kMaxExtraGap = 0.8f;
constexpr float kMaxScale = 1.25f;
constexpr float kMinGrowth = 1.05f; // below this, the authored layout stays as it is
constexpr float kMiddleY = -3.2f;   // a lone row sits here, mid-table
constexpr float kRowGap = 0.6f;     // authored heights closer than this are one row

// Places `pieces` (the copies in use). Rows are the pieces' authored heights.
TableArrangementResult Arrange(const std::vector<TablePiece>& pieces);
}  // namespace TableLayout

class TableArrangement : public Component {
public:
    struct Entry {
        SceneObject* mCopy = nullptr;
        TablePiece mPiece;
    };
    std::vector<Entry> mEntries;  // every arrangeable copy of the room (the room sits at the origin)

    // Watches the level session's copies in play: a new level arranges the table before its copies
    // are shown and start.
    void OnFrame(float dt) override;
    void FArrange(const std::vector<SceneObject*>& inUse);

private:
    std::vector<SceneObject*> mLast;
    bool mArranged = false;
};

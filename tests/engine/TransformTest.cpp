/*
 * Checks how scene objects combine transforms, visibility and order down the hierarchy. World
 * values come from a chain of parents, so the tests set local values, read world ones, then write
 * world ones and read the local result back. Mirroring adds a static switch that affects only rows
 * that ask for it. The remaining tests move objects between parents and collect the visible ones
 * in draw order.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"

namespace {
// The tolerance absorbs float rounding from the sine and cosine of a rotation, where exact
// equality would fail.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST_F(EngineTest, WorldTransformComposesParentTranslateRotateScale) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale(2);
    SceneObject* child = SceneObject::Create("c", parent);
    child->SetLocalPosition({1, 0});
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90
    // degrees to (0, 2), and moves by (10, 0) to (10, 2).
    ExpectNear(child->Position(), {10, 2});
    EXPECT_NEAR(child->Rotation(), 90, 1e-4f);
    ExpectNear(child->LossyScale(), {2, 2});

    child->SetPosition({10, 4});
    // The same steps undone in reverse: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0),
    // halved it is (2, 0).
    ExpectNear(child->LocalPosition(), {2, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1})), {3, -1});
}

// A row laid out left to right reads from the right in a right-to-left language: its children stand
// mirrored about its centre line, grandchildren keep their own layout, and placing a child at a world
// point (a tween, a drop) lands it there in either direction.
TEST_F(EngineTest, AMirroringRowMirrorsItsChildrenOnlyInARightToLeftLayout) {
    SceneObject* row = SceneObject::Create("row");
    row->SetLocalPosition({100, 50});
    row->SetMirrorsChildren(true);
    SceneObject* first = SceneObject::Create("first", row);
    first->SetLocalPosition({-30, 5});
    SceneObject* badge = SceneObject::Create("badge", first);
    badge->SetLocalPosition({-4, 0});
    SceneObject* plain = SceneObject::Create("plain");  // no mirroring asked
    plain->SetLocalPosition({100, 50});
    SceneObject* other = SceneObject::Create("other", plain);
    other->SetLocalPosition({-30, 5});
    struct Case {
        bool rtl;
        Vec2 first, badge;
    };
    // Left to right, first stands at 100 - 30 = 70 and the badge at 70 - 4 = 66. Mirrored, first
    // stands at 100 + 30 = 130, but the badge is still 4 to the left, at 126, because first does
    // not mirror its own children.
    for (const Case& c : {Case{false, {70, 55}, {66, 55}}, Case{true, {130, 55}, {126, 55}}}) {
        SCOPED_TRACE(c.rtl ? "right to left" : "left to right");
        SceneObject::sMirrorLayout = c.rtl;
        ExpectNear(first->Position(), c.first);
        ExpectNear(badge->Position(), c.badge);  // the badge keeps its side of its own card
        ExpectNear(other->Position(), {70, 55});
        ExpectNear(row->TransformPoint({-30, 5}), c.first);
        ExpectNear(row->InverseTransformPoint(c.first), {-30, 5});
        first->SetPosition({90, 40});
        ExpectNear(first->Position(), {90, 40});
        // World x 90 lies 10 left of the row's centre at 100, which is local -10 normally and +10
        // when mirrored. The y offset, 40 - 50, is the same in both.
        ExpectNear(first->LocalPosition(), {c.rtl ? 10.f : -10.f, -10});
        // The second pass expects the starting layout again.
        first->SetLocalPosition({-30, 5});
    }
    // The flag is static, so it would otherwise stay set for whatever runs next in this process.
    SceneObject::sMirrorLayout = false;
}

TEST_F(EngineTest, SetParentKeepsWorldOrLocalTransformAsAsked) {
    SceneObject* a = SceneObject::Create("a");
    a->SetLocalPosition({5, 5});
    a->SetLocalScale(2);
    SceneObject* b = SceneObject::Create("b");
    b->SetLocalPosition({1, 1});

    b->SetParent(a);  // world stays
    ExpectNear(b->Position(), {1, 1});
    // To keep world scale 1 under a parent scaled by 2, b's local scale has to become 0.5.
    ExpectNear(b->LossyScale(), {1, 1});
    EXPECT_EQ(b->Parent(), a);

    b->SetParent(nullptr, false);  // local stays
    ExpectNear(b->Position(), b->LocalPosition());
    EXPECT_EQ(b->OwnerScene(), Engine::Scenes()[0]);

    b->SetParent(a);
    a->SetParent(b);  // would make a cycle: refused
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(EngineTest, ReparentingUnderHiddenParentHidesAndSiblingIndexReorders) {
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>(&log, "");
    o->SetParent(hidden);
    EXPECT_FALSE(o->ActiveInHierarchy());
    // o's own active flag was never cleared; moving it under a hidden parent is enough to notify
    // its component.
    EXPECT_EQ(log.back(), "hidden");

    SceneObject* x = SceneObject::Create("x", hidden);
    SceneObject* y = SceneObject::Create("y", hidden);
    // o joined hidden before x and y were created there, so it holds the first place.
    EXPECT_EQ(o->SiblingIndex(), 0);
    o->SetAsLastSibling();
    EXPECT_EQ(hidden->Child(0), x);
    EXPECT_EQ(hidden->Child(1), y);
    EXPECT_EQ(hidden->Child(2), o);
    // A negative index is clamped to the front.
    o->SetSiblingIndex(-5);
    EXPECT_EQ(o->SiblingIndex(), 0);
}

TEST_F(EngineTest, DrawOrderSortsByOrderThenHierarchyAndSkipsHidden) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* a1 = SceneObject::Create("a1", a);
    SceneObject* b = SceneObject::Create("b");
    SceneObject* top = SceneObject::Create("top");
    SceneObject* gone = SceneObject::Create("gone");
    top->SetOrder(5);
    gone->SetActive(false);
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    // A parent comes before its child, and the child before the parent's next sibling. The order
    // value 5 puts top behind the objects left at their default.
    EXPECT_EQ(order, (std::vector<SceneObject*>{a, a1, b, top}));
}

/*
 * Checks how pointer input and collider contacts turn into component hooks. Two fixtures build
 * objects that carry a collider and a Recorder writing to the shared log; a test then drives the
 * pointer or moves objects and compares the log entries. Pointer hooks arrive during the
 * Engine::Pointer calls themselves, whereas contacts are found by Engine::Step, so a move shows no
 * contact until the next step. Creating objects logs hooks too, which is why tests clear the log
 * before the action they measure. The last test compares the contact pass with a direct check of
 * every pair.
 */
#include <random>
#include <set>

#include "EngineFixture.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"

using Log_ = std::vector<std::string>;

class InputTest : public EngineTest {
protected:
    SceneObject* Box(const std::string& label, Vec2 at, Vec2 size, int order = 0) {
        SceneObject* o = SceneObject::Create(label);
        o->SetLocalPosition(at);
        o->SetOrder(order);
        o->AddComponent<BoxCollider2D>(size);
        o->AddComponent<Recorder>(&log, label);
        return o;
    }
};

TEST_F(InputTest, PressAndReleaseGoToTheTopmostColliderByDrawingOrder) {
    Box("low", {0, 0}, {2, 2}, 1);
    // Covers x from -0.5 to 1.5 and so shares the point 0.2 with the other two boxes, which span
    // -1 to 1. Only the order can decide between them.
    SceneObject* high = Box("high", {0.5f, 0}, {2, 2}, 3);
    Box("later", {0, 0}, {2, 2}, 1);  // same order as low, later in the hierarchy: above it
    log.clear();
    EXPECT_EQ(Engine::HitTest({0.2f, 0}), high);
    Engine::PointerDown({0.2f, 0});
    Engine::PointerUp({0.2f, 0});
    EXPECT_EQ(log, (Log_{"high.press", "high.release"}));

    // Hiding the winner leaves a tie at order 1, which the later sibling takes.
    high->SetActive(false);
    log.clear();
    Engine::PointerDown({0.2f, 0});
    Engine::PointerUp({0.2f, 0});
    EXPECT_EQ(log, (Log_{"later.press", "later.release"}));
    EXPECT_EQ(Engine::HitTest({5, 5}), nullptr);
}

TEST_F(InputTest, DragOffFiresOnceWhenTheHeldPointerLeavesAndReleaseStillFollows) {
    Box("b", {0, 0}, {2, 2});
    log.clear();
    Engine::PointerDown({0, 0});
    Engine::PointerMove({0.5f, 0.5f});  // still on it
    Engine::PointerMove({3, 0});
    Engine::PointerMove({4, 0});
    Engine::PointerMove({0, 0});  // back on: no new press
    Engine::PointerUp({0, 0});
    // Leaving is reported once however far the pointer goes on, and the release belongs to the
    // object that was pressed.
    EXPECT_EQ(log, (Log_{"b.press", "b.dragoff", "b.release"}));

    log.clear();
    // A press that starts on nothing stays bound to nothing, so moving onto the box and letting go
    // there gives no hook.
    Engine::PointerDown({5, 5});  // on nothing
    Engine::PointerMove({0, 0});
    Engine::PointerUp({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, PressedObjectDestroyedBeforeReleaseGetsNothing) {
    SceneObject* b = Box("b", {0, 0}, {2, 2});
    log.clear();
    Engine::PointerDown({0, 0});
    b->Destroy();
    // The step lets the deferred deletion finish, so the release comes when the pressed object is
    // already gone.
    Engine::Step(0.1f);
    Engine::PointerUp({0, 0});
    EXPECT_EQ(Only(log, "release"), Log_{});
}

TEST_F(InputTest, CollidersFollowRotationScaleAndOffset) {
    SceneObject* o = SceneObject::Create("o");
    o->SetLocalRotation(90);
    o->SetLocalScale(2);
    auto* box = o->AddComponent<BoxCollider2D>(Vec2{2, 0.5f});  // 4 x 1 after scale, then upright
    // The upright box reaches 2 up and down but only 0.5 to each side, so 1.9 is inside along y
    // and outside along x.
    EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));

    SceneObject* c = SceneObject::Create("c");
    c->SetLocalScale(Vec2{1, 3});
    auto* circle = c->AddComponent<CircleCollider2D>(0.5f);
    // The offset is scaled per axis: x has scale 1, so the centre stays at (1, 0) while the radius
    // grows to 0.5 * 3.
    circle->mOffset = {1, 0};
    EXPECT_TRUE(circle->OverlapPoint({1, 1.4f}));  // radius 1.5 from the larger scale
    EXPECT_FALSE(circle->OverlapPoint({1, 1.6f}));
    box->SetEnabled(false);
    // The circle cannot answer instead: the point is about 2.1 from its centre, beyond the radius
    // of 1.5.
    EXPECT_EQ(Engine::HitTest({0, 1.9f}), nullptr);
}

// The "this frame" flags are set by the pointer call itself and cleared by the next step, while
// held lasts from down to up.
TEST_F(InputTest, PolledPointerStateLastsOneFrame) {
    Engine::PointerDown({1, 2});
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    Engine::Step(0.1f);
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    Engine::PointerUp({3, 4});
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerWorld(), (Vec2{3, 4}));
    Engine::Step(0.1f);
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
}

class ContactTest : public EngineTest {
protected:
    // Both circles have radius 0.5, so two Things touch when their centres are less than 1 apart.
    // The tag doubles as the log label, so "Plate.begin:Bottle" reads as Plate being told about
    // Bottle.
    SceneObject* Thing(const std::string& tag, Vec2 at, bool trigger) {
        SceneObject* o = SceneObject::Create(tag);
        o->SetTag(tag);
        o->SetLocalPosition(at);
        o->AddComponent<CircleCollider2D>(0.5f)->mIsTrigger = trigger;
        o->AddComponent<Recorder>(&log, tag);
        return o;
    }
};

TEST_F(ContactTest, BeginAndEndReachBothSidesWithTheOtherObject) {
    SceneObject* bottle = Thing("Bottle", {5, 0}, true);
    Thing("Plate", {0, 0}, false);
    Engine::Step(0.1f);
    EXPECT_TRUE(Only(log, "Plate").empty());
    log.clear();

    bottle->SetLocalPosition({0.8f, 0});
    Engine::Step(0.1f);
    Engine::Step(0.1f);  // still touching: no repeat
    Log_ contacts;
    // Recorder also logs a frame hook per step, so only the contact entries are kept for the
    // comparison.
    for (auto& s : log)
        if (s.find("begin") != std::string::npos || s.find("end:") != std::string::npos) contacts.push_back(s);
    EXPECT_EQ(contacts, (Log_{"Bottle.begin:Plate", "Plate.begin:Bottle"}));

    log.clear();
    bottle->SetLocalPosition({3, 0});
    Engine::Step(0.1f);
    contacts.clear();
    for (auto& s : log)
        if (s.find("begin") != std::string::npos || s.find("end:") != std::string::npos) contacts.push_back(s);
    EXPECT_EQ(contacts, (Log_{"Bottle.end:Plate", "Plate.end:Bottle"}));
}

TEST_F(ContactTest, NoContactWithoutATriggerAndEndWhenOneSideIsDestroyedOrHidden) {
    Thing("A", {0, 0}, false);
    Thing("B", {0.2f, 0}, false);
    Engine::Step(0.1f);
    EXPECT_TRUE(Only(log, ":A").empty() && Only(log, ":B").empty());

    // Clears away A and B, which would otherwise overlap the new objects. The log is cleared after
    // the reset because the reset itself still runs hooks.
    Engine::Reset();
    log.clear();
    SceneObject* bottle = Thing("Bottle", {0, 0}, true);
    SceneObject* plate = Thing("Plate", {0.2f, 0}, false);
    Engine::Step(0.1f);
    log.clear();
    bottle->Destroy();
    Engine::Step(0.1f);
    // Recorder reads other.Tag() inside this hook, so a destroyed object must remain readable
    // until its partner has heard of the end.
    EXPECT_EQ(Only(log, "end:Bottle"), (Log_{"Plate.end:Bottle"}));

    log.clear();
    SceneObject* other = Thing("Sauce", {0, 0}, true);
    Engine::Step(0.1f);
    EXPECT_EQ(Only(log, "begin:Sauce"), (Log_{"Plate.begin:Sauce"}));
    other->SetActive(false);
    Engine::Step(0.1f);
    EXPECT_EQ(Only(log, "end:Sauce"), (Log_{"Plate.end:Sauce"})) << "hidden side gets no hooks";
    (void)plate;
}

TEST_F(ContactTest, BoxShapesOverlapByTheirRotatedOutlines) {
    SceneObject* a = SceneObject::Create("a");
    auto* boxA = a->AddComponent<BoxCollider2D>(Vec2{4, 0.2f});
    SceneObject* b = SceneObject::Create("b");
    b->SetLocalPosition({0, 1.5f});
    auto* boxB = b->AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
    auto* circle = b->AddComponent<CircleCollider2D>(0.3f);
    // The flat bar reaches up to y = 0.1, while the small box starts at 1.4 and the circle at 1.2.
    EXPECT_FALSE(boxA->Overlaps(*boxB));
    EXPECT_FALSE(boxA->Overlaps(*circle));
    a->SetLocalRotation(90);  // now a tall bar through b
    EXPECT_TRUE(boxA->Overlaps(*boxB));
    EXPECT_TRUE(circle->Overlaps(*boxA));
    // The circle's left edge is at 0.35 - 0.3 = 0.05, inside the bar; the small box begins at 0.35
    // - 0.1 = 0.25 and stays clear.
    b->SetLocalPosition({0.35f, 1.5f});  // circle edge reaches the bar's side at x = 0.1
    EXPECT_TRUE(circle->Overlaps(*boxA));
    EXPECT_FALSE(boxB->Overlaps(*boxA));
}

namespace {
// Removes the other object the moment they touch, the way a served plate is cleared.
class Eater : public Component {
public:
    void OnContactBegin(SceneObject& other) override { other.Destroy(); }
};
}  // namespace

TEST_F(ContactTest, DestroyingTheOtherInsideBeginIsSafeAndItGetsNoHook) {
    SceneObject* eater = Thing("Eater", {0, 0}, true);
    eater->AddComponent<Eater>();
    Thing("Food", {0.1f, 0}, false);
    Engine::Step(0.1f);
    EXPECT_EQ(Only(log, "begin:Eater"), Log_{}) << "Food was destroyed before its own hook";
    EXPECT_EQ(Only(log, "begin:Food"), (Log_{"Eater.begin:Food"}));
    // Eater had its begin, so it must get the matching end even though Food lasted only part of
    // the step. Begin and end both fall within the single step above.
    EXPECT_EQ(Only(log, "end:Food"), (Log_{"Eater.end:Food"}));
    EXPECT_EQ(Engine::FindObject("Food"), nullptr);
}

namespace {
// Keeps the set of objects its object touches now, from the begin and end hooks.
class Touches : public Component {
public:
    // Built up over all frames from the hooks alone, so a missed or surplus hook leaves a wrong
    // entry behind. The pointers are only compared.
    std::set<SceneObject*> mNow;
    void OnContactBegin(SceneObject& other) override { mNow.insert(&other); }
    void OnContactEnd(SceneObject& other) override { mNow.erase(&other); }
};
}  // namespace

TEST_F(ContactTest, ThePassReportsExactlyThePairsWhoseShapesOverlap) {
    // A crowd of boxes and circles, rotated and scaled under parents, some squeezed flat or to nothing,
    // many of them just touching or just apart: after each frame every object touches exactly the
    // objects that the exact shape test says it overlaps.
    std::mt19937 rng(7);
    // The fixed seed repeats the same crowd on each run, though the standard leaves the
    // distribution's exact results to the library, so another platform may get other shapes.
    auto uni = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<SceneObject*> things;
    std::vector<Collider2D*> shapes;
    SceneObject* group = SceneObject::Create("group");
    // An uneven scale with a rotation on the parent: every third object inherits both on top of
    // its own.
    group->SetLocalScale({1.5f, 0.75f});
    group->SetLocalRotation(20);
    for (int i = 0; i < 60; ++i) {
        SceneObject* o = SceneObject::Create("t" + std::to_string(i), i % 3 == 0 ? group : nullptr);
        o->SetLocalRotation(i % 4 == 0 ? 0.0f : uni(0, 360));
        // Zero width at multiples of 10 and 11. A circle such as number 11 still has a size, since
        // its radius follows the larger scale.
        const float squeeze = i % 11 == 0 || i % 10 == 0 ? 0.0f : 1.0f;
        o->SetLocalScale({uni(0.5f, 2.0f) * squeeze, uni(0.5f, 2.0f)});
        Collider2D* c = nullptr;
        // Zero height comes at multiples of 10 and 13. Box 10 thus has neither width nor height
        // and is a point, box 22 is an upright line before rotation and box 26 a flat one.
        if (i % 2 == 0) c = o->AddComponent<BoxCollider2D>(Vec2{uni(0.1f, 1.5f), i % 13 == 0 || i % 10 == 0 ? 0.0f : uni(0.1f, 1.5f)});
        else c = o->AddComponent<CircleCollider2D>(uni(0.05f, 0.8f));
        // Numbers 1, 4, 7 and so on are not triggers, so a pair of them must go unreported even
        // when their shapes overlap.
        c->mIsTrigger = i % 3 != 1;
        o->AddComponent<Touches>();
        things.push_back(o);
        shapes.push_back(c);
    }
    for (int frame = 0; frame < 40; ++frame) {
        // Index order matters: on odd frames an object is placed relative to the one before it,
        // which has already moved. World positions are used there because neighbours may have
        // different parents.
        for (size_t i = 0; i < things.size(); ++i) {
            // Half the crowd jumps anywhere; the rest edges towards its neighbour, to land near contact.
            if (frame % 2 == 0 || i == 0) things[i]->SetLocalPosition({uni(-3, 3), uni(-2, 2)});
            else things[i]->SetPosition(things[i - 1]->Position() + Vec2{uni(-1.2f, 1.2f), uni(-1.2f, 1.2f)});
        }
        Engine::Step(1.0f / 60);
        // Nothing moves between the step and this check, so Overlaps sees the shapes where the
        // contact pass saw them. Each pair is tested from both sides, which also catches a hook
        // delivered to only one of them.
        for (size_t i = 0; i < things.size(); ++i) {
            std::set<SceneObject*> expected;
            for (size_t j = 0; j < things.size(); ++j)
                if (i != j && (shapes[i]->mIsTrigger || shapes[j]->mIsTrigger) && shapes[i]->Overlaps(*shapes[j]))
                    expected.insert(things[j]);
            ASSERT_EQ(things[i]->GetComponent<Touches>()->mNow, expected) << "frame " << frame << ", object " << i;
        }
    }
}

/*
 * Checks which lifecycle hooks reach a component, in what order and in which frame, and how
 * objects and components are found in the hierarchy. Recorders append each hook to the fixture's
 * log; a test changes the scene, calls Engine::Step and usually compares the whole log, so an
 * extra hook fails it as surely as a missing one. Small components defined between the tests
 * change the scene from inside OnFrame, while the engine is still going through the frame.
 * Clearing the log between phases keeps each expectation to the hooks of one phase.
 */
#include "EngineFixture.h"

#include "engine/Ref.h"
#include "engine/Scene.h"

using Log_ = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInDocumentedOrderThroughCreateShowFrameHideDestroy) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>(&log, "");
    // Both hooks run inside AddComponent, before any Step; the first-frame hook waits for the
    // frame loop.
    EXPECT_EQ(log, (Log_{"create", "shown"}));

    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"create", "shown", "first", "frame", "frame"}));

    log.clear();
    o->SetActive(false);
    Engine::Step(0.1f);
    o->SetActive(true);
    Engine::Step(0.1f);
    // OnFirstFrame happens once in a component's life, not once per showing.
    EXPECT_EQ(log, (Log_{"hidden", "shown", "frame"}));

    log.clear();
    o->Destroy();
    EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
    Engine::Step(0.1f);
    // The log holds no frame entry: an object marked for destruction gets no OnFrame in the step
    // that deletes it, only the two closing hooks.
    EXPECT_EQ(log, (Log_{"hidden", "destroy"}));
}

TEST_F(EngineTest, ComponentAddedToInactiveObjectIsCreatedButNotShownUntilActivated) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("child", parent);
    child->AddComponent<Recorder>(&log, "");
    Engine::Step(0.1f);
    // Creation does not depend on visibility, so OnCreate runs at once, while OnShown and the
    // frame hooks wait until the whole chain of parents is active.
    EXPECT_EQ(log, (Log_{"create"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"create", "shown", "first", "frame"}));
}

TEST_F(EngineTest, HidingParentHidesChildrenAndChildKeepsOwnFlag) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    child->SetActive(false);
    child->AddComponent<Recorder>(&log, "child");
    parent->SetActive(false);
    child->SetActive(true);  // still hidden through the parent
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // Only the last call makes the child visible, so there is a single shown entry. Switching the
    // child on under a hidden parent changes its own flag and fires no hook.
    EXPECT_EQ(log, (Log_{"child.create", "child.shown"}));
}

TEST_F(EngineTest, DisabledComponentGetsNoFrameButObjectStaysActive) {
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>(&log, "");
    Engine::Step(0.1f);
    log.clear();
    r->SetEnabled(false);
    Engine::Step(0.1f);
    r->SetEnabled(true);
    Engine::Step(0.1f);
    // Disabling a component goes through the same hidden and shown hooks as hiding its object, and
    // enabling it again does not repeat the first frame.
    EXPECT_EQ(log, (Log_{"hidden", "shown", "frame"}));
    EXPECT_TRUE(o->ActiveInHierarchy());
}

namespace {
// Destroys another object from its OnFrame, optionally creates one.
class Destroyer : public Component {
public:
    explicit Destroyer(SceneObject* victim) : mVictim(victim) {}
    void OnFrame(float) override {
        // The reference reads null once the victim is deleted, so later frames skip the call
        // instead of using a dangling pointer.
        if (SceneObject* v = mVictim.Get()) v->Destroy();
        // Read after Destroy in the same frame, this shows that deletion is deferred. Another
        // frame would overwrite it with false, so the test looks at it after a single Step.
        mSawVictimAfterDestroy = mVictim.Get() != nullptr;
    }
    Ref<SceneObject> mVictim;
    bool mSawVictimAfterDestroy = false;
};

class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>* log) : mLog(log) {}
    void OnFrame(float) override {
        // Spawns once only; the test steps twice, and a second spawn would add create and shown
        // entries to the second log.
        if (mSpawned) return;
        mSpawned = true;
        SceneObject* made = SceneObject::Create("spawned", Object());
        made->AddComponent<Recorder>(mLog, "new");
        Object()->AddComponent<Recorder>(mLog, "added");
    }
    std::vector<std::string>* mLog;
    bool mSpawned = false;
};
}  // namespace

TEST_F(EngineTest, ObjectDestroyedDuringFrameGetsNoLaterHookAndIsDeletedAtFrameEnd) {
    // Created first so that its OnFrame runs before the victim's components get their turn; the
    // log then proves that they receive neither a first frame nor a frame.
    SceneObject* killer = SceneObject::Create("killer");
    SceneObject* victim = SceneObject::Create("victim");
    SceneObject* victimChild = SceneObject::Create("child", victim);
    auto* d = killer->AddComponent<Destroyer>(victim);
    victim->AddComponent<Recorder>(&log, "v");
    victimChild->AddComponent<Recorder>(&log, "c");
    // The raw pointers dangle after the Step, so the checks on deletion go through these
    // references, which turn null.
    Ref<SceneObject> ref = victim;
    Ref<SceneObject> childRef = victimChild;

    Engine::Step(0.1f);
    EXPECT_TRUE(d->mSawVictimAfterDestroy) << "still allocated until the end of the frame";
    // Destroying the parent takes the child along. The parent's component gets both closing hooks
    // before the child's gets its own.
    EXPECT_EQ(log, (Log_{"v.create", "v.shown", "c.create", "c.shown", "v.hidden", "v.destroy", "c.hidden",
                         "c.destroy"}));
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(Engine::FindObject("victim"), nullptr);
}

TEST_F(EngineTest, DestroyingBothParentAndChildInOneFrameDeletesOnce) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    child->AddComponent<Recorder>(&log, "c");
    // The child is marked twice directly and once through its parent, yet OnDestroy must run once.
    child->Destroy();
    parent->Destroy();
    child->Destroy();
    Engine::Step(0.1f);
    EXPECT_EQ(Only(log, "destroy"), (Log_{"c.destroy"}));
    EXPECT_TRUE(Engine::Scenes()[0]->Roots().empty());
}

TEST_F(EngineTest, ObjectsAndComponentsAddedInFrameStartOnNextFrame) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Spawner>(&log);
    Engine::Step(0.1f);
    // OnCreate and OnShown run immediately, even inside another component's OnFrame, but the new
    // components are not visited in the frame that made them.
    EXPECT_EQ(log, (Log_{"new.create", "new.shown", "added.create", "added.shown"}));
    log.clear();
    Engine::Step(0.1f);
    // Frame order follows the creation of the components, not the hierarchy: the one on the
    // spawned child was added first, so it runs before the one on the parent.
    EXPECT_EQ(log, (Log_{"new.first", "new.frame", "added.first", "added.frame"}));
    EXPECT_NE(o->Find("spawned"), nullptr);
}

namespace {
// Shows two hidden objects from its frame hook: one made before it, one after.
class Revealer : public Component {
public:
    // Both pointers must be set before the first Step, since OnFrame uses them unchecked. In later
    // frames the calls find the objects already active and fire no hook.
    SceneObject* mEarlier = nullptr;
    SceneObject* mLater = nullptr;
    void OnFrame(float) override {
        mEarlier->SetActive(true);
        mLater->SetActive(true);
    }
};
}  // namespace

TEST_F(EngineTest, ShownDuringAFrameRunsThatFrameOnlyWhenLaterInCreationOrder) {
    // Many hidden components around them, as in a scene full of closed pages.
    for (int i = 0; i < 50; ++i) SceneObject::Create("idle")->AddComponent<Recorder>(&log, "idle")->Object()->SetActive(false);
    SceneObject* earlier = SceneObject::Create("earlier");
    earlier->AddComponent<Recorder>(&log, "earlier");
    earlier->SetActive(false);
    auto* r = SceneObject::Create("revealer")->AddComponent<Revealer>();
    // This second batch puts 50 hidden components between the revealer and the later object, so
    // the frame loop has to get past them to reach an object shown in mid-frame.
    for (int i = 0; i < 50; ++i) SceneObject::Create("idle")->AddComponent<Recorder>(&log, "idle")->Object()->SetActive(false);
    SceneObject* later = SceneObject::Create("later");
    later->AddComponent<Recorder>(&log, "later");
    later->SetActive(false);
    r->mEarlier = earlier;
    r->mLater = later;
    log.clear();
    Engine::Step(0.1f);
    // The loop has already passed the earlier object when the revealer shows it, so its first
    // frame comes in the next Step. The later object is still ahead and runs in this one.
    EXPECT_EQ(log, (Log_{"earlier.shown", "later.shown", "later.first", "later.frame"}));
    log.clear();
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"earlier.first", "earlier.frame", "later.frame"}));
    later->GetComponent<Recorder>()->SetEnabled(false);
    log.clear();
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"earlier.frame"}));
}

TEST_F(EngineTest, DestroyingOnlyAComponentKeepsTheObject) {
    SceneObject* o = SceneObject::Create("o");
    auto* a = o->AddComponent<Recorder>(&log, "a");
    o->AddComponent<Recorder>(&log, "b");
    Engine::Step(0.1f);
    log.clear();
    a->Destroy();
    // Lookups skip a component as soon as Destroy is called, although its closing hooks and its
    // removal from the list wait until the frame's OnFrame calls are done.
    EXPECT_EQ(o->GetComponent<Recorder>()->mLabel, "b") << "a destroyed component is no longer found";
    Engine::Step(0.1f);
    EXPECT_EQ(log, (Log_{"b.frame", "a.hidden", "a.destroy"}));
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(o->Components().size(), 1u);
}

TEST_F(EngineTest, MessagesReachEveryComponentOfTheObjectOnly) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* child = SceneObject::Create("child", o);
    o->AddComponent<Recorder>(&log, "a");
    o->AddComponent<Recorder>(&log, "b");
    child->AddComponent<Recorder>(&log, "c");
    log.clear();
    o->SendMessage(Message::FShowStuffing);
    // The recorder prints the message as its integer value, hence msg1. The child's recorder stays
    // silent because messages do not travel down the hierarchy.
    EXPECT_EQ(log, (Log_{"a.msg1", "b.msg1"}));
}

TEST_F(EngineTest, FocusChangeReachesActiveComponentsOnly) {
    SceneObject* shown = SceneObject::Create("shown");
    SceneObject* hidden = SceneObject::Create("hidden");
    shown->AddComponent<Recorder>(&log, "s");
    hidden->AddComponent<Recorder>(&log, "h");
    hidden->SetActive(false);
    log.clear();
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    EXPECT_EQ(log, (Log_{"s.blur", "s.focus"}));
    EXPECT_TRUE(Engine::HasFocus());
}

TEST_F(EngineTest, FindAndComponentLookupsFollowTheHierarchy) {
    SceneObject* root = SceneObject::Create("Room");
    SceneObject* table = SceneObject::Create("Table", root);
    SceneObject* slot = SceneObject::Create("Slot", table);
    auto* deep = slot->AddComponent<Recorder>(&log, "deep");
    EXPECT_EQ(root->Find("Table/Slot"), slot);
    EXPECT_EQ(root->Find("Table/Nope"), nullptr);
    // An empty path finds nothing; it does not stand for the object itself.
    EXPECT_EQ(root->Find(""), nullptr);
    // A path given to the engine starts with the root object's name, whereas Find on an object
    // starts with the name of a child.
    EXPECT_EQ(Engine::FindObject("Room/Table/Slot"), slot);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
    // The search upward begins at the object itself and never looks below it, which is why the
    // table does not find the recorder on its slot.
    EXPECT_EQ(slot->GetComponentInParent<Recorder>(), deep);
    EXPECT_EQ(table->GetComponentInParent<Recorder>(), nullptr);
    table->SetActive(false);
    // Hiding the table also hides the slot under it, and the search passes over inactive objects
    // unless its argument is true.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
}

namespace {
// These classes cover the ways a lookup can match: the exact class, a derived class, an unrelated
// component, and a second base that is not a component at all.
class Station : public Component {};
class Grill : public Station {};
class Tray : public Component {};
class Burnable {
public:
    virtual ~Burnable() = default;
};
class Pan : public Component, public Burnable {};
}  // namespace

TEST_F(EngineTest, ComponentLookupsByClassGiveTheSameAnswersAgainAndAgain) {
    // Lookups remember per class whether it is the asked type: each answer must hold for every class
    // however often and in whatever order the classes are asked about.
    SceneObject* grill = SceneObject::Create("grill");
    Grill* g = grill->AddComponent<Grill>();
    SceneObject* station = SceneObject::Create("station");
    Station* s = station->AddComponent<Station>();
    SceneObject* pan = SceneObject::Create("pan");
    pan->AddComponent<Tray>();
    Pan* p = pan->AddComponent<Pan>();
    // The first round can fill the remembered answers and the later rounds read them back. A miss
    // for one class must not turn into a miss for another, nor a hit into a hit.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(station->GetComponent<Grill>(), nullptr);
        EXPECT_EQ(grill->GetComponent<Grill>(), g);
        EXPECT_EQ(grill->GetComponent<Station>(), static_cast<Station*>(g));
        EXPECT_EQ(station->GetComponent<Station>(), s);
        EXPECT_EQ(pan->GetComponent<Station>(), nullptr);
        // The Burnable part of a Pan has its own address within the object, so the lookup must
        // return an adjusted pointer, not the component's address under another type.
        EXPECT_EQ(pan->GetComponent<Burnable>(), static_cast<Burnable*>(p)) << "a cross-cast to a second base";
        EXPECT_EQ(grill->GetComponent<Burnable>(), nullptr);
        EXPECT_EQ(pan->GetComponents<Component>().size(), 2u);
    }
    SceneObject* all = SceneObject::Create("all");
    grill->SetParent(all, false);
    station->SetParent(all, false);
    // A Grill counts as a Station, so both reparented objects match, while the search for Grill
    // finds only one of them.
    EXPECT_EQ(all->GetComponentsInChildren<Station>().size(), 2u);
    EXPECT_EQ(all->GetComponentInChildren<Grill>(), g);
}

namespace {
// Has a first-frame hook but no per-frame work of its own: the frame loop may stop visiting it.
class FirstFrameOnly : public Component {
public:
    explicit FirstFrameOnly(std::vector<std::string>* log) : mLog(log) {}
    void OnFirstFrame() override { mLog->push_back("first"); }
    std::vector<std::string>* mLog;
};
// OnFrame comes from a base class between it and Component.
class InheritsFrame : public Recorder {
public:
    using Recorder::Recorder;
    // Replaces the recorder's own first-frame entry and writes to the log directly, so this entry
    // carries no label prefix.
    void OnFirstFrame() override { mLog->push_back("inherit.first"); }
};
}  // namespace

TEST_F(EngineTest, ComponentsWithoutOwnFrameHookStillGetTheirFirstFrameOnceAndInheritedFramesRun) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* late = SceneObject::Create("late");
    late->SetActive(false);
    o->AddComponent<FirstFrameOnly>(&log);
    late->AddComponent<FirstFrameOnly>(&log);
    auto* inherits = o->AddComponent<InheritsFrame>(&log, "in");
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    // FirstFrameOnly is not a recorder and logs neither create nor shown. The component on the
    // hidden object is missing here because its first frame is still to come.
    EXPECT_EQ(log, (Log_{"in.create", "in.shown", "first", "inherit.first", "in.frame", "in.frame"}))
        << "the first frame: each once; an inherited OnFrame still runs";
    log.clear();

    // Shown for the first time later: its first frame comes then. Hidden and shown again: never again.
    late->SetActive(true);
    Engine::Step(0.1f);
    o->SetActive(false);
    Engine::Step(0.1f);
    o->SetActive(true);
    Engine::Step(0.1f);
    inherits->SetEnabled(false);
    Engine::Step(0.1f);
    inherits->SetEnabled(true);
    Engine::Step(0.1f);
    // The only first entry belongs to the late object. It precedes in.frame because its component
    // was added earlier. The other FirstFrameOnly is hidden and shown again along with its object
    // and adds nothing.
    EXPECT_EQ(log, (Log_{"first", "in.frame", "in.hidden", "in.shown", "in.frame", "in.hidden", "in.shown", "in.frame"}));
}

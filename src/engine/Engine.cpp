/*
 * Drives the game one frame at a time: Step runs component hooks, bodies, sequences, tweens and
 * contacts, then carries out destroys and last of all changes the scene. Everything works on the
 * single EngineState, where the component list and the shown flags match slot for slot. Hooks may
 * create, hide or destroy things at nearly any point, so loops go by index or through weak Refs,
 * and removed entries stay as null or dead slots until Step tidies up. Destroying has two stages:
 * teardown runs the hooks while the objects still exist, and deletion frees them afterwards.
 */
#include "engine/Engine.h"
#include "engine/InputTape.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/EngineState.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenSystem.h"

namespace {
// Waits end when the clock is within this of the target: frame times are floats, so ten frames of
// 0.7 s must still count as 7 s.
constexpr double kTimeEpsilon = 1e-5;

// Each Ref is checked again just before its call, so a component that an earlier hook destroyed or
// disabled is skipped, and one that a hook adds is not called.
void Deliver(SceneObject* o, const std::function<void(Component*)>& fn) {
    if (!o || !o->ActiveInHierarchy()) return;
    // Copy the pointers: a hook may add components to the object.
    std::vector<Ref<Component>> comps;
    comps.reserve(o->Components().size());
    for (auto& c : o->Components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) fn(c);
}

// Lists a parent before its children. An inactive object cuts off its whole subtree.
void CollectActive(SceneObject* o, std::vector<SceneObject*>& out) {
    if (!o->ActiveInHierarchy()) return;
    out.push_back(o);
    for (auto& c : o->Children()) CollectActive(c.get(), out);
}
}  // namespace

// ---------------------------------------------------------------- state

EngineState& EngineState::Get() {
    static EngineState state;
    static bool init = [] {
        state.mActive = std::make_unique<Scene>("Untitled");
        state.mPersistent = std::make_unique<Scene>("DontDestroyOnLoad");
        return true;
    }();
    (void)init;
    return state;
}

EngineState::~EngineState() {
    // At exit: delete objects while the lists their destructors touch still exist. No hooks run.
    mInTeardown = true;
    mActive.reset();
    mPersistent.reset();
    for (auto& s : mSequences)
        if (s->mRoot) s->mRoot.destroy();
    mSequences.clear();
}

// Appending keeps the list in creation order. The additions counter is not lowered by removals;
// FindLiveComponent depends on both facts.
void EngineState::Register(Component* c) {
    c->mRegistryIndex = mComponents.size();
    mComponents.push_back(c);
    mShownFlags.push_back(FrameFlag(c));
    ++mComponentAdditions;
}

// Leaves a null hole instead of erasing, so the indexes stored in other components and the running
// loop in Step stay valid. The slot is compared first because a cleared list makes the stored
// index stale.
void EngineState::Unregister(Component* c) {
    if (c->mRegistryIndex < mComponents.size() && mComponents[c->mRegistryIndex] == c) {
        mComponents[c->mRegistryIndex] = nullptr;
        mShownFlags[c->mRegistryIndex] = 0;
        mComponentsHaveHoles = true;
    }
}

// Compares what should be with what was last delivered, so repeated calls do nothing. The state
// changes before the hook runs; a hook that leads back here does not fire the same event twice.
void EngineState::UpdateShown(Component* c) {
    bool want = c->IsActiveAndEnabled();
    if (want && !c->mShown) {
        SetShown(c, true);
        c->OnShown();
    } else if (!want && c->mShown) {
        SetShown(c, false);
        c->OnHidden();
    }
}

void EngineState::SetShown(Component* c, bool shown) {
    c->mShown = shown;
    if (c->mRegistryIndex < mComponents.size() && mComponents[c->mRegistryIndex] == c)
        mShownFlags[c->mRegistryIndex] = FrameFlag(c);
}

// Returns the first marked slot in [from, end), or end if there is none. With from 3, end 20 and
// slot 13 marked, the word for 3..10 is zero, the word for 11..18 is not, and the byte loop then
// finds 13.
size_t EngineState::NextShown(size_t from, size_t end) const {
    const uint8_t* flags = mShownFlags.data();
    size_t i = from;
    // Eight slots at a time through the long hidden stretches.
    while (i + 8 <= end) {
        uint64_t word;
        // memcpy allows the read at any alignment. Only zero or non-zero matters, so byte order
        // plays no part.
        std::memcpy(&word, flags + i, 8);
        if (word != 0) break;
        i += 8;
    }
    for (; i < end; ++i)
        if (flags[i]) return i;
    return end;
}

// The dead entry stays in mSequences until Step erases it, so loops that hold its index or pointer
// can carry on.
void EngineState::StopSequence(SequenceState* s) {
    if (s->mDead) return;
    if (s->mRunning) {
        // Cannot destroy a frame that is executing: it stops at its next wait.
        s->mStopRequested = true;
        return;
    }
    s->mDead = true;
    s->mPredicate = nullptr;
    if (s->mRoot) {
        // The handle is cleared before the frame is destroyed: destructors of its locals may run
        // code that comes back here, and the frame must not be destroyed twice.
        auto root = s->mRoot;
        s->mRoot = {};
        root.destroy();  // destroys its locals, and with them any nested sequence frames
    }
}

// Goes by index because destroying a sequence's locals can run code that adds sequences and
// reallocates the list.
void EngineState::StopSequences(Component* owner) {
    for (size_t i = 0; i < mSequences.size(); ++i) {
        SequenceState* s = mSequences[i].get();
        if (s->mOwner == owner) StopSequence(s);
    }
}

void EngineState::ResumeSequence(SequenceState* s) {
    // The old wait is cleared before resuming, since the coroutine sets its next wait in the same
    // state while it runs.
    s->mKind = SequenceState::WaitKind::None;
    s->mPredicate = nullptr;
    s->mRunning = true;
    s->mLeaf.resume();
    s->mRunning = false;
    // A stop asked for during the run was only noted. With mRunning false again, StopSequence can
    // now really destroy the frame.
    if (s->mStopRequested || s->mRoot.done()) {
        s->mStopRequested = false;
        StopSequence(s);
    }
}

// Tells the other object, not the one losing its collider. Each entry is erased before its hook
// runs, so a nested call cannot report it again, and every restart of the scan has one contact
// fewer.
void EngineState::EndContactsOf(Collider2D* c) {
    for (size_t i = 0; i < mContacts.size();) {
        Contact ct = mContacts[i];
        if (ct.a != c && ct.b != c) {
            ++i;
            continue;
        }
        mContacts.erase(mContacts.begin() + long(i));
        SceneObject* self = c->Object();
        Collider2D* other = ct.a == c ? ct.b : ct.a;
        SceneObject* otherObj = other->Object();
        if (self && otherObj && otherObj != self && !otherObj->IsDestroyed())
            Deliver(otherObj, [self](Component* k) { k->OnContactEnd(*self); });
        i = 0;  // the hook may have changed the list
    }
}

// The order is OnHidden, sequences, contacts, OnDestroy, so OnDestroy runs with nothing of the
// component still in progress. mShown and mDestroyHooksRun make a second teardown of the same
// component harmless.
void EngineState::TeardownComponent(Component* c) {
    if (c->mShown) {
        SetShown(c, false);
        c->OnHidden();
    }
    StopSequences(c);
    if (auto* col = dynamic_cast<Collider2D*>(c)) EndContactsOf(col);
    if (!c->mDestroyHooksRun) {
        c->mDestroyHooksRun = true;
        c->OnDestroy();
    }
}

// Runs the hooks of the object, then of its children, and frees nothing. Because the sizes are
// read again each time round, a component or child appended by a hook is torn down too.
void EngineState::TeardownObject(SceneObject* o) {
    o->MarkDestroyed();
    for (size_t i = 0; i < o->mComponents.size(); ++i) TeardownComponent(o->mComponents[i].get());
    for (size_t i = 0; i < o->mChildren.size(); ++i) TeardownObject(o->mChildren[i].get());
}

void EngineState::DeleteObject(SceneObject* o) {
    auto& list = o->mParent ? o->mParent->mChildren : o->OwnerScene()->mRoots;
    auto it = std::find_if(list.begin(), list.end(), [o](auto& u) { return u.get() == o; });
    if (it == list.end()) return;
    // Ownership is taken out of the list first, so the list is already consistent when the
    // destructors run.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
}

// The limit of 64 rounds keeps hooks that destroy something new each time from hanging the frame;
// what is left waits for the next call.
void EngineState::ProcessDestroys() {
    // Hooks run here may destroy more; keep going until nothing is pending.
    for (int guard = 0; guard < 64 && (!mPendingComponents.empty() || !mPendingObjects.empty()); ++guard) {
        // The batch is moved out first, so hooks queue further destroys in a fresh list instead of
        // the one being walked.
        auto comps = std::move(mPendingComponents);
        mPendingComponents.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            TeardownComponent(c);
            SceneObject* o = c->mObject;
            auto& list = o->mComponents;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& u) { return u.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
            }
        }
        auto objs = std::move(mPendingObjects);
        mPendingObjects.clear();
        for (auto& r : objs) {
            SceneObject* o = r.Get();
            // An object queued twice, or already deleted along with its ancestor, shows up here as
            // an empty Ref.
            if (!o) continue;
            // Everything marked below a destroyed ancestor goes with that ancestor.
            while (o->mParent && o->mParent->mDestroyed) o = o->mParent;
            TeardownObject(o);
            DeleteObject(o);
        }
    }
}

// All roots are torn down before the first is deleted, so a hook in one can still reach objects of
// another. Roots created by those hooks are caught in the next round, up to 64 rounds.
void EngineState::UnloadScene(Scene& s) {
    for (int guard = 0; guard < 64 && !s.mRoots.empty(); ++guard) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : s.mRoots) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (SceneObject* o = r.Get()) TeardownObject(o);
        for (auto& r : roots)
            if (SceneObject* o = r.Get()) DeleteObject(o);
    }
    ProcessDestroys();
}

// An unknown name leaves the current scene running. Otherwise the old scene is completely gone
// before the new one becomes active, and the builder runs last.
void EngineState::SwitchScene(const std::string& name) {
    auto it = mBuilders.find(name);
    if (it == mBuilders.end()) {
        Log::Error("scene '%s' is not registered", name.c_str());
        return;
    }
    ProcessDestroys();
    UnloadScene(*mActive);
    mActive = std::make_unique<Scene>(name);
    SceneBuilder builder = it->second;  // the builder may register scenes
    builder(*mActive);
}

Component* FindLiveComponent(bool (*matches)(Component*), uint64_t addedAfter) {
    const EngineState& e = EngineState::Get();
    // The list is in creation order, so everything added after a moment sits at its end.
    size_t from = 0;
    if (addedAfter <= e.mComponentAdditions) {
        // With 100 additions now, 95 at the caller's moment and 40 slots in the list, the search
        // starts at slot 35. Removals since then only make it start earlier, so no later addition
        // is missed.
        const uint64_t added = e.mComponentAdditions - addedAfter;
        if (added < e.mComponents.size()) from = e.mComponents.size() - size_t(added);
    }
    for (size_t i = from; i < e.mComponents.size(); ++i)
        if (Component* c = e.mComponents[i]; c && !c->IsDestroyed() && matches(c)) return c;
    return nullptr;
}

uint64_t ComponentAdditions() { return EngineState::Get().mComponentAdditions; }

// ---------------------------------------------------------------- frame

bool Engine::InStep() { return EngineState::Get().mInStep; }

void Engine::Step(float dt) {
    EngineState& e = EngineState::Get();
    if (e.mInStep) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    e.mInStep = true;
    Time::BeginFrame(dt);
    const uint64_t frame = Time::FrameCount();
    const float gameDt = Time::DeltaTime();

    // 2. per-frame hooks
    const size_t n = e.mComponents.size();
#ifndef NDEBUG
    // Checked builds prove the flags never miss a component that should run.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = e.mComponents[i];
            c && c->IsActiveAndEnabled() && (c->mFrameHook || !c->mStarted) && !e.mShownFlags[i]) {
            Log::Error("'%s' is active but not marked shown", c->Object()->Name().c_str());
            std::abort();
        }
#endif
    // n was fixed before the loop, so components added by hooks wait for the next frame. Flags are
    // read as the loop goes: a component shown by a hook still runs this frame if its slot lies
    // ahead.
    for (size_t i = e.NextShown(0, n); i < n; i = e.NextShown(i + 1, n)) {
        Component* c = e.mComponents[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (!c->mStarted) {
            c->mStarted = true;
            if (!c->mFrameHook) e.mShownFlags[i] = 0;  // nothing more to do here, ever
            c->OnFirstFrame();
            // The slot is compared before c is used, because OnFirstFrame may have led to the
            // component's removal and c would then dangle.
            if (e.mComponents[i] != c || !c->IsActiveAndEnabled()) continue;
        }
        if (c->mFrameHook) c->OnFrame(gameDt);
    }

    // 3. bodies
    for (size_t i = 0; i < e.mBodies.size(); ++i) {
        Body1D* b = e.mBodies[i];
        if (b->mSimulated && b->IsActiveAndEnabled()) b->Integrate(gameDt);
    }

    // 4. sequences, in start order
    using K = SequenceState::WaitKind;
    // Sequences started while this loop runs are appended beyond ns and are not visited in it.
    const size_t ns = e.mSequences.size();
    for (size_t i = 0; i < ns; ++i) {
        SequenceState* s = e.mSequences[i].get();
        // A sequence stamped with the current frame is passed over; otherwise a NextFrame wait
        // could end in the frame that began it.
        if (s->mDead || s->mRunning || s->mFrame >= frame) continue;
        bool ready = false;
        switch (s->mKind) {
            case K::GameTime: ready = Time::GameTimeExact() + kTimeEpsilon >= s->mTarget; break;
            case K::RealTime: ready = Time::RealTimeExact() + kTimeEpsilon >= s->mTarget; break;
            case K::NextFrame: ready = true; break;
            case K::Until: ready = !s->mPredicate || s->mPredicate(); break;
            case K::EndOfFrame:
            case K::None: break;
        }
        // mDead is tested again because the predicate is game code and may have stopped its own
        // sequence.
        if (ready && !s->mDead) e.ResumeSequence(s);
    }

    // 5. tweens
    TweenSystem::Update(frame, gameDt, Time::UnscaledDeltaTime());

    // 6. contacts
    {
        // Only pairs with a trigger can touch: pair each trigger with every other live collider.
        // Each shape's bounds are worked out once; pairs whose bounds lie well apart skip the exact test
        // (the margin is far above its rounding, so it never changes an answer).
        struct Shape {
            Collider2D* c;
            Vec2 lo, hi;
            // False when WorldBounds cannot speak for the shape; such a pair always gets the exact
            // test.
            bool bounded;
        };
        constexpr float kApart = 0.01f;
        std::vector<Shape> triggers, solids;
        // A scene without a live trigger has no pairs: its solids' bounds (a world transform each)
        // are not worked out at all.
        bool anyTrigger = false;
        for (Collider2D* c : e.mColliders)
            if (c->mIsTrigger && c->IsLive()) {
                anyTrigger = true;
                break;
            }
        if (anyTrigger)
            for (Collider2D* c : e.mColliders) {
                if (!c->IsLive()) continue;
                Shape s{c, {}, {}, false};
                s.bounded = c->WorldBounds(s.lo, s.hi);
                (c->mIsTrigger ? triggers : solids).push_back(s);
            }
        std::vector<EngineState::Contact> now;
        auto consider = [&now](const Shape& sa, const Shape& sb) {
            Collider2D* a = sa.c;
            Collider2D* b = sb.c;
            if (a->Object() == b->Object()) return;
            if (sa.bounded && sb.bounded && Collider2D::BoundsApart(sa.lo, sa.hi, sb.lo, sb.hi, kApart)) return;
            // The older collider first, so which side hears of a contact first never depends on where
            // the allocator happened to put them.
            if (b->mRegistryIndex < a->mRegistryIndex) std::swap(a, b);
            // The fixed order matters to the comparison below as well: it matches a with a and b
            // with b, so a swapped pair would look like one contact ended and another begun.
            if (a->Overlaps(*b)) now.push_back({a, b});
        };
        // Starting j at i + 1 takes each pair of triggers once, and solids are never paired with
        // each other. Three triggers and four solids make 3 + 12 = 15 pairs.
        for (size_t i = 0; i < triggers.size(); ++i) {
            for (size_t j = i + 1; j < triggers.size(); ++j) consider(triggers[i], triggers[j]);
            for (const Shape& s : solids) consider(triggers[i], s);
        }
        auto has = [](const std::vector<EngineState::Contact>& v, const EngineState::Contact& c) {
            return std::any_of(v.begin(), v.end(), [&](auto& x) { return x.a == c.a && x.b == c.b; });
        };
        std::vector<EngineState::Contact> ended, begun;
        for (auto& c : e.mContacts)
            if (!has(now, c)) ended.push_back(c);
        for (auto& c : now)
            if (!has(e.mContacts, c)) begun.push_back(c);
        // Replaced before any hook runs, so hooks that end contacts work on the new list. The
        // loops below walk separate copies and are not disturbed by that.
        e.mContacts = now;
        // Colliders may be disabled or hidden by these hooks; they are not deleted before step 8.
        for (auto& c : ended) {
            SceneObject* a = c.a->Object();
            SceneObject* b = c.b->Object();
            Deliver(a, [b](Component* k) { k->OnContactEnd(*b); });
            Deliver(b, [a](Component* k) { k->OnContactEnd(*a); });
        }
        for (auto& c : begun) {
            // Dropping the pair from mContacts also prevents an OnContactEnd next frame for a
            // contact that nobody heard begin.
            if (!c.a->IsLive() || !c.b->IsLive()) {
                // An earlier hook of this pass destroyed or hid one side: the contact never began.
                std::erase_if(e.mContacts, [&c](auto& x) { return x.a == c.a && x.b == c.b; });
                continue;
            }
            SceneObject* a = c.a->Object();
            SceneObject* b = c.b->Object();
            Deliver(a, [b](Component* k) { k->OnContactBegin(*b); });
            Deliver(b, [a](Component* k) { k->OnContactBegin(*a); });
        }
    }

    // 7. end-of-frame sequences
    const size_t ne = e.mSequences.size();
    // A sequence that reached its end-of-frame wait in step 4 is resumed in this same frame. Each
    // entry is visited once, so one that waits for the end of the frame again stays until the
    // next.
    for (size_t i = 0; i < ne; ++i) {
        SequenceState* s = e.mSequences[i].get();
        if (!s->mDead && !s->mRunning && s->mKind == K::EndOfFrame) e.ResumeSequence(s);
    }

    // 8. destroys
    e.ProcessDestroys();
    // Dead entries could not go earlier, because steps 4 and 7 walk the list by index.
    std::erase_if(e.mSequences, [](auto& s) { return s->mDead; });
    if (e.mComponentsHaveHoles) {
        // Closing the holes keeps creation order but moves slots: in A, null, C the index of C
        // goes from 2 to 1. Indexes and flags must therefore be rebuilt together.
        std::erase(e.mComponents, nullptr);
        e.mShownFlags.resize(e.mComponents.size());
        for (size_t i = 0; i < e.mComponents.size(); ++i) {
            e.mComponents[i]->mRegistryIndex = i;
            e.mShownFlags[i] = EngineState::FrameFlag(e.mComponents[i]);
        }
        e.mComponentsHaveHoles = false;
    }

    // 9. scene switch
    if (!e.mPendingScene.empty()) {
        // The name is taken and cleared before the switch, so a scene requested by the builder is
        // kept for the next frame. A direct switch goes first; a background load makes no progress
        // in that frame.
        std::string name = std::move(e.mPendingScene);
        e.mPendingScene.clear();
        e.SwitchScene(name);
    } else if (e.mAsync) {
        auto op = e.mAsync;
        ++op->mFramesLoaded;
        // With two load frames progress reads 0.45, then 0.9, and stays there until mAllow is set.
        // The exact comparison below works because the same constant is assigned here.
        op->mProgress = op->mFramesLoaded >= e.mBackgroundLoadFrames
                            ? 0.9f
                            : 0.9f * float(op->mFramesLoaded) / float(e.mBackgroundLoadFrames);
        if (op->mProgress == 0.9f && op->mAllow) {
            // Released before the switch, so the builder can start another background load; op
            // keeps this one alive for its final values.
            e.mAsync.reset();
            e.SwitchScene(op->mName);
            op->mProgress = 1.0f;
            op->mDone = true;
        }
    }
    Input::EndFrame();
    // Cleared before the event, so listeners already count as outside the frame.
    e.mInStep = false;
    e.mFrameEnded.Invoke();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// The condition is tested before each step and once more after the last, so it is asked even when
// maxFrames is 0.
bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    return pred();
}

void Engine::Reset() {
    EngineState& e = EngineState::Get();
    if (e.mInStep) {
        Log::Error("Engine::Reset called from inside a frame; ignored");
        return;
    }
    // Both scenes are unloaded with their hooks while the lists are still intact; clearing the
    // lists first would leave those hooks with nothing to work on.
    e.ProcessDestroys();
    e.UnloadScene(*e.mActive);
    e.UnloadScene(*e.mPersistent);
    for (auto& s : e.mSequences) e.StopSequence(s.get());
    e.mSequences.clear();
    TweenSystem::Clear();
    e.mContacts.clear();
    e.mPendingObjects.clear();
    e.mPendingComponents.clear();
    // mComponentAdditions is not set back, so a count taken before the reset still works in
    // FindLiveComponent.
    e.mComponents.clear();
    e.mShownFlags.clear();
    e.mComponentsHaveHoles = false;
    e.mPressed.Reset();
    e.mPressedCollider.Reset();
    e.mDraggedOff = false;
    e.mFocus = true;
    e.mBuilders.clear();
    e.mPendingScene.clear();
    e.mAsync.reset();
    e.mBackgroundLoadFrames = 2;
    e.mFrameEnded.Clear();
    e.mActive = std::make_unique<Scene>("Untitled");
    e.mPersistent = std::make_unique<Scene>("DontDestroyOnLoad");
    Time::Reset();
    Input::Reset();
}

// ---------------------------------------------------------------- focus and pointer

void Engine::SetFocus(bool hasFocus) {
    InputTape::Scope scope;
    if (scope.Outer()) InputTape::Note(TapeEvent::Of(TapeEvent::Kind::Focus, 0, 0, hasFocus ? 1 : 0));
    EngineState& e = EngineState::Get();
    e.mFocus = hasFocus;
    // A snapshot of weak Refs, since a focus hook may add or destroy components.
    std::vector<Ref<Component>> all;
    for (Component* c : e.mComponents)
        if (c) all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) c->OnFocus(hasFocus);
}

bool Engine::HasFocus() { return EngineState::Get().mFocus; }

// The draw order is collected and sorted only when at least two colliders contain the point. If
// the top object has several of them, the first in mColliders wins.
Collider2D* Engine::HitTestCollider(Vec2 world) {
    EngineState& e = EngineState::Get();
    std::vector<Collider2D*> hits;
    for (Collider2D* c : e.mColliders)
        if (c->IsLive() && c->OverlapPoint(world)) hits.push_back(c);
    if (hits.empty()) return nullptr;
    if (hits.size() == 1) return hits[0];
    std::vector<SceneObject*> order;
    CollectDrawOrder(order);
    // The last in draw order is on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (Collider2D* c : hits)
            if (c->Object() == *it) return c;
    // Reached when none of the hit objects appears in the draw order.
    return hits.back();
}

SceneObject* Engine::HitTest(Vec2 world) {
    Collider2D* c = HitTestCollider(world);
    return c ? c->Object() : nullptr;
}

void Engine::PointerDown(Vec2 world) {
    EngineState& e = EngineState::Get();
    Input::Down(world);
    Collider2D* c = HitTestCollider(world);
    // Stored before OnPress runs, so the hook already sees the new press. A press on empty space
    // clears both Refs.
    e.mPressedCollider = c;
    e.mPressed = c ? c->Object() : nullptr;
    e.mDraggedOff = false;
    if (c) Deliver(c->Object(), [](Component* k) { k->OnPress(); });
}

void Engine::PointerMove(Vec2 world) {
    EngineState& e = EngineState::Get();
    Input::Move(world);
    SceneObject* pressed = e.mPressed.Get();
    if (!pressed || e.mDraggedOff || !Input::PointerHeld()) return;
    Collider2D* c = e.mPressedCollider.Get();
    // A collider that was removed or is no longer live counts as left, even if the pointer has not
    // moved away.
    if (c && c->IsLive() && c->OverlapPoint(world)) return;
    e.mDraggedOff = true;
    Deliver(pressed, [](Component* k) { k->OnDragOff(); });
}

void Engine::PointerUp(Vec2 world) {
    EngineState& e = EngineState::Get();
    Input::Up(world);
    SceneObject* pressed = e.mPressed.Get();
    // Cleared before OnRelease, so the hook sees no press in progress. Deliver skips an inactive
    // object, so one hidden while held gets no OnRelease.
    e.mPressed.Reset();
    e.mPressedCollider.Reset();
    if (pressed && !pressed->IsDestroyed()) Deliver(pressed, [](Component* k) { k->OnRelease(); });
}

// ---------------------------------------------------------------- graph access

std::vector<Scene*> Engine::Scenes() {
    EngineState& e = EngineState::Get();
    return {e.mActive.get(), e.mPersistent.get()};
}

void Engine::CollectDrawOrder(std::vector<SceneObject*>& out) {
    out.clear();
    for (Scene* s : Scenes())
        for (auto& r : s->Roots()) CollectActive(r.get(), out);
    // The stable sort keeps hierarchy order among equals, so a child is drawn over its parent and
    // the persistent scene over the active one. A, B, C with orders 0, 5, 0 come out as A, C, B.
    std::stable_sort(out.begin(), out.end(),
                     [](SceneObject* a, SceneObject* b) { return a->Order() < b->Order(); });
}

// The active scene is searched first and wins when both scenes hold the same path.
SceneObject* Engine::FindObject(std::string_view path) {
    for (Scene* s : Scenes())
        if (SceneObject* o = s->Find(path)) return o;
    return nullptr;
}

Event<>& Engine::FrameEnded() { return EngineState::Get().mFrameEnded; }

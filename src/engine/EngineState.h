// Internal to the engine core: the state shared by its source files. Game code uses Engine.h.
#pragma once

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Body1D.h"
#include "engine/Collider2D.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"

struct TweenData;

struct SequenceState {
    enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

    SequenceId mId = 0;
    Component* mOwner = nullptr;
    Sequence::Handle mRoot;
    std::coroutine_handle<> mLeaf;  // the innermost nested sequence, where the wait is
    WaitKind mKind = WaitKind::None;
    double mTarget = 0;
    uint64_t mFrame = 0;
    std::function<bool()> mPredicate;
    bool mRunning = false;
    bool mStopRequested = false;
    bool mDead = false;
};

struct EngineState {
    static EngineState& Get();
    ~EngineState();

    std::unique_ptr<Scene> mActive;
    std::unique_ptr<Scene> mPersistent;

    // Every live component in creation order; a deleted one leaves a null until the end of the frame.
    std::vector<Component*> mComponents;
    // Beside each slot of mComponents, whether the frame loop must visit it: shown, and either not yet
    // past its first frame or with an OnFrame of its own. Only a shown component can be active and
    // enabled, a scene holds thousands of hidden ones and most shown ones have no per-frame work: the
    // frame loop reads these bytes instead of visiting every component.
    std::vector<uint8_t> mShownFlags;
    bool mComponentsHaveHoles = false;
    uint64_t mComponentAdditions = 0;
    std::vector<Collider2D*> mColliders;
    std::vector<Body1D*> mBodies;

    std::vector<std::unique_ptr<SequenceState>> mSequences;
    SequenceId mNextSequenceId = 0;
    std::vector<std::shared_ptr<TweenData>> mTweens;

    std::vector<Ref<SceneObject>> mPendingObjects;
    std::vector<Ref<Component>> mPendingComponents;

    struct Contact {
        Collider2D* a;
        Collider2D* b;
    };
    std::vector<Contact> mContacts;

    Ref<SceneObject> mPressed;
    Ref<Collider2D> mPressedCollider;
    bool mDraggedOff = false;

    bool mFocus = true;
    bool mInStep = false;
    bool mInTeardown = false;

    std::map<std::string, SceneBuilder> mBuilders;
    std::string mPendingScene;
    std::shared_ptr<SceneLoadOperation> mAsync;
    int mBackgroundLoadFrames = 2;

    Event<> mFrameEnded;

    // --- helpers shared by the engine's files ---
    void Register(Component* c);
    void Unregister(Component* c);
    void UpdateShown(Component* c);
    void SetShown(Component* c, bool shown);
    // The byte mShownFlags keeps for c.
    static uint8_t FrameFlag(const Component* c) { return c->mShown && (c->mFrameHook || !c->mStarted) ? 1 : 0; }
    // Index of the first shown slot at or after `from`, or `end` when there is none before it.
    size_t NextShown(size_t from, size_t end) const;
    void StopSequences(Component* owner);
    void StopSequence(SequenceState* s);
    void ResumeSequence(SequenceState* s);
    void EndContactsOf(Collider2D* c);
    void TeardownObject(SceneObject* o);
    void TeardownComponent(Component* c);
    void DeleteObject(SceneObject* o);
    void ProcessDestroys();
    void UnloadScene(Scene& s);
    void SwitchScene(const std::string& name);
};

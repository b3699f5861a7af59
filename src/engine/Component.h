// Base of every behaviour. Add with obj->AddComponent<T>(args...); the engine calls the hooks below.
//
// Hook order for one component:
//   OnCreate         when added (the object may be inactive)
//   OnShown          when it becomes active and enabled in the hierarchy (right after OnCreate if so)
//   OnFirstFrame     once, on the first frame it is active, before its first OnFrame
//   OnFrame(dt)      every frame while active and enabled, with the game delta time
//   OnHidden         when it stops being active and enabled (object hidden, component disabled, or
//                    before OnDestroy); hiding the object also stops its sequences
//   OnDestroy        once, at the end of the frame in which it or its object was destroyed, or when
//                    its scene unloads
// Event hooks: OnPress/OnRelease/OnDragOff (pointer on this object's collider), OnContactBegin/End
// (trigger overlap with another object), OnFocus (the app loses/regains focus), OnMessage.
// Components added during a frame get their first OnFrame on the next frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/Message.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class SceneObject;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // --- hooks (see order above) ---
    virtual void OnCreate() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame(float /*dt*/) {}
    // The pointer went down on this object's collider (topmost by drawing order).
    virtual void OnPress() {}
    // The pointer that pressed this object went up, wherever it is now.
    virtual void OnRelease() {}
    // The pointer that pressed this object moved off its collider while held (once per press).
    virtual void OnDragOff() {}
    virtual void OnContactBegin(SceneObject& /*other*/) {}
    virtual void OnContactEnd(SceneObject& /*other*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnDestroy() {}
    virtual void OnMessage(Message /*message*/) {}

    SceneObject* Object() const { return mObject; }
    SceneObject* gameObject() const { return mObject; }

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    // Destroyed itself, or its object was.
    bool IsDestroyed() const;
    // Removes only this component, at the end of the frame.
    void Destroy();

    // Starts a sequence owned by this component and runs it up to its first wait. On an object that
    // is not active the sequence is dropped (logged) and 0 is returned.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    int RunningSequenceCount() const;

    template <class T>
    T* GetComponent() const;

    std::weak_ptr<char> LifeToken() const { return mLifetime.Watch(); }

private:
    friend class SceneObject;
    friend class Engine;
    friend struct EngineState;

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mShown = false;     // OnShown delivered, OnHidden not yet
    bool mStarted = false;   // OnFirstFrame delivered
    // The class has an OnFrame of its own. Most components (pictures, texts, colliders) have none: once
    // their first frame is past, the frame loop need not visit them at all.
    bool mFrameHook = true;
    bool mDestroyed = false;
    bool mDestroyHooksRun = false;
    size_t mRegistryIndex = 0;  // slot in the engine's creation-order list
    Lifetime mLifetime;
};

#include "engine/SceneObject.h"

template <class T>
T* Component::GetComponent() const {
    return mObject ? mObject->template GetComponent<T>() : nullptr;
}

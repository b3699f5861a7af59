// One-instance components: derive as class GameManager : public Singleton<GameManager>.
//
//   if (auto* gm = GameManager::Instance()) gm->FOrderServed(...);
//
// Instance(): the registered live instance; if there is none (or it was destroyed), the first live
// component of type T in the loaded scenes (inactive objects included), which is then registered;
// otherwise null. On creation a component registers itself if no live instance exists, else it
// destroys itself as a duplicate (IsDestroyed() is then true in the derived OnCreate, which must call
// Singleton<T>::OnCreate() first).
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class Component;
// Looks through every loaded scene; internal to Singleton.
// With `addedAfter` (a count of additions), only the components added since then: the ones before it
// were searched already, and a component never becomes a match later.
Component* FindLiveComponent(bool (*matches)(Component*), uint64_t addedAfter = ~uint64_t(0));
// Counts components ever added; a failed search stays valid until it changes.
uint64_t ComponentAdditions();

template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (T* t = sInstance.Get(); t && !t->IsDestroyed()) return t;
        // Menu code asks for the level's manager every frame: do not rescan for a miss.
        if (sMissAt == ComponentAdditions()) return nullptr;
        sInstance = static_cast<T*>(FindLiveComponent(
            [](Component* c) { return ComponentCast<T>(c) != nullptr; }, sMissAt));
        T* found = sInstance.Get();
        sMissAt = found ? ~uint64_t(0) : ComponentAdditions();
        return found;
    }

    // True for the registered instance even once it is destroyed, so its OnDestroy can tell that it was
    // the one (Instance() no longer returns it by then).
    static bool IsRegistered(const T* t) { return t && sInstance.Get() == t; }

    void OnCreate() override {
        T* registered = sInstance.Get();
        if (registered && !registered->IsDestroyed() && registered != this) {
            Destroy();
            return;
        }
        sInstance = static_cast<T*>(this);
    }

private:
    inline static Ref<T> sInstance;
    inline static uint64_t sMissAt = ~uint64_t(0);
};

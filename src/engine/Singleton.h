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

#include "engine/Component.h"
#include "engine/Ref.h"

class Component;
// Looks through every loaded scene; internal to Singleton.
Component* FindLiveComponent(bool (*matches)(Component*));

template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (T* t = sInstance.Get(); t && !t->IsDestroyed()) return t;
        sInstance = static_cast<T*>(FindLiveComponent(
            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
        return sInstance.Get();
    }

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
};

// A weak reference to a scene object or component: Get() is null once the target has been deleted
// (at the end of the frame it was destroyed in, or when its scene unloaded). Use it to keep a pointer
// across frames.
//
//   Ref<SceneObject> mPlate = plate;
//   if (SceneObject* p = mPlate.Get()) ...
//
// A target whose Destroy() has been called but which is not deleted yet is still returned; check
// IsDestroyed() where that matters. Alive() is the "live" test: present and not destroyed.
#pragma once

#include <memory>

// Held by every SceneObject and Component; the Refs watch it.
class Lifetime {
public:
    Lifetime() : mToken(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> Watch() const { return mToken; }

private:
    std::shared_ptr<char> mToken;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : mTarget(target) {
        if (target) mToken = target->LifeToken();
    }

    T* Get() const { return mTarget && !mToken.expired() ? mTarget : nullptr; }
    bool Alive() const {
        T* t = Get();
        return t && !t->IsDestroyed();
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* mTarget = nullptr;
    std::weak_ptr<char> mToken;
};

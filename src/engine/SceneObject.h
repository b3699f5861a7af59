// A node of the scene graph: name, tag, active flag, local transform, parent/children, drawing order
// and components. Objects are owned by their parent (roots by their scene).
//
//   SceneObject* plate = SceneObject::Create("Plate", counter);   // under counter, local (0,0)
//   plate->SetLocalPosition({1.5f, 0});
//   auto* s = plate->AddComponent<DishServeController>(args...);
//   plate->Find("Slots/Slot1");                                  // path of child names
//   plate->Destroy();                                            // deleted at end of frame
//
// Transform: rotation in degrees (counter-clockwise), world = parent world ∘ (translate, rotate,
// scale). Drawing order: objects sort by Order() (higher on top); ties keep hierarchy order
// (parents before children, siblings by index, the active scene before the persistent one).
// Hit testing uses the same order (Engine::CollectDrawOrder).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Message.h"
#include "engine/Ref.h"

class Component;
class Scene;

struct Transform2D {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees
};

class SceneObject {
public:
    // New object under parent (local transform identity), or a root of the scene being built / the
    // active scene when parent is null.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int Order() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }

    // Shows or hides this object; its children follow (ActiveInHierarchy).
    void SetActive(bool active);
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy && !mDestroyed; }
    bool IsDestroyed() const { return mDestroyed; }

    Vec2 LocalPosition() const { return mLocal.position; }
    void SetLocalPosition(Vec2 p) { mLocal.position = p; }
    Vec2 LocalScale() const { return mLocal.scale; }
    void SetLocalScale(Vec2 s) { mLocal.scale = s; }
    void SetLocalScale(float s) { mLocal.scale = {s, s}; }
    float LocalRotation() const { return mLocal.rotation; }
    void SetLocalRotation(float degrees) { mLocal.rotation = degrees; }
    const Transform2D& LocalTransform() const { return mLocal; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // World scale (product of the scales up the chain).
    Vec2 LossyScale() const;
    Transform2D WorldTransform() const;
    // Points of this object's own space, where its children stand (mirrored with them, below).
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // A row or grid that reads in the language's direction: while sMirrorLayout is on (a right-to-left
    // language), the children of this object stand mirrored about its vertical centre line, x -> -x,
    // in drawing, hit tests and world positions alike. Their own content is not turned round: a text
    // stays readable, a picture faces as before. Local positions keep the left-to-right layout, so
    // code that lays out or animates the children needs no second version.
    void SetMirrorsChildren(bool on) { mMirrorsChildren = on; }
    bool MirrorsChildren() const { return mMirrorsChildren; }
    static inline bool sMirrorLayout = false;

    SceneObject* Parent() const { return mParent; }
    // Moves this object under parent (null: a root of its scene). With worldPositionStays the world
    // position, rotation and scale are kept, otherwise the local ones. Refused (logged) if parent is
    // this object or one of its descendants.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return mChildren; }
    size_t ChildCount() const { return mChildren.size(); }
    SceneObject* Child(size_t i) const { return i < mChildren.size() ? mChildren[i].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Scene* OwnerScene() const;

    // "a/b/c": child a, its child b, its child c (first match by name, inactive ones included).
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then descendants depth-first; inactive ones only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // Destroys this object and its children at the end of the frame. From now on they get no hooks,
    // their sequences are stopped, and hit tests and contacts ignore them.
    void Destroy();

    // Calls OnMessage(message) on every component of this object that is not destroyed.
    void SendMessage(Message message);

    std::weak_ptr<char> LifeToken() const { return mLifetime.Watch(); }

private:
    friend class Engine;
    friend struct EngineState;
    friend class Scene;
    friend class Component;
    friend class SceneManager;

    explicit SceneObject(std::string name) : mName(std::move(name)) {}
    Component* Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    template <class T>
    static void CollectInChildren(const SceneObject& o, bool includeInactive, std::vector<T*>& out,
                                  bool firstOnly);

    std::string mName;
    std::string mTag = "Untagged";
    int mOrder = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyed = false;
    bool mMirrorsChildren = false;
    Transform2D mLocal;
    SceneObject* mParent = nullptr;
    Scene* mScene = nullptr;  // for roots and (by propagation) everything below
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Lifetime mLifetime;
};

#include "engine/Component.h"

// dynamic_cast<T*>(c), quicker when the answer is no, which is what most component lookups hear: a
// failed dynamic_cast walks the class tree comparing type names. Whether a class is a T depends on the
// class alone, so each T remembers the answer per class, found by the class's type_info.
template <class T, class C>
T* ComponentCast(C* c) {
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*c);
    for (const auto& [k, isT] : known)
        if (k == type) return isT ? dynamic_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    known.emplace_back(type, t != nullptr);
    return t;
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // Name lookup finds the class that last declared OnFrame: Component itself means the empty hook.
    raw->mFrameHook = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)(float)>;
    Attach(std::move(c));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : mComponents)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : mComponents)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::CollectInChildren(const SceneObject& o, bool includeInactive, std::vector<T*>& out,
                                    bool firstOnly) {
    if (o.mDestroyed || (!includeInactive && !o.ActiveInHierarchy())) return;
    for (auto& c : o.mComponents) {
        if (c->IsDestroyed()) continue;
        if (auto* t = ComponentCast<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& ch : o.mChildren) {
        CollectInChildren(*ch, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(*this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(*this, includeInactive, out, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->mParent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

/*
 * Keeps the scene tree consistent: who owns each node, which nodes are shown, which are doomed,
 * and where they stand. A placed node sits in one owning list, its parent's mChildren or a scene's
 * mRoots, and changes lists by moving its unique_ptr. World transforms are worked out on demand by
 * climbing the parents, whereas the active flag is cached in each node and pushed downwards on
 * change. Destruction marks a subtree at once and queues its top node for later deletion.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/Log.h"

namespace {
// A scale of 0 has no inverse; answering 0 keeps infinities and NaN out of stored local
// transforms.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    if (parent) {
        raw->mParent = parent;
        raw->mActiveInHierarchy = parent->mActiveInHierarchy;
        // The new child inherits the mark without being queued, because its parent owns it and
        // deletes it.
        if (parent->mDestroyed) raw->mDestroyed = true;
        parent->mChildren.push_back(std::move(obj));
    } else {
        EngineState& e = EngineState::Get();
        // Only roots store their scene; below them mScene stays null and OwnerScene climbs to the
        // root.
        raw->mScene = e.mActive.get();
        e.mActive->mRoots.push_back(std::move(obj));
    }
    return raw;
}

SceneObject::~SceneObject() {
    // Children first, then components, so a component never outlives the object it points to.
    mChildren.clear();
    mComponents.clear();
}

Component* SceneObject::Attach(std::unique_ptr<Component> c) {
    EngineState& e = EngineState::Get();
    Component* raw = c.get();
    raw->mObject = this;
    mComponents.push_back(std::move(c));
    // The component is linked and stored before OnCreate, so the hook can already use its object.
    // The raw pointer stays good even if OnCreate adds components and the vector reallocates.
    e.Register(raw);
    raw->OnCreate();
    if (!raw->IsDestroyed()) e.UpdateShown(raw);
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = parentActive && mActiveSelf;
    // An unchanged state ends the walk here: a child with mActiveSelf false stays false when its
    // parent is shown, so nothing below it needs a visit.
    if (now == mActiveInHierarchy) return;
    mActiveInHierarchy = now;
    EngineState& e = EngineState::Get();
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (!now) e.StopSequences(c);
        e.UpdateShown(c);
        if (mActiveInHierarchy != now) return;  // a hook flipped us back; that call finished the walk
    }
    for (size_t i = 0; i < mChildren.size(); ++i) {
        mChildren[i]->RefreshActive(mActiveInHierarchy);
        if (mActiveInHierarchy != now) return;
    }
}

Transform2D SceneObject::WorldTransform() const {
    if (!mParent) return mLocal;
    Transform2D p = mParent->WorldTransform();
    Transform2D w;
    Vec2 at = mLocal.position;
    if (sMirrorLayout && mParent->mMirrorsChildren) at.x = -at.x;
    // Scale, then rotate, then translate. With a parent at (10,0), scale 2 and rotation 90, local
    // (1,0) becomes (2,0), then (0,2), then world (10,2); mirrored, it ends at (10,-2).
    w.position = p.position + at.Scaled(p.scale).Rotated(p.rotation);
    w.rotation = p.rotation + mLocal.rotation;
    w.scale = p.scale.Scaled(mLocal.scale);
    return w;
}

Vec2 SceneObject::Position() const { return WorldTransform().position; }
float SceneObject::Rotation() const { return WorldTransform().rotation; }
Vec2 SceneObject::LossyScale() const { return WorldTransform().scale; }

void SceneObject::SetPosition(Vec2 world) {
    mLocal.position = mParent ? mParent->InverseTransformPoint(world) : world;
}

void SceneObject::SetRotation(float worldDegrees) {
    mLocal.rotation = mParent ? worldDegrees - mParent->Rotation() : worldDegrees;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const {
    Transform2D w = WorldTransform();
    if (sMirrorLayout && mMirrorsChildren) local.x = -local.x;
    return w.position + local.Scaled(w.scale).Rotated(w.rotation);
}

// Undoes TransformPoint in reverse order, with mirroring last. For an object at (10,0), scale 2
// and rotation 90, world (10,2) gives (0,2), then (2,0), then (1,0).
Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
    Transform2D w = WorldTransform();
    Vec2 v = (world - w.position).Rotated(-w.rotation);
    const Vec2 local{SafeDiv(v.x, w.scale.x), SafeDiv(v.y, w.scale.y)};
    return sMirrorLayout && mMirrorsChildren ? Vec2{-local.x, local.y} : local;
}

Scene* SceneObject::OwnerScene() const {
    const SceneObject* o = this;
    while (o->mParent) o = o->mParent;
    return o->mScene;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == mParent && (parent || mScene)) return;
    // A cycle would make nodes own each other and the climbs to the root endless.
    for (SceneObject* p = parent; p; p = p->mParent) {
        if (p == this) {
            Log::Error("SetParent: '%s' cannot go under itself or its own child", mName.c_str());
            return;
        }
    }
    if (mDestroyed) return;
    // Both values come from the old parent chain, so they must be read before mParent changes.
    Transform2D world = WorldTransform();
    Scene* scene = OwnerScene();

    auto& from = mParent ? mParent->mChildren : scene->mRoots;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& u) { return u.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken out first; erasing a slot that still held the pointer would delete this
    // object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    if (parent) {
        mParent = parent;
        mScene = nullptr;
        parent->mChildren.push_back(std::move(self));
    } else {
        mParent = nullptr;
        mScene = scene;
        scene->mRoots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        Vec2 ps = mParent ? mParent->LossyScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 is stored as 0.5.
        mLocal.scale = {SafeDiv(world.scale.x, ps.x), SafeDiv(world.scale.y, ps.y)};
    }
    if (mParent && mParent->mDestroyed) MarkDestroyed();
    RefreshActive(mParent ? mParent->mActiveInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
    const auto& list = mParent ? mParent->mChildren : OwnerScene()->mRoots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = mParent ? mParent->mChildren : OwnerScene()->mRoots;
    int cur = SiblingIndex();
    if (cur < 0) return;
    int last = int(list.size()) - 1;
    // Clamping lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, last);
    if (index == cur) return;
    auto self = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    // The index counts positions after the removal: moving A to 2 in A,B,C,D leaves B,C,D, then
    // gives B,C,A,D.
    list.insert(list.begin() + index, std::move(self));
}

// Takes the first live match at each level and never backtracks, so a second child of the same
// name is not tried. An empty path gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : cur->mChildren) {
            if (!c->mDestroyed && c->mName == head) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

void SceneObject::MarkDestroyed() {
    // Create and SetParent pass the mark to whatever goes under a destroyed node, so stopping here
    // misses no descendant.
    if (mDestroyed) return;
    mDestroyed = true;
    EngineState& e = EngineState::Get();
    for (auto& c : mComponents) e.StopSequences(c.get());
    for (auto& ch : mChildren) ch->MarkDestroyed();
}

void SceneObject::Destroy() {
    if (mDestroyed) return;
    MarkDestroyed();
    EngineState::Get().mPendingObjects.emplace_back(this);
}

void SceneObject::SendMessage(Message message) {
    // The size is reread each turn, so components added by a handler also get the message.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (!c->IsDestroyed()) c->OnMessage(message);
    }
}

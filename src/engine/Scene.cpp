/*
 * Resolves a slash-separated path: the first part picks a root, and that root's own Find takes the
 * rest.
 */
#include "engine/Scene.h"

#include "engine/SceneObject.h"

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : mRoots) {
        if (r->IsDestroyed() || r->Name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        // A failed search goes on to later roots of the same name.
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A loaded scene: a name and its root objects. The engine keeps the active scene and the persistent
// one that holds objects kept across loads (SceneManager::DontDestroyOnLoad).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

class Scene {
public:
    explicit Scene(std::string name) : mName(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return mName; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return mRoots; }
    // "root/child/...": the first root with that name, then children by name.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Engine;
    friend struct EngineState;
    friend class SceneManager;
    std::string mName;
    std::vector<std::unique_ptr<SceneObject>> mRoots;
};

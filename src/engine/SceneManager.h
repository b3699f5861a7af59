// Scenes by name. A builder assembles a scene's objects when it is activated.
//
//   SceneManager::Register("GameMenu", [](Scene& s) { BuildMenu(s); });
//   SceneManager::Load("GameMain");                      // switches at the end of this frame
//   auto op = SceneManager::LoadAsync("GameMenu");       // background load
//   op->AllowSceneActivation(false);                      // hold the switch
//   ... op->Progress() rises to exactly 0.9 and stays while held ...
//   op->AllowSceneActivation(true);                       // switches at the end of that frame
//   SceneManager::DontDestroyOnLoad(obj);                 // obj (a root, or its root) survives loads
//
// A switch destroys every object of the old scene (OnHidden, OnDestroy), then runs the new scene's
// builder; objects created by the builder belong to the new scene. Load cancels a background load
// that has not switched yet (its operation ends Failed). The background load takes
// SetBackgroundLoadFrames() frames (default 2) to reach 0.9.
#pragma once

#include <functional>
#include <memory>
#include <string>

class Scene;
class SceneObject;

using SceneBuilder = std::function<void(Scene&)>;

class SceneLoadOperation {
public:
    float Progress() const { return mProgress; }
    bool IsDone() const { return mDone; }
    bool Failed() const { return mFailed; }
    void AllowSceneActivation(bool allow) { mAllow = allow; }
    bool SceneActivationAllowed() const { return mAllow; }
    const std::string& SceneName() const { return mName; }

private:
    friend class SceneManager;
    friend class Engine;
    friend struct EngineState;
    std::string mName;
    float mProgress = 0.0f;
    int mFramesLoaded = 0;
    bool mAllow = true;
    bool mDone = false;
    bool mFailed = false;
};

class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    // Unknown names are logged and ignored.
    static void Load(std::string name);
    // Unknown names are logged; the operation is then done and Failed().
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string name);
    static const std::string& ActiveSceneName();
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static void DontDestroyOnLoad(SceneObject* obj);
    static void SetBackgroundLoadFrames(int frames);
};

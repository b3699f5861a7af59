/*
 * Records scene requests in EngineState: builders by name, a direct load as mPendingScene, a
 * background load as mAsync. Nothing here runs a builder or switches scenes. One background
 * operation is held at a time, and a newer request ends the older one as done and failed.
 * DontDestroyOnLoad is different: it moves a root between two scenes' lists at once.
 */
#include "engine/SceneManager.h"

#include "engine/EngineState.h"
#include "engine/Log.h"

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    EngineState::Get().mBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return EngineState::Get().mBuilders.count(name) > 0;
}

void SceneManager::Load(std::string name) {
    EngineState& e = EngineState::Get();
    if (!IsRegistered(name)) {
        Log::Error("SceneManager::Load: scene '%s' is not registered", name.c_str());
        return;
    }
    if (e.mAsync) {
        // One switch at a time: a direct load wins over a background one still in progress.
        Log::Error("SceneManager::Load: '%s' cancels the pending load of '%s'", name.c_str(),
                   e.mAsync->mName.c_str());
        // The caller may still hold this operation, so its flags are set before our reference
        // goes; otherwise a loop polling IsDone() would not end.
        e.mAsync->mDone = true;
        e.mAsync->mFailed = true;
        e.mAsync.reset();
    }
    e.mPendingScene = std::move(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string name) {
    EngineState& e = EngineState::Get();
    auto op = std::make_shared<SceneLoadOperation>();
    op->mName = name;
    if (!IsRegistered(name)) {
        Log::Error("SceneManager::LoadAsync: scene '%s' is not registered", name.c_str());
        op->mDone = true;
        op->mFailed = true;
        return op;
    }
    if (e.mAsync) {
        Log::Error("SceneManager::LoadAsync: '%s' replaces the pending load of '%s'", name.c_str(),
                   e.mAsync->mName.c_str());
        e.mAsync->mDone = true;
        e.mAsync->mFailed = true;
    }
    e.mAsync = op;
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return EngineState::Get().mActive->Name(); }
Scene* SceneManager::ActiveScene() { return EngineState::Get().mActive.get(); }
Scene* SceneManager::PersistentScene() { return EngineState::Get().mPersistent.get(); }

void SceneManager::DontDestroyOnLoad(SceneObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    while (obj->Parent()) obj = obj->Parent();
    // Only roots carry mScene and sit in a scene's list, so passing a grandchild moves its whole
    // tree.
    Scene* from = obj->OwnerScene();
    Scene* to = PersistentScene();
    if (from == to) return;
    auto& roots = from->mRoots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != obj) continue;
        // Ownership is taken out before erase, which would otherwise delete the object.
        std::unique_ptr<SceneObject> keep = std::move(*it);
        roots.erase(it);
        keep->mScene = to;
        to->mRoots.push_back(std::move(keep));
        return;
    }
}

void SceneManager::SetBackgroundLoadFrames(int frames) {
    EngineState::Get().mBackgroundLoadFrames = frames > 0 ? frames : 1;
}

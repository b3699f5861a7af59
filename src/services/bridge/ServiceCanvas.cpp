/*
 * Finds the shared canvas by its object name, or builds it on first use, so no pointer is kept
 * here that could go stale; pages are then lifted by kOrder.
 */
#include "services/bridge/ServiceCanvas.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/widgets/PageBuilder.h"

namespace ServiceCanvas {

SceneObject* Get() {
    if (SceneObject* c = Engine::FindObject("ServiceCanvas")) return c;
    SceneObject* canvas = SceneObject::Create("ServiceCanvas");
    canvas->AddComponent<Canvas>();
    SceneManager::DontDestroyOnLoad(canvas);
    return canvas;
}

void Raise(SceneObject* page) { PageBuilder::ShiftOrder(page, kOrder); }

}  // namespace ServiceCanvas

// The canvas of the service layer's own pages (dialogs, loading, house ads), kept for the whole run and
// drawn over every page of every scene, under the toasts.
#pragma once

class SceneObject;

namespace ServiceCanvas {
inline constexpr int kOrder = 900;
SceneObject* Get();
// Lifts a page built on the canvas above the scene's own pages.
void Raise(SceneObject* page);
}  // namespace ServiceCanvas

// Copies of authored templates for the pools (effects, touch markers, pay flights).
//
// The engine has no generic object cloning: what a template is made of (pictures, components, child
// icons) is known only to whoever built it. So a pool entry carries the builder's own factory, which
// makes one more object like the template under the given parent. Without a factory the pool still
// grows with a bare look-alike (name, tag, order, local transform) so play goes on, and says so in the log.
#pragma once

#include <functional>

class SceneObject;

using ObjectFactory = std::function<SceneObject*(SceneObject* parent)>;

// A new object like `templ` under `parent`: from `factory` when there is one, else a bare look-alike.
// Returns null only when there is no template at all.
SceneObject* MakeCopyOfTemplate(SceneObject* templ, SceneObject* parent, const ObjectFactory& factory);

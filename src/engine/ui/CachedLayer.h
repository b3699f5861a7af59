#pragma once
#include "engine/Component.h"
#include "engine/render/LayerPicture.h"

/// Marks an object on a canvas whose whole subtree is drawn as one layer (RenderDevice::BeginLayer):
/// on compositor frames a picture of it is kept while its drawing stays the same, and moving the
/// object's parent only moves the picture (the parent's position is what stands on whole frame pixels;
/// the layer's own offset in it is kept to the fraction). Moving the object itself in its parent, or
/// anything in it, is a change of the drawing. Meant for still groups (the level map's backdrops). The
/// subtree is drawn at the layer object's place in the drawing order, so its parts take no drawing
/// orders of their own; a layer inside a layer is part of the outer one.
class CachedLayer : public Component {
public:
    LayerPicture mPicture;
    void OnHidden() override { mPicture.Drop(); }  // a hidden layer keeps no memory
};

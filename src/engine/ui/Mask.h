#pragma once
#include "engine/Component.h"

/// Clips the drawing (and the pointer) of everything below this object to the rectangle of the
/// object's UI element.
class Mask : public Component {
public:
    /// When false the masking element's own picture is hidden; only the clipping remains.
    bool mShowGraphic = true;
};

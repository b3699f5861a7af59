// An authored Bezier path: four control points. It plays no part in a running game; the authoring view
// draws it (a dot every 0.05 of the curve parameter and the handles p0-p1 and p2-p3) so designers can
// see where an icon will fly.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class SceneObject;

class BezierRoute : public Component {
public:
    std::array<SceneObject*, 4> mControlPoints{};
    Vec2 mGizmosPosition;

    static constexpr float kGizmoStep = 0.05f;
    static constexpr float kGizmoRadius = 0.25f;

    // Where the authoring view puts its dots; empty while a control point is missing.
    std::vector<Vec2> FGizmoPoints();
};

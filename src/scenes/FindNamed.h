// The first object of a name under a page, depth first: the players that drive pages through the
// pointer look buttons up this way, since page layouts nest them differently.
#pragma once

#include <string_view>

#include "engine/SceneObject.h"

inline SceneObject* FindNamed(SceneObject* root, std::string_view name, bool activeOnly) {
    if (!root) return nullptr;
    if (root->Name() == name && (!activeOnly || root->ActiveInHierarchy())) return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (SceneObject* hit = FindNamed(root->Child(i), name, activeOnly)) return hit;
    return nullptr;
}

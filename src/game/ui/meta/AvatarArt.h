// The profile's pictures: twelve avatars (faces from the emoji set) and six frames (rings in rising
// finishes, each with its own emblem). Shared by the profile page and the menu bar's badge.
#pragma once

#include <string>

#include "engine/Math.h"

class Image;
class SceneObject;

namespace AvatarArt {

const std::string& AvatarGlyph(int index);
Color FrameColour(int index);
const std::string& FrameEmblem(int index);  // empty for the plain first frame

// A framed avatar: a disc, the frame's ring and emblem, and the face. Pieces returned for restyling.
struct Portrait {
    SceneObject* mRoot = nullptr;
    Image* mRing = nullptr;
    Image* mFace = nullptr;
    Image* mEmblem = nullptr;
};
Portrait Build(SceneObject* parent, const char* name, Vec2 pos, float diameter);
void Set(const Portrait& p, int avatar, int frame);

}  // namespace AvatarArt

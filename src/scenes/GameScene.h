// The level scene "GameMain": the camera, the Burger room built from content/rooms.json, the
// customers, the pooled effects and pay flights, and the level session that plays in them.
//
//   std::string error;
//   if (!RegisterGameScene(contentDir, error)) { fprintf(stderr, "%s\n", error.c_str()); exit(1); }
//
// Registration reads and checks the room file once, so a broken file stops the game at start with one
// line naming the file, the entry and the field, instead of failing when a level opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/RoomLayout.h"

#include "engine/Ref.h"

class Scene;
class SceneObject;
class UIManagerMain;

// With checkLevels false the levels are not checked against the rooms yet (they are still being read):
// CheckLevelsInRooms does it once they are in.
bool RegisterGameScene(const std::string& contentDir, std::string& error, bool checkLevels = true);
// Levels that ask a room for what it cannot make: false with the first such problem in `error`.
bool CheckLevelsInRooms(std::string& error);

namespace GameScene {
// The rooms registration read (empty before).
const std::vector<RoomLayout>& Rooms();
// Creates the save's owner, kept across loads, unless an earlier scene did.
void EnsureSaveHandler();
// Builds the scene's objects (what the registered builder runs); public for tests and benchmarks.
void Build(Scene& scene);
// Pages of the level scene built elsewhere (pause, offers): each builder may fill its slots of `pages`
// (indexed by PagesMain) on the scene's canvas before the screen manager takes them.
using PageBuilder = std::function<void(SceneObject* canvas, UIManagerMain* manager, std::vector<Ref<SceneObject>>& pages)>;
void AddPageBuilder(PageBuilder builder);
}  // namespace GameScene

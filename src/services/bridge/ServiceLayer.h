// Builds the run-long objects of the service layer in the first scene (configuration, bridge, main
// thread queue, flags, ads, connectivity, reminders) and connects the game's hooks to them.
//
//   ServiceLayer::Create(contentDir, "Loading", "Start");   // the first scene's builder
#pragma once

#include <string>

namespace ServiceLayer {
// nextScene: loaded when the start-up sequence ends; firstScene: the scene this runs in.
void Create(const std::string& contentDir, const std::string& nextScene, const std::string& firstScene);
// Points the result pages' and the level's reports at PluginManager (idempotent).
void ConnectGameHooks();
}  // namespace ServiceLayer

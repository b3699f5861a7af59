// The menu scene "GameMenu": the title page, the level map of six restaurants with its HUD, and the
// pages that open over it (target page, kitchen upgrades, energy, lockers), assembled from
// content/map.json.
//
//   std::string error;
//   if (!RegisterMenuScene(contentDir, error)) { fprintf(stderr, "%s\n", error.c_str()); exit(1); }
#pragma once

#include <string>

#include "scenes/MapLayout.h"

class Scene;

bool RegisterMenuScene(const std::string& contentDir, std::string& error);

namespace MenuScene {
const MapLayout& Layout();
void Build(Scene& scene);
}  // namespace MenuScene

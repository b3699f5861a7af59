// The authored level map as content/map.json gives it: six environments laid end to end, one per
// restaurant, each with its colours, landmark, props, the level nodes of its levels along the path, the
// kitchen-upgrade button, the locker that opens the next restaurant and the items its upgrade page offers.
// Nothing here touches the scene, so the file can be checked on its own.
//
//   MapLayout map;
//   std::string error;
//   if (!LoadMapLayout(path, map, error)) { fprintf(stderr, "%s\n", error.c_str()); ... }
//
// Positions are world units local to their environment (19.2 x 10.8, origin at its centre, y up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/Enums.h"
#include "game/ui/menu/UpgradeDishEntry.h"

struct MapProp {
    std::string mGlyph;
    Vec2 mPos;
    float mSize = 1;
};


struct MapEnvironment {
    Restaurant mRestaurant = Restaurant::Burger;
    Color mSkyTop, mSkyBottom, mGroundTop, mGroundBottom, mPath, mAccent;
    std::string mSign;  // the restaurant's emblem on its landmark and locker
    Vec2 mLandmark;
    std::vector<MapProp> mProps;
    std::vector<Vec2> mNodes;  // its levels in play order
    Vec2 mUpgradeButton;
    std::optional<Vec2> mLocker;  // every environment but the last
    std::vector<UpgradeDishEntry> mUpgradeDishes;
};

struct MapLayout {
    float mLength = 19.2f;
    std::vector<MapEnvironment> mEnvironments;  // in Restaurant order
    // Map x of a node (environment r at r * mLength), and its y.
    Vec2 NodePosition(int levelNo) const;
    // The environment that holds the upgrade card of an item, or null.
    const UpgradeDishEntry* FindUpgradeDish(TableDishes item) const;
};

// Reads and checks the file: six environments in restaurant order with 15/25/40/40/40/40 nodes inside
// their environment, a locker on all but the last, upgrade items of their own restaurant, none twice,
// unlock levels inside the restaurant's range. On failure returns false with one line naming the
// file, the entry and the field.
bool LoadMapLayout(const std::string& path, MapLayout& out, std::string& error);
bool ParseMapLayout(const std::string& text, const std::string& file, MapLayout& out, std::string& error);

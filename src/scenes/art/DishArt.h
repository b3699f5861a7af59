// The dish pictures a plate fills and an order bubble shows, by the picture-set name a room gives
// (`mDish` of a plate, `mArt` of an order picture). Each picture has one part per item it can hold,
// so a plate shows exactly what was put on it and an order shows exactly what was asked for.
//
//   LayeredPicture p = DishArt::Plate("Steak", foodGroup, Layer::kFood);
//   p.mLayers[TableDishes::BBQRice]   // the rice (hidden until placed)
//   DishArt::Attach(p);               // the restacking component its assembly needs
#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "scenes/art/FoodArt.h"

class SceneObject;

namespace DishArt {
bool Known(const std::string& art);
// The items the picture has a part for.
std::vector<TableDishes> Parts(const std::string& art);
// The picture on a plate, at the plate's size; every part starts shown.
LayeredPicture Plate(const std::string& art, SceneObject* parent, int order);
// The picture in an order bubble cell; parts the picture draws as one whole map to that whole.
LayeredPicture Order(const std::string& art, SceneObject* parent, int order);
// Adds the component that restacks the picture as items go in (none for fixed parts) to `on`, the
// object that receives the stuffing messages (a plate's food group), or to the picture's root.
void Attach(const LayeredPicture& picture, SceneObject* on = nullptr);
}  // namespace DishArt

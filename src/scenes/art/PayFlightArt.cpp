/*
 * Builds a pay flight: one controller, and five icons that each get a four-point route of their
 * own to follow to the shared collector.
 */
#include "scenes/art/PayFlightArt.h"

#include "engine/SceneObject.h"
#include "game/level/stations/BezierFollow.h"
#include "game/level/stations/PayAddingController.h"
#include "scenes/art/ArtKit.h"

namespace PayFlightArt {

SceneObject* Make(TargetType type, SceneObject* parent, SceneObject* collector) {
    // Indexed by the value of TargetType, so the glyphs must stay in the enum's order.
    static const char* kGlyphs[] = {"🪙", "❤️", "🍽️"};
    SceneObject* flight = SceneObject::Create("PayFlight", parent);
    flight->SetOrder(Layer::kFlying + 5);
    auto* pay = flight->AddComponent<PayAddingController>();
    pay->mTargetType = type;
    // Every kind lands on the one counter the HUD shows for this level's target.
    pay->mTargetCollector = {collector, collector, collector};
    for (int i = 0; i < 5; ++i) {
        RewardAdding r;
        r.mName = "Icon" + std::to_string(i);
        // The icon starts at (2000, 2000), far out of view, until something moves it.
        r.mItem = ArtKit::AddEmoji(flight, "Icon", kGlyphs[static_cast<int>(type)], 0.55f, {2000, 2000}, Layer::kFlying + 5);
        SceneObject* route = SceneObject::Create("Route", flight);
        r.mPoint1 = SceneObject::Create("P1", route);
        r.mPoint2 = SceneObject::Create("P2", route);
        r.mPoint3 = SceneObject::Create("P3", route);
        r.mPoint4 = SceneObject::Create("P4", route);
        // The follower gets the route object, whose children are the same four points the
        // controller holds, in order P1 to P4.
        r.mItem->AddComponent<BezierFollow>()->mRoutes = {route};
        pay->mRewardAdding.push_back(r);
    }
    return flight;
}

}  // namespace PayFlightArt

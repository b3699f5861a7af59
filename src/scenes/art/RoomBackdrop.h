// The room's fixed scenery painted once into a picture the size of the frame: the striped wall with
// its awning and windows behind the customers, and, as a second picture drawn in front of them, the
// wooden counter and the kitchen table. Painting it once keeps a frame to two large copies however
// much detail the scenery has.
#pragma once

#include <string>

#include "engine/Math.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "engine/render/ShapeRaster.h"

// A room's look, named by the room's `mTheme`: the colours and patterns of its wall, awning, counter
// and table. The painter draws every room with one procedure; the theme says what to draw.
struct RoomTheme {
    enum class Wall { Stripes, Planks };
    std::string mName;
    Wall mWall = Wall::Stripes;
    Color mWallBase, mWallStripe, mWallStripeLow;  // stripes, or the lighter and darker planks
    Color mWainscot, mWainscotDark;
    Color mAwning, mAwningDark, mAwningAlt, mAwningAltDark;  // alternating scallops
    bool mWindows = true;                     // two windows; a fence yard has sky above it instead
    Color mSky, mSkyLow;
    bool mLights = false;                     // a string of party lights under the awning
    Color mCounter, mCounterDark, mCounterEdge, mGrain;
    Color mTileLight, mTileLightLow, mTileDark, mTileDarkLow, mGrout;

    // The theme of that name; null for a name the kit does not have.
    static const RoomTheme* Find(const std::string& name);
    static bool Known(const std::string& name) { return Find(name) != nullptr; }
};

class RoomBackdrop : public Renderable {
public:
    enum class Part { Wall, Counter };
    RoomBackdrop(Part part, std::string theme) : mPart(part), mTheme(std::move(theme)) {}
    ~RoomBackdrop() override;

    Part mPart;
    std::string mTheme;
    void Draw(RenderContext& ctx) override;

    // The painted picture (frame pixels) and where its top edge lies in the frame.
    static PixelBuffer Paint(Part part, int& topY, const std::string& theme = "Burger");

private:
    RenderDevice* mDevice = nullptr;
    TextureRegion mPicture;       // the whole painted picture, owned through the device
    uint64_t mDeviceOpening = 0;  // the device's opening that made it
    int mTop = 0;
};

// Where the counter's top edge and the table start, in world y (the layout uses the same numbers).
namespace RoomGeometry {
constexpr float kCounterTopY = -0.55f;
constexpr float kTableTopY = -1.15f;
}

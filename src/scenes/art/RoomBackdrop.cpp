#include "scenes/art/RoomBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"
#include "scenes/art/ArtKit.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// World y points up with 0 at mid-frame, rows count down from the top, at 100 px a unit: 5.4 gives
// row 0, 0 gives 540 and -5.4 gives 1080.
int FrameY(float worldY) { return int(std::lround((5.4f - worldY) * 100.f)); }

// Straight-alpha "over" of src onto dst with src's top-left at (x, y).
void Blend(PixelBuffer& dst, const PixelBuffer& src, int x, int y) {
    // Clipping is done per pixel, so the painters may place shapes partly or wholly outside the
    // buffer, even at negative positions.
    for (int sy = 0; sy < src.mHeight; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.mHeight) continue;
        for (int sx = 0; sx < src.mWidth; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.mWidth) continue;
            const Rgba8 s = src.mPixels[size_t(sy) * src.mWidth + sx];
            if (s.a == 0) continue;
            Rgba8& d = dst.mPixels[size_t(dy) * dst.mWidth + dx];
            const float a = s.a / 255.f, da = d.a / 255.f;
            const float oa = a + da * (1 - a);
            // Dividing by the resulting alpha keeps the colour straight rather than premultiplied.
            // A source of 200 at alpha 128 over an opaque 100 gives about 150; over an empty pixel
            // it stays 200, because da = 0 and oa = a. The 1e-6 floor guards the division.
            auto ch = [&](uint8_t sc, uint8_t dc) {
                return uint8_t(std::clamp((sc * a + dc * da * (1 - a)) / std::max(oa, 1e-6f), 0.f, 255.f));
            };
            d = {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), uint8_t(std::clamp(oa * 255.f, 0.f, 255.f))};
        }
    }
}

// The style is taken by value, so setting the size leaves the caller's copy alone. Sizes are
// raised to at least 1, which keeps a computed width or height of zero or less from reaching the
// rasteriser.
PixelBuffer Shape(ShapeStyle s, int w, int h) {
    s.mWidth = std::max(1, w);
    s.mHeight = std::max(1, h);
    return ShapeRaster::Render(s);
}

// Radius and outline width are given in pixels like w and h, and divided by 100 for ArtKit::Box: a
// radius of 30 is passed on as 0.3.
PixelBuffer Rect(Color top, Color bottom, int w, int h, float radius = 0, Color outline = Color::Clear(),
                 float outlineWidth = 0) {
    return Shape(ArtKit::Box(top, bottom, radius / 100.f, Trim::None, false, outline, outlineWidth / 100.f), w, h);
}

// cx is the window's centre column and top its upper edge. The order matters: frame, glass inset
// by 18 px, glare, then the two crossing bars, which must come after the glare so that it stays on
// the glass. The shadow picture reaches 16 px past the frame on the left but 24 on the right, and
// 12 above but 28 below, so it falls down and to the right.
void Window(PixelBuffer& dst, int cx, int top, int w, int h) {
    const Color frame{150, 92, 56, 255}, frameDark{120, 70, 40, 255};
    Blend(dst, Shape(Shapes::Shadow(24, 16, 50), w + 40, h + 40), cx - w / 2 - 16, top - 12);
    Blend(dst, Rect(frame, frameDark, w, h, 22), cx - w / 2, top);
    Blend(dst, Rect(Color{178, 224, 248, 255}, Color{140, 200, 236, 255}, w - 36, h - 36, 10), cx - w / 2 + 18, top + 18);
    // A soft glare across the glass.
    PixelBuffer glare = Rect(Color{255, 255, 255, 90}, Color{255, 255, 255, 20}, 40, h - 60, 14);
    Blend(dst, glare, cx - w / 2 + 50, top + 30);
    Blend(dst, Rect(frame, frame, 14, h - 36), cx - 7, top + 18);
    Blend(dst, Rect(frame, frame, w - 36, 14), cx - w / 2 + 18, top + h / 2 - 7);
    Blend(dst, Rect(Color{170, 108, 66, 255}, frameDark, w + 30, 22, 8), cx - w / 2 - 15, top + h - 8);
}

Rgba8 Px(Color c) { return Rgba8{c.r, c.g, c.b, c.a}; }

PixelBuffer PaintWall(int& top, const RoomTheme& t) {
    top = 0;
    // The wall runs 10 rows past the counter's top edge, where the counter picture covers it, so
    // no gap can show at the join.
    const int h = FrameY(RoomGeometry::kCounterTopY) + 10;
    PixelBuffer p{kW, h, std::vector<Rgba8>(size_t(kW) * h, Px(t.mWallBase))};
    if (t.mWall == RoomTheme::Wall::Stripes) {
        // The stripe is rendered once and blended repeatedly. At 56 px wide with a step of 112,
        // painted stripes and bare wall are equally broad.
        PixelBuffer stripe = Rect(t.mWallStripe, t.mWallStripeLow, 56, h);
        for (int x = 28; x < kW; x += 112) Blend(p, stripe, x, 0);
    } else {
        // A sky over a wooden fence: the planks stand from the awning's foot down to the counter, each
        // with a rounded top so the fence reads as one even from far.
        Blend(p, Rect(t.mSky, t.mSkyLow, kW, h), 0, 0);
        const int fenceTop = 300;
        for (int i = 0, x = 0; x < kW; ++i, x += 96) {
            const Color c = i % 2 ? t.mWallBase : t.mWallStripe;
            // Planks are 90 px wide in steps of 96, leaving a 6 px gap of sky, and their tops vary
            // by 0, 10 or 20 px. The height carries each one 10 to 30 px past the buffer's foot,
            // where Blend cuts it, so the shifted planks all reach the bottom.
            Blend(p, Rect(c, t.mWainscotDark, 90, h - fenceTop + 40, 30), x + 3, fenceTop - 30 + (i % 3) * 10);
            // A 10 px disc at x + 43 is centred on the plank, whose middle is x + 3 + 45 = x + 48.
            Blend(p, Shape(ArtKit::Disc(t.mGrain, t.mGrain), 10, 10), x + 43, fenceTop + 40);
            Blend(p, Shape(ArtKit::Disc(t.mGrain, t.mGrain), 10, 10), x + 43, h - 150);
        }
        // The two rails come after the loop so that they cross in front of all the planks.
        Blend(p, Rect(t.mWainscot, t.mWainscotDark, kW, 22, 8), 0, fenceTop + 60);
        Blend(p, Rect(t.mWainscot, t.mWainscotDark, kW, 22, 8), 0, h - 130);
    }
    // A wainscot band low on the wall.
    Blend(p, Rect(t.mWainscot, t.mWainscotDark, kW, 90), 0, h - 100);
    Blend(p, Rect(Color{255, 250, 240, 255}, Color{240, 226, 210, 255}, kW, 12), 0, h - 104);
    // Windows behind the counter places, the menu board between the middle two.
    if (t.mWindows) {
        // The windows cover columns 350 to 730 and 1190 to 1570. The board, from 780 to 1140, is
        // centred on the frame with 50 px free on either side, and is painted even when a theme
        // has no windows.
        Window(p, 540, 200, 380, 300);
        Window(p, 1380, 200, 380, 300);
    }
    Blend(p, Shape(Shapes::Shadow(28, 18, 60), 400, 210), 760, 192);
    Blend(p, Rect(Color{64, 74, 70, 255}, Color{48, 56, 54, 255}, 360, 170, 22, Color{150, 92, 56, 255}, 12), 780, 200);
    // The awning: alternating scallops.
    const int aw = 120;
    for (int i = 0, x = 0; x < kW; ++i, x += aw) {
        bool first = i % 2 == 0;
        Color c = first ? t.mAwning : t.mAwningAlt;
        Color d = first ? t.mAwningDark : t.mAwningAltDark;
        Blend(p, Rect(c, d, aw, 96), x, 0);
        // The disc spans rows 68 to 124, so its middle sits at row 96, the strip's foot, and only
        // the lower half sticks out as a scallop. It uses the strip's bottom colour to blend in.
        Blend(p, Shape(ArtKit::Disc(d, d), aw, 56), x, 68);
    }
    Blend(p, Rect(t.mAwningDark, t.mAwningDark, kW, 10), 0, 0);
    if (t.mLights) {
        // Party lights hanging in shallow loops under the awning.
        const Color bulbs[] = {{255, 214, 80, 255}, {255, 120, 90, 255}, {130, 220, 120, 255}, {120, 190, 255, 255}};
        for (int i = 0, x = 30; x < kW; ++i, x += 64) {
            // Squaring the sine keeps the sag downwards and repeats it every 240 px: 0 at x = 0,
            // the full 18 at x = 120. The first lamp, at x = 30, gets 2.6, rounded to 3, so y =
            // 153. The lowest possible bulb ends at row 186, above the windows, whose frames start
            // at 200.
            const int y = 150 + int(std::lround(18 * std::sin(float(x) / 240.f * 3.14159f) * std::sin(float(x) / 240.f * 3.14159f)));
            // Each cord piece is as wide as the 64 px step and centred on its lamp, so
            // neighbouring pieces meet without a horizontal gap.
            Blend(p, Rect(Color{60, 50, 40, 255}, Color{60, 50, 40, 255}, 64, 3), x - 32, y - 12);
            Blend(p, Shape(Shapes::Shadow(10, 8, 80), 40, 44), x - 20, y - 12);
            Blend(p, Shape(ArtKit::Disc(bulbs[i % 4], bulbs[i % 4], Trim::None, true), 22, 28), x - 11, y - 10);
        }
    }
    return p;
}

PixelBuffer PaintCounter(int& top, const RoomTheme& t) {
    // Starts 6 rows above the counter's edge to leave room for the shadow. The buffer begins fully
    // transparent, so in those rows the wall shows through.
    top = FrameY(RoomGeometry::kCounterTopY) - 6;
    const int h = kH - top;
    PixelBuffer p{kW, h, std::vector<Rgba8>(size_t(kW) * h, Rgba8{0, 0, 0, 0})};
    // Row of the table's upper edge within this buffer, not within the frame.
    const int band = FrameY(RoomGeometry::kTableTopY) - top;
    // Soft shadow the counter casts on the customers' side.
    Blend(p, Rect(Color{0, 0, 0, 50}, Color{0, 0, 0, 0}, kW, 10), 0, 0);
    // Reaches 26 rows below the table's upper edge; the table frame is painted over that part
    // afterwards, so the two always meet.
    Blend(p, Rect(t.mCounter, t.mCounterDark, kW, band + 20, 0), 0, 6);
    Blend(p, Rect(t.mCounterEdge, t.mCounter, kW, 18), 0, 6);
    // Wood grain lines.
    PixelBuffer grain = Rect(t.mGrain, t.mGrain, 220, 4, 2);
    // Lines are staggered over two rows, 36 and 50, and unevenly spaced. The last begins at 60 +
    // 1680 + 60 = 1800 and is 220 long, so Blend cuts it at the right edge.
    for (int i = 0; i < 9; ++i) Blend(p, grain, 60 + i * 210 + (i % 3) * 30, 36 + (i % 2) * 14);
    // The kitchen table: a warm tiled top inside a wooden frame.
    Blend(p, Rect(Color{170, 100, 56, 255}, Color{140, 80, 44, 255}, kW, h - band), 0, band);
    Blend(p, Shape(Shapes::Shadow(30, 14, 60), kW - 40, h - band - 10), 20, band + 6);
    const int topX = 30, topY = band + 12, topW = kW - 60, topH = h - band - 24;
    // Grout first, then the tiles over it in a soft two-tone check.
    Blend(p, Rect(t.mGrout, t.mGrout, topW, topH, 26), topX, topY);
    constexpr int kTile = 120, kGrout = 6;
    for (int ty = 0, row = 0; ty < topH; ty += kTile, ++row)
        for (int tx = 0, col = 0; tx < topW; tx += kTile, ++col) {
            // Row plus column decides the tone, so tiles that share a side always differ.
            const bool light = (row + col) % 2 == 0;
            const Color a = light ? t.mTileLight : t.mTileDark;
            const Color b = light ? t.mTileLightLow : t.mTileDarkLow;
            // Tiles at the edges are cut to the table top, leaving the grout as a rim.
            const int x0 = tx + kGrout / 2, y0 = ty + kGrout / 2;
            // With topW = 1860 the last column starts at x0 = 1803. A full tile of 114 would not
            // fit, so it is cut to 1860 - 6 - 1803 = 51 and ends 6 px short of the edge.
            const int w = std::min(kTile - kGrout, topW - kGrout - x0), hh = std::min(kTile - kGrout, topH - kGrout - y0);
            // Slivers of 8 px or less are left out, and the grout beneath shows instead.
            if (w <= 8 || hh <= 8) continue;
            // A tile near both a side edge and a top or bottom edge gets a radius of 20 instead of
            // 6, to follow the rounded corners of the grout panel.
            const bool corner = (x0 < 20 || x0 + w > topW - 20) && (y0 < 20 || y0 + hh > topH - 20);
            Blend(p, Rect(a, b, w, hh, corner ? 20.0f : 6.0f), topX + x0, topY + y0);
        }
    // A light edge where the table meets the counter.
    Blend(p, Rect(Color{255, 248, 232, 255}, Color{246, 230, 206, 255}, topW, 14, 7), topX, topY);
    return p;
}

}  // namespace

const RoomTheme* RoomTheme::Find(const std::string& name) {
    // Built on the first call and never changed afterwards, so the returned pointers stay valid
    // while the program runs. Names are matched exactly, including case, and an unknown one gives
    // null.
    static const std::vector<RoomTheme> kThemes = [] {
        std::vector<RoomTheme> v;
        RoomTheme burger;
        // The other themes start as copies of this one, so a field they don't set keeps the value
        // given here, and changing a colour here can change them too. Fields left unset here keep
        // the struct's own defaults.
        burger.mName = "Burger";
        burger.mWallBase = {255, 240, 224, 255};
        burger.mWallStripe = {255, 226, 204, 255};
        burger.mWallStripeLow = {255, 218, 196, 255};
        burger.mWainscot = {246, 200, 170, 255};
        burger.mWainscotDark = {236, 184, 152, 255};
        burger.mAwning = {226, 60, 56, 255};
        burger.mAwningDark = {200, 40, 42, 255};
        burger.mAwningAlt = {255, 250, 244, 255};
        burger.mAwningAltDark = {240, 232, 224, 255};
        burger.mCounter = {214, 140, 84, 255};
        burger.mCounterDark = {176, 104, 58, 255};
        burger.mCounterEdge = {236, 170, 110, 255};
        burger.mGrain = {160, 94, 52, 110};
        burger.mTileLight = {255, 240, 214, 255};
        burger.mTileLightLow = {250, 230, 200, 255};
        burger.mTileDark = {250, 226, 192, 255};
        burger.mTileDarkLow = {242, 214, 178, 255};
        burger.mGrout = {226, 190, 150, 255};
        v.push_back(burger);
        // A barbecue yard: sky over a wooden fence, a green-and-cream awning with party lights, a log
        // counter and a red-checked picnic cloth on the table.
        RoomTheme bbq = burger;
        // Planks makes PaintWall use the two sky colours, and alternate mWallStripe (even planks)
        // with mWallBase (odd planks).
        bbq.mName = "BBQ";
        bbq.mWall = RoomTheme::Wall::Planks;
        bbq.mWindows = false;
        bbq.mLights = true;
        bbq.mSky = {150, 210, 246, 255};
        bbq.mSkyLow = {214, 238, 250, 255};
        bbq.mWallBase = {200, 132, 78, 255};
        bbq.mWallStripe = {186, 118, 66, 255};
        bbq.mWallStripeLow = bbq.mWallStripe;
        bbq.mWainscot = {150, 92, 50, 255};
        bbq.mWainscotDark = {120, 70, 38, 255};
        // Used twice in this theme: for the discs on the fence planks and for the grain lines on
        // the counter. The alpha of 120 lets the wood show through.
        bbq.mGrain = {110, 64, 34, 120};
        bbq.mAwning = {60, 150, 90, 255};
        bbq.mAwningDark = {40, 120, 70, 255};
        bbq.mAwningAlt = {255, 244, 214, 255};
        bbq.mAwningAltDark = {238, 222, 186, 255};
        bbq.mCounter = {150, 90, 50, 255};
        bbq.mCounterDark = {110, 62, 34, 255};
        bbq.mCounterEdge = {178, 112, 64, 255};
        bbq.mTileLight = {255, 250, 244, 255};
        bbq.mTileLightLow = {248, 240, 232, 255};
        bbq.mTileDark = {226, 72, 64, 255};
        bbq.mTileDarkLow = {206, 56, 52, 255};
        bbq.mGrout = {240, 220, 214, 255};
        v.push_back(bbq);
        // A bakery: pastel pink stripes, a pink-and-cream awning, a mint counter and a cream tiled table.
        RoomTheme bakery = burger;
        bakery.mName = "Bakery";
        bakery.mWallBase = {255, 238, 242, 255};
        bakery.mWallStripe = {252, 218, 230, 255};
        bakery.mWallStripeLow = {250, 210, 224, 255};
        bakery.mWainscot = {246, 190, 210, 255};
        bakery.mWainscotDark = {232, 166, 190, 255};
        bakery.mAwning = {240, 110, 160, 255};
        bakery.mAwningDark = {214, 84, 136, 255};
        bakery.mAwningAlt = {255, 248, 236, 255};
        bakery.mAwningAltDark = {242, 230, 214, 255};
        bakery.mCounter = {150, 214, 190, 255};
        bakery.mCounterDark = {110, 180, 156, 255};
        bakery.mCounterEdge = {190, 236, 216, 255};
        bakery.mGrain = {90, 160, 136, 90};
        bakery.mTileLight = {255, 250, 240, 255};
        bakery.mTileLightLow = {250, 242, 228, 255};
        bakery.mTileDark = {255, 222, 232, 255};
        bakery.mTileDarkLow = {250, 208, 222, 255};
        bakery.mGrout = {236, 206, 214, 255};
        v.push_back(bakery);
        // An ice-cream parlour: mint stripes, an aqua awning with party lights, a lemon counter and a
        // blue-and-white tiled table.
        RoomTheme parlour = burger;
        parlour.mName = "IceCream";
        parlour.mWallBase = {236, 250, 244, 255};
        parlour.mWallStripe = {200, 240, 224, 255};
        parlour.mWallStripeLow = {190, 234, 216, 255};
        parlour.mWainscot = {150, 214, 200, 255};
        parlour.mWainscotDark = {120, 190, 176, 255};
        parlour.mAwning = {60, 190, 210, 255};
        parlour.mAwningDark = {36, 160, 186, 255};
        parlour.mAwningAlt = {255, 255, 250, 255};
        parlour.mAwningAltDark = {232, 240, 240, 255};
        // Lights don't depend on the wall kind, so here they hang in front of stripes and above
        // whatever windows the copied settings give.
        parlour.mLights = true;
        parlour.mCounter = {255, 222, 120, 255};
        parlour.mCounterDark = {236, 186, 80, 255};
        parlour.mCounterEdge = {255, 240, 170, 255};
        parlour.mGrain = {210, 160, 60, 90};
        parlour.mTileLight = {250, 254, 255, 255};
        parlour.mTileLightLow = {238, 246, 252, 255};
        parlour.mTileDark = {186, 224, 246, 255};
        parlour.mTileDarkLow = {170, 212, 238, 255};
        parlour.mGrout = {214, 232, 242, 255};
        v.push_back(parlour);
        // A sandwich bar in the diner style: cream and red stripes, a red-and-white awning, a teal
        // counter and a black-and-white checked table.
        RoomTheme diner = burger;
        diner.mName = "Sandwich";
        diner.mWallBase = {255, 246, 228, 255};
        diner.mWallStripe = {246, 206, 190, 255};
        diner.mWallStripeLow = {240, 192, 176, 255};
        diner.mWainscot = {60, 170, 170, 255};
        diner.mWainscotDark = {40, 140, 142, 255};
        diner.mAwning = {214, 58, 58, 255};
        diner.mAwningDark = {180, 36, 42, 255};
        diner.mAwningAlt = {255, 252, 244, 255};
        diner.mAwningAltDark = {236, 228, 216, 255};
        diner.mCounter = {70, 180, 180, 255};
        diner.mCounterDark = {44, 146, 150, 255};
        diner.mCounterEdge = {214, 224, 232, 255};
        diner.mGrain = {30, 120, 124, 80};
        diner.mTileLight = {252, 252, 250, 255};
        diner.mTileLightLow = {240, 240, 238, 255};
        diner.mTileDark = {60, 62, 70, 255};
        diner.mTileDarkLow = {46, 48, 56, 255};
        diner.mGrout = {200, 200, 204, 255};
        v.push_back(diner);
        // A seaside restaurant: white-washed blue boards under a sky, a blue-and-white awning with
        // lights, a sandy counter and an aqua-and-white tiled table.
        RoomTheme sea = burger;
        sea.mName = "SeaFood";
        sea.mWall = RoomTheme::Wall::Planks;
        sea.mWindows = false;
        sea.mLights = true;
        sea.mSky = {120, 200, 246, 255};
        sea.mSkyLow = {200, 236, 252, 255};
        sea.mWallBase = {160, 206, 232, 255};
        sea.mWallStripe = {140, 190, 222, 255};
        // PaintWall reads this colour only for striped walls; with Planks it has no effect on the
        // picture.
        sea.mWallStripeLow = sea.mWallStripe;
        sea.mWainscot = {60, 130, 190, 255};
        sea.mWainscotDark = {40, 104, 160, 255};
        sea.mGrain = {90, 140, 180, 110};
        sea.mAwning = {40, 110, 190, 255};
        sea.mAwningDark = {26, 86, 160, 255};
        sea.mAwningAlt = {255, 255, 255, 255};
        sea.mAwningAltDark = {232, 238, 244, 255};
        sea.mCounter = {236, 206, 150, 255};
        sea.mCounterDark = {210, 174, 116, 255};
        sea.mCounterEdge = {248, 226, 180, 255};
        sea.mTileLight = {250, 254, 255, 255};
        sea.mTileLightLow = {240, 248, 252, 255};
        sea.mTileDark = {120, 210, 216, 255};
        sea.mTileDarkLow = {100, 194, 202, 255};
        sea.mGrout = {206, 232, 238, 255};
        v.push_back(sea);
        return v;
    }();
    for (const RoomTheme& t : kThemes)
        if (t.mName == name) return &t;
    return nullptr;
}

PixelBuffer RoomBackdrop::Paint(Part part, int& topY, const std::string& theme) {
    const RoomTheme* t = RoomTheme::Find(theme);
    // Burger is always in the list, so the second lookup can't return null and the dereference
    // below holds for any name.
    if (!t) t = RoomTheme::Find("Burger");
    return part == Part::Wall ? PaintWall(topY, *t) : PaintCounter(topY, *t);
}

RoomBackdrop::~RoomBackdrop() {
    // Rooms are torn down between frames, on a scene switch: the picture (a frame-wide one, megabytes)
    // goes with the room whenever the device that holds it is still open.
    if (mPicture && RenderDevice::IsOpen(mDevice, mDeviceOpening)) mDevice->DestroyTexture(mPicture.mTexture);
}

void RoomBackdrop::Draw(RenderContext& ctx) {
    if (!ctx.mDevice) return;
    if (mDevice != ctx.mDevice || mDeviceOpening != ctx.mDevice->Opening() || !mPicture) {
        if (mPicture && RenderDevice::IsOpen(mDevice, mDeviceOpening)) mDevice->DestroyTexture(mPicture.mTexture);
        mPicture = ctx.mDevice->CreateTexture(Paint(mPart, mTop, mTheme));
        mDevice = ctx.mDevice;
        mDeviceOpening = ctx.mDevice->Opening();
    }
    const float w = float(mPicture.mW), h = float(mPicture.mH);
    // Painted for the fixed camera of the level: a frame-sized picture drawn at its own place.
    ctx.mDevice->Draw(mPicture, w / 2.f, mTop + h / 2.f, w, h);
}

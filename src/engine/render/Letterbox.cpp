/*
 * Fits the canvas into a window with one scale and two bar offsets, computed once in the
 * constructor and shared by the window conversions; the world conversions depend only on the
 * camera passed in.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

// At least one pixel a side keeps mScale above zero, since WindowToCanvas divides by it.
Letterbox::Letterbox(float windowW, float windowH) : mWindowW(std::max(1.f, windowW)), mWindowH(std::max(1.f, windowH)) {
    // A 1280 x 960 window gives min(0.667, 0.889) = 0.667, so the frame is 720 high with bars of
    // 120.
    mScale = std::min(mWindowW / kCanvasW, mWindowH / kCanvasH);
    mOffX = (mWindowW - kCanvasW * mScale) * 0.5f;
    mOffY = (mWindowH - kCanvasH * mScale) * 0.5f;
}

void Letterbox::WindowToCanvas(float wx, float wy, float& cx, float& cy) const {
    cx = (wx - mOffX) / mScale - kCanvasW * 0.5f;
    cy = kCanvasH * 0.5f - (wy - mOffY) / mScale;
}

void Letterbox::CanvasToWindow(float cx, float cy, float& wx, float& wy) const {
    wx = (cx + kCanvasW * 0.5f) * mScale + mOffX;
    wy = (kCanvasH * 0.5f - cy) * mScale + mOffY;
}

bool Letterbox::InsideFrame(float wx, float wy) const {
    return wx >= mOffX && wx < mOffX + kCanvasW * mScale && wy >= mOffY && wy < mOffY + kCanvasH * mScale;
}

void Letterbox::CanvasToWorld(float cx, float cy, float& x, float& y, float camX, float camY, float unitsHigh) {
    // The default 10.8 units give 1080 / 10.8 = 100 pixels per unit.
    float ppu = kCanvasH / std::max(0.001f, unitsHigh);
    x = cx / ppu + camX;
    y = cy / ppu + camY;
}

void Letterbox::WorldToCanvas(float x, float y, float& cx, float& cy, float camX, float camY, float unitsHigh) {
    float ppu = kCanvasH / std::max(0.001f, unitsHigh);
    cx = (x - camX) * ppu;
    cy = (y - camY) * ppu;
}

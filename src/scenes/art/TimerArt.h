// The round timer over a station: a white dial with a pie that fills clockwise, green while food
// prepares or cooks, red while cooked food is about to burn. It reads the station's own timer state,
// so the station logic never needs to know how the dial looks.
#pragma once

#include "engine/render/Renderable.h"

struct StationTimer;

class TimerArt : public Renderable {
public:
    explicit TimerArt(const StationTimer* timer, float diameter = 0.5f) : mState(timer), mDiameter(diameter) {}
    const StationTimer* mState;
    float mDiameter;
    void Draw(RenderContext& ctx) override;
};

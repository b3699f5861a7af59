#pragma once
#include <random>
#include <vector>
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

/// A burst of little pictures (sparkles, coins, crumbs) that fly out of the object, fall, spin and
/// fade. Works in the world (units) and on a canvas (pixels): speeds and sizes are in the space it
/// lives in. Particles keep flying where they were emitted even if the object moves afterwards.
class ParticleEffect : public Renderable {
public:
    std::vector<Sprite> mSprites;      // one is picked at random per particle
    std::vector<Color> mColors{Color::White()};
    int mBurstCount = 24;
    float mSpeedMin = 300, mSpeedMax = 700;
    float mDirection = 90;             // degrees, counter-clockwise from +x
    float mSpread = 360;               // degrees around mDirection
    float mGravity = -1400;            // added to vertical speed per second
    float mLifetime = 0.9f;
    float mSizeStart = 40, mSizeEnd = 10;
    float mSpinMax = 360;              // degrees per second
    bool mRealtime = true;
    uint32_t mSeed = 1;

    void Play() { Emit(mBurstCount); }
    void Emit(int count);
    void Clear() { mParticles.clear(); }
    int AliveCount() const { return int(mParticles.size()); }

    void OnFrame(float dt) override;
    void Draw(RenderContext& ctx) override;

private:
    struct Particle {
        Vec2 mPos, mVel;
        float mAge = 0, mLife = 1, mRot = 0, mSpin = 0;
        size_t mSprite = 0;
        Color mColor;
    };
    std::vector<Particle> mParticles;
    std::mt19937 mRng{1};
    bool mSeeded = false;
};

/*
 * Simulates bursts of particles: Emit adds them with random values, OnFrame ages, moves and
 * removes them, and Draw derives size and fade from age. One generator, seeded at the first
 * effective Emit, supplies the randomness, so bursts continue its sequence.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RenderDevice.h"

void ParticleEffect::Emit(int count) {
    if (!Object() || mSprites.empty()) return;
    // A change to mSeed after this point has no effect.
    if (!mSeeded) {
        mRng.seed(mSeed);
        mSeeded = true;
    }
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Vec2 at = Object()->Position();
    // Limits one call, not the number of particles alive.
    count = std::clamp(count, 0, 2000);
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Direction 90 with spread 360 gives angles from -90 to 270 degrees.
        float ang = (mDirection + (u(mRng) - 0.5f) * mSpread) * kDegToRad;
        float sp = mSpeedMin + (mSpeedMax - mSpeedMin) * u(mRng);
        p.mPos = at;
        p.mVel = {std::cos(ang) * sp, std::sin(ang) * sp};
        // Lives vary from 0.7 to 1.3 times mLifetime: 0.9 s gives 0.63 to 1.17 s.
        p.mLife = mLifetime * (0.7f + 0.6f * u(mRng));
        p.mRot = u(mRng) * 360.f;
        p.mSpin = (u(mRng) * 2 - 1) * mSpinMax;
        // Should rounding make the product equal the size, the modulo wraps it to 0 instead of
        // indexing past the end.
        p.mSprite = size_t(u(mRng) * float(mSprites.size())) % mSprites.size();
        p.mColor = mColors.empty() ? Color::White() : mColors[size_t(u(mRng) * float(mColors.size())) % mColors.size()];
        mParticles.push_back(p);
    }
}

void ParticleEffect::OnFrame(float dt) {
    const float step = mRealtime ? Time::UnscaledDeltaTime() : dt;
    for (Particle& p : mParticles) {
        p.mAge += step;
        p.mVel.y += mGravity * step;
        // Raising to the power of the step leaves 35 % of the speed after one second at any frame
        // rate.
        p.mVel *= std::pow(0.35f, step);  // air drag: bursts slow down and settle
        p.mPos += p.mVel * step;
        p.mRot += p.mSpin * step;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.mAge >= p.mLife; });
}

void ParticleEffect::Draw(RenderContext& ctx) {
    const float ppu = ctx.PixelsPerUnit();
    for (const Particle& p : mParticles) {
        float t = std::clamp(p.mAge / p.mLife, 0.f, 1.f);
        float size = (mSizeStart + (mSizeEnd - mSizeStart) * t) * ppu;
        Color c = p.mColor;
        // Full alpha until 70 % of the life, then a linear fade: half at t = 0.85.
        c.a = uint8_t(c.a * (t < 0.7f ? 1.f : 1 - (t - 0.7f) / 0.3f));
        Vec2 f = ctx.ToFrame(p.mPos);
        // Rasterise shapes at the start size; they only shrink from there.
        DrawSprite(*ctx.mDevice, mSprites[p.mSprite], f.x, f.y, size, size, mSizeStart * ppu, mSizeStart * ppu, -p.mRot, c);
    }
}

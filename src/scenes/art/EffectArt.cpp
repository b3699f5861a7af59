/*
 * Builds the steam, smoke and fire effects and moves their parts on every frame. Make records each
 * part's object, resting position and phase in mParts. OnFrame works out the pose from those and
 * mTime rather than adding to the last pose, so zeroing the clock in OnShown restarts the same
 * motion.
 */
#include "scenes/art/EffectArt.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/art/ArtKit.h"

void EffectAnimArt::OnFrame(float dt) {
    mTime += dt;
    for (Part& p : mParts) {
        if (mType == EffectType::Fire) {
            // Remaps the sine to 0..1, so width scales from 0.9 to 1.05 and height from 0.85 to
            // 1.15, with the lift peaking as the flame is tallest.
            float f = std::sin((mTime + p.mPhase) * 13.f) * 0.5f + 0.5f;
            p.mObject->SetLocalScale({0.9f + 0.15f * f, 0.85f + 0.3f * f});
            p.mObject->SetLocalPosition(p.mBase + Vec2{0, 0.04f * f});
            continue;
        }
        // 0..1 over the puff's life, staggered by phase.
        float life = mType == EffectType::Cooking ? 1.1f : 0.8f;
        // Steam with phase 0.21 at 0.55 s gives 0.5 + 0.21 = 0.71.
        float t = std::fmod(mTime / life + p.mPhase, 1.0f);
        float rise = mType == EffectType::Cooking ? 0.7f : 0.5f;
        p.mObject->SetLocalPosition(p.mBase + Vec2{std::sin(t * 6.f + p.mPhase * 9.f) * 0.06f, t * rise});
        p.mObject->SetLocalScale(0.6f + 0.8f * t);
        // Alpha is zero at both ends of the loop, which hides the jump back to the base; t = 0.6
        // gives about half.
        if (auto* r = p.mObject->GetComponent<SpriteRenderer>())
            r->mColor.a = static_cast<uint8_t>(255 * (t < 0.2f ? t / 0.2f : (1 - t) / 0.8f));
    }
}

namespace EffectArt {

SceneObject* Make(EffectType type, SceneObject* parent) {
    const char* names[] = {"Steam", "Smoke", "Fire"};
    SceneObject* e = SceneObject::Create(names[static_cast<int>(type)], parent);
    e->SetOrder(Layer::kEffect);
    auto* anim = e->AddComponent<EffectAnimArt>();
    anim->mType = type;
    if (type == EffectType::Fire) {
        const float xs[] = {-0.22f, 0.2f, 0.0f};
        const float sz[] = {0.5f, 0.45f, 0.7f};
        for (int i = 0; i < 3; ++i) {
            SceneObject* f = ArtKit::AddEmoji(e, "Flame", "🔥", sz[i], {xs[i], 0.18f + (i == 2 ? 0.08f : 0.f)},
                                              Layer::kEffect + (i == 2 ? 1 : 0));
            anim->mParts.push_back({f, f->LocalPosition(), i * 0.37f});
        }
        return e;
    }
    const bool steam = type == EffectType::Cooking;
    const Color c = steam ? Color{255, 255, 255, 255} : Color{120, 120, 128, 255};
    for (int i = 0; i < 5; ++i) {
        Vec2 base{-0.3f + 0.15f * i, 0.15f};
        SceneObject* p = ArtKit::Add(e, "Puff", Sprite::Shape(ArtKit::Disc(c, c)), {0.22f, 0.22f}, base, Layer::kEffect);
        anim->mParts.push_back({p, base, i * 0.21f});
    }
    // Sparks have no branch of their own in OnFrame, so they rise, grow and fade like the smoke
    // puffs.
    if (!steam)
        for (int i = 0; i < 3; ++i) {
            Vec2 base{-0.2f + 0.2f * i, 0.05f};
            SceneObject* s = ArtKit::Add(e, "Spark", Sprite::Shape(ArtKit::Disc(Color{255, 180, 40, 255}, Color{255, 120, 20, 255})),
                                         {0.07f, 0.07f}, base, Layer::kEffect + 1);
            anim->mParts.push_back({s, base, 0.15f + i * 0.3f});
        }
    return e;
}

}  // namespace EffectArt

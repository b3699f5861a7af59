// The one-shot sounds. Each role of the game has a clip of its own, because a sound played again stops
// every player still playing the same clip: two roles sharing a clip would cut each other off.
#include <cmath>

#include "Recipes.h"

namespace synth {

namespace {

// --- interface -------------------------------------------------------------------------------------

// A rounded wooden "tock": the press of any button.
Buffer Button() {
    Buffer b = Silence(0.12);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        b[i] = float(std::sin(2 * kPi * 1150 * t) * Env(t, 0.0008, 0.014) * 0.8 + std::sin(2 * kPi * 2300 * t) * Env(t, 0.0005, 0.006) * 0.25 +
                     Noise() * Env(t, 0.0003, 0.002) * 0.3);
    }
    Reverb(b, 0.1);
    Finish(b, 0.55);
    return b;
}

// A page or card sliding in: a short airy swish that ends on a soft pop.
Buffer TargetPage() {
    Buffer b = Silence(0.45);
    NoiseBurst(b, 0.0, 0.22, 0.35, 1800, 0.8, 0.08);
    Glide(b, 0.17, 380, 900, 0.09, 0.6);
    Reverb(b, 0.2);
    Finish(b, 0.6, 20);
    return b;
}

// A friendly hello: a harp run up a major chord, a bell on top.
Buffer WelcomePopup() {
    Buffer b = Silence(1.6);
    const int notes[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) Twang(b, i * 0.06, Note(notes[i]), 0.45, 0.5);
    Bell(b, 0.38, Note(84), 0.35, 0.4);
    Chorus(b, 2, 0.5, 0.25);
    Reverb(b, 0.35);
    Finish(b, 0.7, 40);
    return b;
}

// A tutorial pointer appears: three quick rising sparkles.
Buffer Intro() {
    Buffer b = Silence(0.8);
    const int notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) Bell(b, i * 0.07, Note(notes[i]), 0.4, 0.12);
    Reverb(b, 0.3);
    Finish(b, 0.6, 30);
    return b;
}

// --- kitchen ---------------------------------------------------------------------------------------

// Tapping food or a plate: a light ceramic tink, higher and glassier than the button.
Buffer DishClick() {
    Buffer b = Silence(0.25);
    Bell(b, 0.0, 2100, 0.5, 0.025);
    NoiseBurst(b, 0.0, 0.01, 0.2, 5000, 2, 0.002);
    Reverb(b, 0.12);
    Finish(b, 0.5, 15);
    return b;
}

// The cooker's timer: one clear "ding", with a little shimmer.
Buffer DishReady() {
    Buffer b = Silence(1.1);
    Bell(b, 0.0, Note(86), 0.6, 0.25);
    Bell(b, 0.004, Note(86) * 1.004, 0.25, 0.2);
    Reverb(b, 0.25);
    Finish(b, 0.6, 40);
    return b;
}

// A sauce bottle squeezed: a wet squirt that falls in pitch.
Buffer Squeeze() {
    Buffer b = Silence(0.4);
    for (int k = 0; k < 4; ++k) NoiseBurst(b, k * 0.045, 0.09, 0.35, 1400 - k * 220, 3, 0.03);
    Glide(b, 0.0, 500, 220, 0.25, 0.2);
    LowPass(b, 3500);
    Reverb(b, 0.1);
    Finish(b, 0.6, 20);
    return b;
}

// Food into the bin: a whoosh, a dull thud and a little rattle.
Buffer Dustbin() {
    Buffer b = Silence(0.55);
    NoiseBurst(b, 0.0, 0.16, 0.25, 900, 0.7, 0.06);
    Kick(b, 0.12, 0.7);
    for (int k = 0; k < 4; ++k) NoiseBurst(b, 0.14 + k * 0.035, 0.05, 0.22 / (k + 1), 2500, 4, 0.012);
    Reverb(b, 0.12);
    Finish(b, 0.65, 20);
    return b;
}

// A penalty: two short low "bonk"s, the second a semitone down, so a lost coin is heard over the room.
Buffer Penalty() {
    Buffer b = Silence(0.45);
    for (int k = 0; k < 2; ++k) {
        Brass(b, k * 0.13, Note(50 - k), 0.12, 0.45);
        Kick(b, k * 0.13, 0.25);
    }
    LowPass(b, 1600);
    Reverb(b, 0.08);
    Finish(b, 0.6, 20);
    return b;
}

// --- customers -------------------------------------------------------------------------------------

// A new order: a round bubble "bloop" that rises.
Buffer NewOrder() {
    Buffer b = Silence(0.35);
    double phase = 0;
    for (size_t i = 0; i < size_t(0.16 * kRate); ++i) {
        const double t = double(i) / kRate;
        phase += 2 * kPi * (300 + 600 * (1 - std::exp(-t / 0.05))) / kRate;
        b[i] = float(std::sin(phase) * Env(t, 0.004, 0.05));
    }
    Reverb(b, 0.18);
    Finish(b, 0.6, 20);
    return b;
}

// An order complete: two bells a fifth apart, up.
Buffer OrderCompleted() {
    Buffer b = Silence(1.0);
    Bell(b, 0.0, Note(79), 0.5, 0.15);
    Bell(b, 0.09, Note(86), 0.6, 0.3);
    Reverb(b, 0.25);
    Finish(b, 0.7, 30);
    return b;
}

// The voices: two syllables each, "ah!" vowels rising for happy, "oh" vowels falling for unhappy.
// Men speak about an octave under women; each list has two takes so a queue does not sound cloned.
Buffer Speak(double f0, double rise1, double rise2, double l1, double l2, double F1, double F2, double gap) {
    Buffer b = Silence(l1 + l2 + gap + 0.3);
    Voice(b, 0.0, f0, f0 * rise1, l1, 0.6, F1, F2);
    Voice(b, l1 + gap, f0 * rise1, f0 * rise1 * rise2, l2, 0.7, F1 * 1.05, F2 * 1.1);
    Reverb(b, 0.15);
    Finish(b, 0.7, 25);
    return b;
}
Buffer MaleHappy1() { return Speak(150, 1.15, 1.35, 0.12, 0.2, 750, 1250, 0.03); }
Buffer MaleHappy2() { return Speak(170, 1.3, 1.2, 0.1, 0.16, 650, 1100, 0.06); }
Buffer MaleUnHappy1() { return Speak(160, 0.92, 0.75, 0.16, 0.34, 500, 850, 0.04); }
Buffer MaleUnHappy2() { return Speak(140, 1.05, 0.7, 0.12, 0.38, 450, 800, 0.1); }
Buffer FemaleHappy1() { return Speak(300, 1.15, 1.4, 0.11, 0.18, 850, 1500, 0.03); }
Buffer FemaleHappy2() { return Speak(340, 1.25, 1.2, 0.09, 0.17, 800, 1650, 0.07); }
Buffer FemaleUnHappy1() { return Speak(320, 0.92, 0.75, 0.15, 0.32, 600, 1000, 0.04); }
Buffer FemaleUnHappy2() { return Speak(290, 1.06, 0.72, 0.11, 0.36, 550, 950, 0.1); }

// --- rewards (played at a rising pitch when they follow each other) --------------------------------

Buffer RewardCoin() {
    Buffer b = Silence(0.7);
    Bell(b, 0.0, Note(83), 0.5, 0.08);   // B5
    Bell(b, 0.06, Note(88), 0.7, 0.18);  // E6
    Reverb(b, 0.25);
    Finish(b, 0.75);
    return b;
}

// A like: a soft marimba "pling" with a warm undertone, rounder than the coin.
Buffer RewardLike() {
    Buffer b = Silence(0.6);
    Pluck(b, 0.0, Note(76), 0.5, 0.09);
    Pluck(b, 0.05, Note(81), 0.6, 0.14);
    Reverb(b, 0.22);
    Finish(b, 0.7, 20);
    return b;
}

// A dish counted: a plate's bright double clink.
Buffer RewardDish() {
    Buffer b = Silence(0.5);
    Bell(b, 0.0, 1500, 0.5, 0.04);
    Bell(b, 0.05, 1900, 0.45, 0.06);
    Reverb(b, 0.18);
    Finish(b, 0.65, 20);
    return b;
}

// --- results and the map -------------------------------------------------------------------------

Buffer LevelComplete() {
    Buffer b = Silence(2.3);
    Brass(b, 0.00, Note(67), 0.5, 0.12);
    Brass(b, 0.15, Note(67), 0.5, 0.12);
    Brass(b, 0.30, Note(72), 0.55, 0.22);
    Brass(b, 0.55, Note(76), 0.55, 0.22);
    for (int n : {72, 76, 79, 84}) Brass(b, 0.85, Note(n), 0.45, 0.9);
    for (int i = 0; i < 6; ++i) Bell(b, 0.85 + i * 0.05, Note(84 + (i % 3) * 4), 0.18, 0.25);
    LowPass(b, 5000);
    Chorus(b, 3, 0.7, 0.3);
    Reverb(b, 0.3);
    Finish(b, 0.8, 60);
    return b;
}

// A gentle "wah wah wah waah": four falling muted-brass notes, the last one wobbling. Sad, not harsh.
Buffer LevelFail() {
    Buffer b = Silence(2.4);
    const int notes[] = {65, 64, 63, 62};
    for (int i = 0; i < 3; ++i) Brass(b, i * 0.38, Note(notes[i]), 0.5, 0.28);
    double phase = 0;
    const double start = 1.14, len = 0.9;
    for (size_t i = 0; i < size_t((len + 0.2) * kRate); ++i) {
        const double t = double(i) / kRate;
        const double f = Note(notes[3]) * (1 - 0.03 * t) * (1 + 0.025 * std::sin(2 * kPi * 5 * t) * std::min(1.0, t * 2));
        phase += 2 * kPi * f / kRate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(phase * h) / h * std::exp(-h * 0.25);
        const double env = std::min(1.0, t / 0.04) * (t < len ? 1.0 : std::exp(-(t - len) / 0.06));
        b[size_t(start * kRate) + i] += float(0.3 * v * env);
    }
    LowPass(b, 1800);  // the mute
    Reverb(b, 0.25);
    Finish(b, 0.55, 60);
    return b;
}

// A locker on the map opens: a wooden creak, then a sparkling major chord.
Buffer ChestBox() {
    Buffer b = Silence(1.8);
    Glide(b, 0.0, 140, 210, 0.25, 0.25);
    NoiseBurst(b, 0.0, 0.25, 0.2, 700, 6, 0.2);
    Kick(b, 0.25, 0.5);
    for (int n : {72, 76, 79}) Brass(b, 0.3, Note(n), 0.35, 0.5);
    for (int i = 0; i < 8; ++i) Bell(b, 0.32 + i * 0.045, Note(84 + (i * 5) % 12), 0.2, 0.18);
    Reverb(b, 0.3);
    Finish(b, 0.75, 60);
    return b;
}

// The daily bonus: a cascade of coins landing on a warm chord.
Buffer DailyBonus() {
    Buffer b = Silence(1.8);
    for (int i = 0; i < 10; ++i) Bell(b, i * 0.055, Note(86 + (i % 4) * 2), 0.3, 0.09);
    for (int n : {67, 71, 74, 79}) EPiano(b, 0.55, Note(n), 0.3, 0.5);
    Chorus(b, 2, 0.6, 0.25);
    Reverb(b, 0.3);
    Finish(b, 0.75, 60);
    return b;
}

// A daily task starts: a bright "blip-blip-up".
Buffer DailyTaskActivate() {
    Buffer b = Silence(0.6);
    SoftSquare(b, 0.0, Note(79), 0.35, 0.05);
    SoftSquare(b, 0.08, Note(79), 0.35, 0.05);
    SoftSquare(b, 0.16, Note(86), 0.4, 0.12);
    LowPass(b, 4500);
    Reverb(b, 0.2);
    Finish(b, 0.6, 20);
    return b;
}

// A daily task swapped: a card flipped, a quick swish down and up.
Buffer DailyTaskSwitch() {
    Buffer b = Silence(0.45);
    NoiseBurst(b, 0.0, 0.12, 0.3, 2600, 1.2, 0.04);
    NoiseBurst(b, 0.12, 0.14, 0.3, 3600, 1.2, 0.05);
    Pluck(b, 0.2, Note(74), 0.3, 0.05);
    Reverb(b, 0.15);
    Finish(b, 0.55, 20);
    return b;
}

// A kitchen upgrade bought: a rising sweep and a bright brass hit.
Buffer Upgrade() {
    Buffer b = Silence(1.5);
    for (int i = 0; i < 8; ++i) Pluck(b, i * 0.035, Note(60 + i * 3), 0.25, 0.08);
    for (int n : {72, 79, 84}) Brass(b, 0.3, Note(n), 0.4, 0.4);
    Bell(b, 0.3, Note(96), 0.2, 0.3);
    Chorus(b, 2, 0.7, 0.25);
    Reverb(b, 0.28);
    Finish(b, 0.75, 60);
    return b;
}

// Already at the top level: a soft two-note "bonk-bonk" down, telling no without scolding.
Buffer UpgradeMax() {
    Buffer b = Silence(0.6);
    Pluck(b, 0.0, Note(62), 0.6, 0.07);
    Pluck(b, 0.12, Note(57), 0.6, 0.1);
    LowPass(b, 2500);
    Reverb(b, 0.15);
    Finish(b, 0.6, 20);
    return b;
}

// --- power-ups -------------------------------------------------------------------------------------

// Any booster switched on: a magic shimmer rising an octave.
Buffer PowerUpActive() {
    Buffer b = Silence(1.2);
    for (int k = 0; k < 4; ++k) Glide(b, k * 0.03, Note(72 + k * 4), Note(84 + k * 4), 0.5, 0.25);
    for (int i = 0; i < 6; ++i) Bell(b, 0.1 + i * 0.06, Note(91 + (i % 3) * 3), 0.15, 0.12);
    Chorus(b, 3, 1.2, 0.35);
    Reverb(b, 0.35);
    Finish(b, 0.7, 50);
    return b;
}

// The big magic pudding: a wobbly jelly "boing".
Buffer PowerUpPudding() {
    Buffer b = Silence(1.0);
    double phase = 0;
    for (size_t i = 0; i < size_t(0.7 * kRate); ++i) {
        const double t = double(i) / kRate;
        const double f = 180 * (1 + 0.45 * std::exp(-t / 0.25) * std::sin(2 * kPi * 9 * t)) * (1 + t * 0.6);
        phase += 2 * kPi * f / kRate;
        b[i] = float((std::sin(phase) + 0.3 * std::sin(2 * phase)) * Env(t, 0.005, 0.22));
    }
    LowPass(b, 3000);
    Reverb(b, 0.2);
    Finish(b, 0.7, 40);
    return b;
}

// The cupcake: sweet twinkles scattered over a high major chord.
Buffer PowerUpCupCake() {
    Buffer b = Silence(1.3);
    const int notes[] = {88, 92, 95, 100, 95, 100, 104};
    for (int i = 0; i < 7; ++i) Bell(b, i * 0.05 + 0.02 * Random01(), Note(notes[i]), 0.22, 0.12);
    for (int n : {76, 80, 83}) EPiano(b, 0.0, Note(n), 0.2, 0.4);
    Reverb(b, 0.35);
    Finish(b, 0.7, 50);
    return b;
}

}  // namespace

const std::vector<Recipe>& EffectRecipes() {
    static const std::vector<Recipe> r = {
        {"ui_button", Button},
        {"ui_target_page", TargetPage},
        {"ui_welcome", WelcomePopup},
        {"tutorial_intro", Intro},
        {"dish_click", DishClick},
        {"dish_ready", DishReady},
        {"dish_squeeze", Squeeze},
        {"dish_dustbin", Dustbin},
        {"level_penalty", Penalty},
        {"order_new", NewOrder},
        {"order_completed", OrderCompleted},
        {"voice_male_happy_1", MaleHappy1},
        {"voice_male_happy_2", MaleHappy2},
        {"voice_male_unhappy_1", MaleUnHappy1},
        {"voice_male_unhappy_2", MaleUnHappy2},
        {"voice_female_happy_1", FemaleHappy1},
        {"voice_female_happy_2", FemaleHappy2},
        {"voice_female_unhappy_1", FemaleUnHappy1},
        {"voice_female_unhappy_2", FemaleUnHappy2},
        {"reward_coin", RewardCoin},
        {"reward_like", RewardLike},
        {"reward_dish", RewardDish},
        {"level_complete", LevelComplete},
        {"level_fail", LevelFail},
        {"map_chest", ChestBox},
        {"daily_bonus", DailyBonus},
        {"daily_task_activate", DailyTaskActivate},
        {"daily_task_switch", DailyTaskSwitch},
        {"upgrade", Upgrade},
        {"upgrade_max", UpgradeMax},
        {"power_up_active", PowerUpActive},
        {"power_up_pudding", PowerUpPudding},
        {"power_up_cupcake", PowerUpCupCake},
    };
    return r;
}

}  // namespace synth

// The music loops: the menu's and one per restaurant, each with its own tempo, key, groove and lead
// instrument, so a player hears at once which kitchen they are in. Every loop is rendered with a tail
// that is folded back onto its start, so it repeats without a gap or a click.
#include <algorithm>
#include <cmath>

#include "Recipes.h"

namespace synth {

namespace {

// Where a beat falls: bars of `perBar` beats at `bpm`; off-beat eighths are pushed late by `swing`
// (0.5 = straight, 0.62 = a shuffle).
struct Grid {
    double bpm;
    int perBar = 4;
    double swing = 0.5;
    double Beat() const { return 60.0 / bpm; }
    double At(int bar, double beat) const {
        const double whole = std::floor(beat), frac = beat - whole;
        const double f = std::fabs(frac - 0.5) < 1e-9 ? swing : frac;
        return (bar * perBar + whole + f) * Beat();
    }
    double Length(int bars) const { return bars * perBar * Beat(); }
};

// A melody written as eighth notes, one row of `slots` per bar, 0 = rest; each note lasts until the
// next one (at most `maxSlots`).
template <size_t Bars, size_t Slots, class Play>
void Melody(const Grid& g, const int (&rows)[Bars][Slots], int maxSlots, Play play) {
    std::vector<std::pair<int, int>> notes;  // slot index, midi
    for (size_t bar = 0; bar < Bars; ++bar)
        for (size_t s = 0; s < Slots; ++s)
            if (rows[bar][s] > 0) notes.push_back({int(bar * Slots + s), rows[bar][s]});
    const int total = int(Bars * Slots);
    for (size_t i = 0; i < notes.size(); ++i) {
        const int next = i + 1 < notes.size() ? notes[i + 1].first : notes[0].first + total;
        const int slots = std::min(maxSlots, next - notes[i].first);
        const int bar = notes[i].first / int(Slots);
        const double beat = (notes[i].first % int(Slots)) * 0.5;
        play(g.At(bar, beat), Note(notes[i].second), slots * 0.5 * g.Beat());
    }
}

// Tail rendered past the loop's end: long enough for every note and the room to die away.
constexpr double kTail = 2.5;

// The menu: an unhurried, warm electric piano in F, gentle marimba tune, soft shaker.
Buffer MenuLoop() {
    const Grid g{96};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {41, 40, 38, 46, 41, 45, 46, 48};
    const int chords[bars][3] = {{65, 69, 72}, {64, 67, 72}, {62, 65, 69}, {62, 65, 70},
                                 {65, 69, 72}, {64, 69, 72}, {62, 65, 70}, {64, 67, 70}};
    const int tune[bars][8] = {{77, 0, 0, 76, 77, 0, 79, 0}, {76, 0, 0, 0, 72, 0, 0, 0}, {74, 0, 0, 72, 74, 0, 77, 0},
                               {74, 0, 0, 0, 70, 0, 0, 0}, {72, 0, 77, 0, 81, 0, 79, 77}, {76, 0, 0, 0, 72, 0, 0, 0},
                               {74, 0, 72, 0, 70, 0, 74, 0}, {72, 0, 0, 0, 0, 0, 0, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        Bass(b, g.At(bar, 0), Note(roots[bar]), 0.4, g.Beat() * 1.8);
        Bass(b, g.At(bar, 2), Note(roots[bar] + 7), 0.3, g.Beat() * 1.8);
        for (int n : chords[bar]) {
            EPiano(b, g.At(bar, 0), Note(n), 0.12, 0.9);
            EPiano(b, g.At(bar, 2.5), Note(n), 0.08, 0.5);
        }
        for (int e = 0; e < 8; ++e) Shaker(b, g.At(bar, e * 0.5), e % 2 ? 0.05 : 0.08);
        Kick(b, g.At(bar, 0), 0.3);
    }
    Melody(g, tune, 4, [&](double t, double f, double len) { Pluck(b, t, f, 0.22, std::max(0.2, len * 0.6)); });
    Chorus(b, 2.5, 0.4, 0.3);
    Reverb(b, 0.3, 0.82);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The burger shop: a bouncy diner boogie in C, walking bass, organ stabs, backbeat.
Buffer BurgerLoop() {
    const Grid g{138, 4, 0.58};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {36, 36, 41, 36, 43, 41, 36, 43};
    const int walk[8] = {0, 4, 7, 9, 10, 9, 7, 4};
    const int tune[bars][8] = {{72, 0, 76, 0, 79, 0, 76, 0}, {81, 0, 79, 0, 76, 0, 72, 0}, {77, 0, 81, 0, 84, 0, 81, 0},
                               {79, 0, 76, 0, 72, 0, 0, 0}, {79, 0, 83, 0, 86, 0, 83, 0}, {81, 0, 77, 0, 72, 0, 74, 0},
                               {76, 0, 72, 0, 76, 79, 0, 0}, {79, 77, 74, 71, 0, 0, 67, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        for (int e = 0; e < 8; ++e) Bass(b, g.At(bar, e * 0.5), Note(r + walk[e]), 0.32, g.Beat() * 0.4);
        for (int beat = 1; beat < 4; beat += 2)
            for (int n : {r + 24 + 4, r + 24 + 7, r + 24 + 10}) Organ(b, g.At(bar, beat + 0.5), Note(n), 0.05, g.Beat() * 0.3);
        Kick(b, g.At(bar, 0), 0.55);
        Kick(b, g.At(bar, 2), 0.45);
        Snare(b, g.At(bar, 1), 0.3);
        Snare(b, g.At(bar, 3), 0.3);
        for (int e = 0; e < 8; ++e) Hat(b, g.At(bar, e * 0.5), e % 2 ? 0.07 : 0.11);
    }
    Melody(g, tune, 2, [&](double t, double f, double len) { Organ(b, t, f, 0.14, len * 0.85); });
    Reverb(b, 0.18, 0.7);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The barbecue: a country two-step in G, boom-chick bass and strum, a banjo-ish picked tune.
Buffer BbqLoop() {
    const Grid g{112, 4, 0.6};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {43, 43, 48, 43, 50, 50, 43, 50};
    const int tune[bars][8] = {{71, 74, 79, 74, 71, 74, 79, 74}, {71, 0, 69, 67, 0, 0, 0, 0}, {72, 76, 79, 76, 72, 76, 79, 76},
                               {74, 0, 71, 0, 67, 0, 0, 0}, {74, 78, 81, 78, 74, 78, 81, 78}, {78, 0, 76, 74, 0, 72, 0, 0},
                               {71, 74, 79, 74, 83, 0, 79, 0}, {78, 0, 74, 0, 76, 0, 78, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        const int third = 4;  // every chord of the tune is major
        Twang(b, g.At(bar, 0), Note(r - 12), 0.45, 0.5);
        Twang(b, g.At(bar, 2), Note(r - 5), 0.4, 0.5);
        for (int beat : {1, 3})
            for (int k = 0; k < 3; ++k) Twang(b, g.At(bar, beat) + k * 0.012, Note(r + 12 + (k == 0 ? 0 : k == 1 ? third : 7)), 0.12, 0.25);
        Snare(b, g.At(bar, 1), 0.12);
        Snare(b, g.At(bar, 3), 0.12);
        for (int e = 0; e < 8; ++e) Shaker(b, g.At(bar, e * 0.5), e % 2 ? 0.04 : 0.06);
    }
    Melody(g, tune, 2, [&](double t, double f, double len) { Twang(b, t, f, 0.3, std::max(0.25, len)); });
    LowPass(b, 7000);
    Reverb(b, 0.2, 0.72);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The bakery: a sweet music-box waltz in D, pizzicato bass on one, soft chords on two and three.
Buffer BakeryLoop() {
    const Grid g{138, 3};
    const int bars = 16;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {50, 45, 47, 43, 50, 43, 45, 50, 50, 45, 47, 43, 50, 45, 43, 45};
    const int tune[bars][6] = {{86, 0, 0, 0, 81, 0}, {85, 0, 0, 0, 81, 0}, {83, 0, 86, 0, 90, 0}, {88, 0, 0, 0, 86, 0},
                               {86, 0, 88, 0, 90, 0}, {91, 0, 90, 0, 88, 0}, {88, 0, 0, 0, 85, 0}, {86, 0, 0, 0, 0, 0},
                               {90, 0, 0, 0, 86, 0}, {88, 0, 0, 0, 85, 0}, {86, 0, 83, 0, 86, 0}, {91, 0, 0, 0, 86, 0},
                               {90, 0, 88, 0, 86, 0}, {85, 0, 86, 0, 88, 0}, {86, 0, 83, 0, 79, 0}, {81, 0, 0, 0, 0, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        const bool minor = r == 47;  // B minor
        Pluck(b, g.At(bar, 0), Note(r - 12), 0.35, 0.25);
        for (int beat : {1, 2})
            for (int n : {r + 12, r + 12 + (minor ? 3 : 4), r + 19}) Pluck(b, g.At(bar, beat), Note(n), 0.07, 0.15);
    }
    Melody(g, tune, 4, [&](double t, double f, double) { Bell(b, t, f, 0.16, 0.3); });
    Chorus(b, 2, 0.3, 0.25);
    Reverb(b, 0.32, 0.82);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The ice-cream parlour: a bright, bouncy jingle in E flat, a rounded chiptune lead doubled by a
// glockenspiel, staccato octave bass, four on the floor.
Buffer IceCreamLoop() {
    const Grid g{126};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {39, 44, 46, 39, 39, 44, 46, 39};
    const int tune[bars][8] = {{75, 0, 79, 82, 0, 79, 75, 0}, {80, 0, 84, 0, 80, 0, 77, 0}, {79, 0, 82, 0, 86, 0, 84, 82},
                               {79, 0, 0, 0, 75, 0, 0, 0}, {75, 77, 79, 0, 82, 0, 87, 0}, {84, 0, 80, 0, 77, 0, 80, 0},
                               {82, 0, 79, 0, 77, 0, 74, 0}, {75, 0, 0, 79, 82, 0, 0, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        for (int e = 0; e < 8; ++e) Bass(b, g.At(bar, e * 0.5), Note(r + (e % 2 ? 12 : 0)), 0.28, g.Beat() * 0.22);
        for (int beat = 0; beat < 4; ++beat) Kick(b, g.At(bar, beat), 0.35);
        for (int beat : {1, 3}) Snare(b, g.At(bar, beat), 0.15);
        for (int e = 0; e < 8; ++e)
            if (e % 2) Hat(b, g.At(bar, e * 0.5), 0.08);
    }
    Melody(g, tune, 2, [&](double t, double f, double len) {
        SoftSquare(b, t, f, 0.12, len * 0.7);
        Bell(b, t, f * 2, 0.06, 0.12);
    });
    Reverb(b, 0.22, 0.75);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The sandwich bar: a relaxed lounge swing in B flat, walking bass, vibraphone tune, swung ride.
Buffer SandwichLoop() {
    const Grid g{120, 4, 0.64};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    // ii - V - I - vi, twice: Cm7 F7 Bbmaj7 Gm7.
    const int roots[bars] = {48, 41, 46, 43, 48, 41, 46, 46};
    const int voicing[bars][4] = {{63, 67, 70, 72}, {63, 65, 69, 72}, {62, 65, 69, 70}, {62, 65, 67, 70},
                                  {63, 67, 70, 72}, {63, 65, 69, 72}, {62, 65, 69, 70}, {62, 65, 69, 70}};
    const int walks[bars][4] = {{0, 3, 7, 10}, {0, 4, 7, 6}, {0, 2, 4, 7}, {0, 3, 7, 8},
                                {0, 3, 7, 10}, {0, 4, 7, 10}, {0, 4, 7, 9}, {0, 2, 4, 1}};
    const int tune[bars][8] = {{79, 0, 0, 77, 75, 0, 72, 0}, {74, 0, 0, 0, 72, 0, 69, 0}, {70, 0, 74, 0, 77, 0, 81, 0},
                               {79, 0, 0, 0, 0, 0, 74, 0}, {75, 0, 79, 0, 82, 0, 79, 77}, {75, 0, 72, 0, 69, 0, 72, 0},
                               {74, 0, 0, 0, 69, 0, 70, 0}, {0, 0, 0, 0, 0, 0, 0, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        for (int beat = 0; beat < 4; ++beat) Bass(b, g.At(bar, beat), Note(roots[bar] - 12 + walks[bar][beat]), 0.38, g.Beat() * 0.85);
        for (int n : voicing[bar]) {
            EPiano(b, g.At(bar, 0), Note(n), 0.06, 0.4);
            EPiano(b, g.At(bar, 1.5), Note(n), 0.07, 0.35);
        }
        for (double beat : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) Hat(b, g.At(bar, beat), 0.07, 0.09);
        for (int beat : {1, 3}) NoiseBurst(b, g.At(bar, beat), 0.15, 0.06, 3500, 0.6, 0.06);  // brushes
    }
    Melody(g, tune, 4, [&](double t, double f, double len) { Vibes(b, t, f, 0.2, std::max(0.3, len)); });
    Reverb(b, 0.26, 0.8);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The seafood restaurant: a sunny calypso in A, steel pan tune, syncopated bass, congas and shaker.
Buffer SeafoodLoop() {
    const Grid g{116};
    const int bars = 8;
    Buffer b = Silence(g.Length(bars) + kTail);
    const int roots[bars] = {45, 50, 52, 45, 45, 50, 52, 45};
    const int tune[bars][8] = {{76, 0, 73, 76, 0, 78, 0, 76}, {74, 0, 78, 0, 81, 0, 78, 0}, {80, 0, 76, 80, 0, 83, 0, 80},
                               {81, 0, 0, 0, 76, 0, 73, 0}, {73, 76, 0, 81, 0, 76, 0, 73}, {74, 0, 78, 81, 0, 86, 0, 85},
                               {83, 0, 80, 0, 76, 0, 78, 80}, {81, 0, 0, 0, 0, 0, 0, 0}};
    for (int bar = 0; bar < bars; ++bar) {
        const int r = roots[bar];
        for (double beat : {0.0, 1.5, 2.0, 3.5}) Bass(b, g.At(bar, beat), Note(r - 12 + (beat == 2.0 ? 7 : 0)), 0.36, g.Beat() * 0.6);
        for (double beat : {0.5, 1.5, 2.5, 3.0})
            for (int n : {r + 12, r + 16, r + 19}) SteelPan(b, g.At(bar, beat), Note(n), 0.04, 0.12);
        Conga(b, g.At(bar, 0.5), 300, 0.25);
        Conga(b, g.At(bar, 1.5), 230, 0.3);
        Conga(b, g.At(bar, 3.0), 300, 0.2);
        Conga(b, g.At(bar, 3.5), 230, 0.25);
        for (int e = 0; e < 8; ++e) Shaker(b, g.At(bar, e * 0.5), e % 2 ? 0.05 : 0.08);
    }
    Melody(g, tune, 2, [&](double t, double f, double) { SteelPan(b, t, f, 0.28, 0.22); });
    Reverb(b, 0.22, 0.76);
    FinishLoop(b, g.Length(bars));
    return b;
}

// The grill: frying fat, a bright hiss with crackles at random.
Buffer SizzleLoop() {
    const double len = 2.0;
    Buffer b = Silence(len + 0.1);
    double hp = 0, prev = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double n = Noise();
        hp = 0.92 * (hp + n - prev);
        prev = n;
        b[i] = float(hp * 0.18);
    }
    for (int k = 0; k < 140; ++k) {
        const size_t s0 = size_t(Random01() * (len - 0.02) * kRate);
        const double amp = 0.3 + 0.7 * std::fabs(Noise());
        for (size_t i = 0; i < 300 && s0 + i < b.size(); ++i) b[s0 + i] += float(Noise() * amp * std::exp(-double(i) / 40));
    }
    LowPass(b, 7000);
    // Cross-fade the extra tail into the head so the hiss joins seamlessly.
    const size_t n = size_t(len * kRate), x = b.size() - n;
    for (size_t i = 0; i < x; ++i) {
        const float w = float(i) / float(x);
        b[i] = b[i] * w + b[n + i] * (1 - w);
    }
    b.resize(n);
    FinishLoop(b, len, 0.45, 0.045);
    return b;
}

}  // namespace

const std::vector<Recipe>& LoopRecipes() {
    static const std::vector<Recipe> r = {
        {"music_menu", MenuLoop},         {"music_burger", BurgerLoop},     {"music_bbq", BbqLoop},
        {"music_bakery", BakeryLoop},     {"music_icecream", IceCreamLoop}, {"music_sandwich", SandwichLoop},
        {"music_seafood", SeafoodLoop},   {"sizzle_loop", SizzleLoop},
    };
    return r;
}

}  // namespace synth

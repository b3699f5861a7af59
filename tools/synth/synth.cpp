// Synthesises every sound clip of the game as 16-bit mono WAV files: interface clicks and pops, the
// grill's sizzle loop, the coin ping (with the pre-rendered pitch steps of the rising collect sound),
// chime, fanfare, the customers' happy and sad chirps, and a short music loop.
//
// Usage: sizzle_synth OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

std::mt19937 gRng(20261223);  // fixed: the same build makes the same files

float Noise() { return std::uniform_real_distribution<float>(-1.f, 1.f)(gRng); }

Buffer Silence(double seconds) { return Buffer(size_t(seconds * kRate), 0.f); }

// Attack / exponential decay envelope.
double Env(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Adds a bell-like tone: a few inharmonic partials, each decaying faster the higher it is.
void Bell(Buffer& b, double start, double freq, double amp, double decay) {
    static const double ratios[] = {1.0, 2.0, 3.01, 4.17, 5.43};
    static const double gains[] = {1.0, 0.45, 0.25, 0.12, 0.06};
    size_t s0 = size_t(start * kRate);
    size_t n = size_t(decay * 6 * kRate);
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 5; ++k) v += gains[k] * std::sin(2 * kPi * freq * ratios[k] * t) * Env(t, 0.002, decay / (1 + k * 0.6));
        b[s0 + i] += float(amp * v);
    }
}

// Adds a soft plucked/marimba note: sine with a touch of its octave and a quick decay.
void Pluck(Buffer& b, double start, double freq, double amp, double decay) {
    size_t s0 = size_t(start * kRate);
    size_t n = size_t(decay * 6 * kRate);
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = double(i) / kRate;
        double v = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t) * std::exp(-t / (decay * 0.3));
        b[s0 + i] += float(amp * v * Env(t, 0.004, decay));
    }
}

// Adds a warm brass-like note: band-limited saw (sum of harmonics) with vibrato and a swell.
void Brass(Buffer& b, double start, double freq, double amp, double length) {
    size_t s0 = size_t(start * kRate);
    size_t n = size_t((length + 0.25) * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = double(i) / kRate;
        double vib = 1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
        phase += 2 * kPi * freq * vib / kRate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(phase * h) / h * std::exp(-h * 0.18);
        double env = std::min(1.0, t / 0.04) * (t < length ? 1.0 : std::exp(-(t - length) / 0.08));
        b[s0 + i] += float(amp * 0.6 * v * env);
    }
}

// A pitch glide with vibrato and a vowel-ish formant: the customers' voices.
void Chirp(Buffer& b, double start, double f0, double f1, double length, double amp) {
    size_t s0 = size_t(start * kRate);
    size_t n = size_t(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = double(i) / kRate, u = t / length;
        double f = f0 + (f1 - f0) * (u * u * (3 - 2 * u));
        f *= 1 + 0.02 * std::sin(2 * kPi * 7 * t);
        phase += 2 * kPi * f / kRate;
        double v = std::sin(phase) + 0.5 * std::sin(2 * phase) * 0.6 + 0.25 * std::sin(3 * phase) * 0.5;
        double env = std::sin(kPi * std::min(1.0, u)) * std::min(1.0, u * 12);
        b[s0 + i] += float(amp * v * env);
    }
}

// One-pole low-pass in place.
void LowPass(Buffer& b, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate), y = 0;
    for (float& s : b) s = float(y += a * (s - y));
}

// A small Schroeder room: four combs in parallel, two all-passes in series, mixed in at `wet`.
void Reverb(Buffer& b, double wet, double room = 0.78) {
    const int combs[] = {1557, 1617, 1491, 1422};
    const int alls[] = {225, 556};
    Buffer out(b.size(), 0.f);
    for (int d : combs) {
        Buffer line(size_t(d), 0.f);
        size_t p = 0;
        double lp = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            float y = line[p];
            lp = y * 0.6 + lp * 0.4;  // damping: highs die first, as in a real room
            line[p] = float(b[i] + lp * room);
            out[i] += y * 0.25f;
            p = (p + 1) % line.size();
        }
    }
    for (int d : alls) {
        Buffer line(size_t(d), 0.f);
        size_t p = 0;
        for (float& s : out) {
            float y = line[p];
            float x = s;
            line[p] = float(x + y * 0.5);
            s = float(y - x * 0.5);
            p = (p + 1) % line.size();
        }
    }
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(b[i] * (1 - wet * 0.5) + out[i] * wet);
}

// A gentle chorus: the sound plus a copy on a slowly swaying delay.
void Chorus(Buffer& b, double depthMs = 3, double rate = 0.8, double mix = 0.35) {
    Buffer dry = b;
    for (size_t i = 0; i < b.size(); ++i) {
        double d = (12 + depthMs * std::sin(2 * kPi * rate * double(i) / kRate)) * kRate / 1000.0;
        double pos = double(i) - d;
        if (pos < 0) continue;
        size_t k = size_t(pos);
        double f = pos - double(k);
        double v = dry[k] * (1 - f) + (k + 1 < dry.size() ? dry[k + 1] : 0) * f;
        b[i] = float(dry[i] * (1 - mix) + v * mix);
    }
}

// Scales to a peak of `peak` and fades the last few milliseconds so no clip ends on a click.
void Finish(Buffer& b, double peak = 0.8, double fadeMs = 8) {
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    if (m > 0)
        for (float& s : b) s = float(s / m * peak);
    size_t f = std::min(b.size(), size_t(fadeMs * kRate / 1000));
    for (size_t i = 0; i < f; ++i) b[b.size() - 1 - i] *= float(i) / float(f);
}

// Resamples by `pitch` (0.75 = lower and longer), linear interpolation.
Buffer Repitch(const Buffer& b, double pitch) {
    Buffer out(size_t(double(b.size()) / pitch));
    for (size_t i = 0; i < out.size(); ++i) {
        double pos = double(i) * pitch;
        size_t k = size_t(pos);
        double f = pos - double(k);
        out[i] = float(b[std::min(k, b.size() - 1)] * (1 - f) + b[std::min(k + 1, b.size() - 1)] * f);
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t data = uint32_t(b.size() * 2);
    f.write("RIFF", 4); u32(36 + data); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(data);
    for (float s : b) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
    return bool(f);
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer Click() {
    Buffer b = Silence(0.09);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / kRate;
        b[i] = float(std::sin(2 * kPi * 1750 * t) * Env(t, 0.0008, 0.012) * 0.8 + std::sin(2 * kPi * 3500 * t) * Env(t, 0.0005, 0.005) * 0.3 +
                     Noise() * Env(t, 0.0003, 0.003) * 0.4);
    }
    Reverb(b, 0.12);
    Finish(b, 0.6);
    return b;
}

Buffer Pop() {
    Buffer b = Silence(0.22);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / kRate;
        double f = 320 + 700 * std::exp(-t / 0.025);
        phase += 2 * kPi * f / kRate;
        b[i] = float((std::sin(phase) + 0.2 * std::sin(2 * phase)) * Env(t, 0.002, 0.05));
    }
    Reverb(b, 0.18);
    Finish(b, 0.7);
    return b;
}

Buffer SizzleLoop() {
    const double len = 2.0;
    Buffer b = Silence(len);
    // Frying fat: bright hiss with little crackles at random.
    double hp = 0, prev = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double n = Noise();
        hp = 0.92 * (hp + n - prev);
        prev = n;
        b[i] = float(hp * 0.18);
    }
    std::uniform_real_distribution<double> at(0, len - 0.02);
    for (int k = 0; k < 140; ++k) {
        size_t s0 = size_t(at(gRng) * kRate);
        double amp = 0.3 + 0.7 * std::fabs(Noise());
        for (size_t i = 0; i < 300 && s0 + i < b.size(); ++i) b[s0 + i] += float(Noise() * amp * std::exp(-double(i) / 40));
    }
    LowPass(b, 7000);
    // Make it loop seamlessly: cross-fade the tail into the head.
    size_t x = size_t(0.1 * kRate);
    for (size_t i = 0; i < x; ++i) {
        float w = float(i) / float(x);
        b[i] = b[i] * w + b[b.size() - x + i] * (1 - w);
    }
    b.resize(b.size() - x);
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    for (float& s : b) s = s / m * 0.45f;
    return b;
}

Buffer Coin() {
    Buffer b = Silence(0.7);
    Bell(b, 0.0, Note(83), 0.5, 0.08);   // B5
    Bell(b, 0.06, Note(88), 0.7, 0.18);  // E6
    Reverb(b, 0.25);
    Finish(b, 0.75);
    return b;
}

Buffer Chime() {
    Buffer b = Silence(1.4);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Bell(b, i * 0.09, Note(notes[i]), 0.5, 0.35);
    Chorus(b, 2, 0.6, 0.3);
    Reverb(b, 0.35);
    Finish(b, 0.75, 30);
    return b;
}

Buffer Fanfare() {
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

Buffer HappyChirp() {
    Buffer b = Silence(0.5);
    Chirp(b, 0.00, 520, 700, 0.14, 0.6);
    Chirp(b, 0.15, 620, 980, 0.22, 0.7);
    LowPass(b, 4000);
    Reverb(b, 0.2);
    Finish(b, 0.7, 20);
    return b;
}

Buffer SadChirp() {
    Buffer b = Silence(0.75);
    Chirp(b, 0.00, 560, 470, 0.2, 0.6);
    Chirp(b, 0.2, 470, 300, 0.42, 0.65);
    LowPass(b, 3000);
    Reverb(b, 0.2);
    Finish(b, 0.7, 30);
    return b;
}

// Four bars of a bouncy I-vi-IV-V in C at 112 bpm: bass, offbeat chords and a marimba melody.
Buffer MusicLoop() {
    const double beat = 60.0 / 112.0;
    const double len = 16 * beat;
    Buffer b = Silence(len + 1.0);  // a tail to fold back into the start
    const int roots[] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[16] = {76, 79, 77, 76, 72, 76, 74, 72, 69, 72, 74, 77, 79, 77, 74, 71};
    for (int bar = 0; bar < 4; ++bar) {
        for (int q = 0; q < 4; ++q) {
            double t = (bar * 4 + q) * beat;
            Pluck(b, t, Note(roots[bar] - (q % 2 ? 0 : 12) + 12), q % 2 ? 0.22 : 0.32, 0.22);
            for (int n : chords[bar]) Pluck(b, t + beat * 0.5, Note(n), 0.09, 0.16);
            Pluck(b, t, Note(melody[bar * 4 + q]), 0.2, 0.3);
            if (q == 3) Pluck(b, t + beat * 0.5, Note(melody[bar * 4 + q] + 2), 0.12, 0.2);
        }
    }
    // Shaker on the eighths.
    for (int e = 0; e < 32; ++e) {
        size_t s0 = size_t(e * beat * 0.5 * kRate);
        for (size_t i = 0; i < 1800 && s0 + i < b.size(); ++i) b[s0 + i] += float(Noise() * 0.05 * std::exp(-double(i) / 300) * (e % 2 ? 0.6 : 1));
    }
    Chorus(b, 2.5, 0.5, 0.25);
    Reverb(b, 0.22);
    size_t n = size_t(len * kRate);
    for (size_t i = n; i < b.size(); ++i) b[i - n] += b[i];
    b.resize(n);
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    for (float& s : b) s = s / m * 0.7f;
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sizzle_synth OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct Clip {
        std::string name;
        Buffer data;
    };
    Buffer coin = Coin();
    std::vector<Clip> clips = {{"click", Click()},        {"pop", Pop()},           {"sizzle_loop", SizzleLoop()},
                               {"coin", coin},           {"chime", Chime()},       {"fanfare", Fanfare()},
                               {"chirp_happy", HappyChirp()}, {"chirp_sad", SadChirp()}, {"music_loop", MusicLoop()}};
    // The rising collect sound: pitch 0.75 to 0.95 in steps of 0.04.
    for (int p = 75; p <= 95; p += 4) {
        char name[32];
        std::snprintf(name, sizeof name, "coin_%03d", p);
        clips.push_back({name, Repitch(coin, p / 100.0)});
    }
    for (const Clip& c : clips) {
        if (!WriteWav(dir / (c.name + ".wav"), c.data)) {
            std::fprintf(stderr, "sizzle_synth: cannot write %s\n", (dir / c.name).string().c_str());
            return 1;
        }
    }
    return 0;
}

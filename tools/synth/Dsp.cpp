/*
 * Instruments and drums describe a note as a function of time, and AddAt sums it onto whatever the
 * buffer already holds, so overlapping notes simply add up. Voice and NoiseBurst instead build a
 * scratch buffer, shape it with BandPass and lay it in with Mix. Random values come from one
 * shared generator, so a clip depends on its seed and on the order of its calls. Filters, Reverb
 * and Chorus then work in place on the whole buffer, and Finish or FinishLoop sets the final level
 * before WriteWav turns it into 16-bit samples.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

namespace synth {

namespace {
// Shared by Noise and Random01: one extra draw, or two calls swapped, changes every random value
// after it until the next SeedNoise.
std::mt19937 gRng(20261223);

// Adds n samples of f(t) into b from start, clipped to the buffer.
template <class F>
void AddAt(Buffer& b, double start, double seconds, F f) {
    // Converting a negative double to size_t is undefined, so a note starting before zero is
    // dropped whole, not trimmed.
    if (start < 0) return;
    const size_t s0 = size_t(start * kRate);
    const size_t n = size_t(seconds * kRate);
    // f gets the time since the note began and is called once per sample in rising order. Callers
    // that keep a phase or a delay line between calls depend on that.
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) b[s0 + i] += float(f(double(i) / kRate));
}

// RBJ biquad band-pass (constant peak gain), run over a buffer in place.
void BandPass(Buffer& b, double centre, double q) {
    // w is the centre in radians per sample, and a larger q gives a narrower band. The
    // coefficients are divided by a0 here so that the loop need not do it.
    const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : b) {
        // The x1 term is missing because this filter's middle feed-forward coefficient is zero; x1
        // is kept only to become x2.
        const double x = s, y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        s = float(y);
    }
}

// Unlike the instruments, this takes its position in samples, not seconds. Whatever runs past the
// end of into is dropped.
void Mix(Buffer& into, const Buffer& part, size_t at, double gain) {
    for (size_t i = 0; i < part.size() && at + i < into.size(); ++i) into[at + i] += float(part[i] * gain);
}

float Peak(const Buffer& b) {
    float m = 0;
    // An empty or silent buffer gives 0, which both finishing functions test before dividing by
    // it.
    for (float s : b) m = std::max(m, std::fabs(s));
    return m;
}
}  // namespace

void SeedNoise(uint32_t seed) { gRng.seed(seed); }
float Noise() { return std::uniform_real_distribution<float>(-1.f, 1.f)(gRng); }
double Random01() { return std::uniform_real_distribution<double>(0, 1)(gRng); }

Buffer Silence(double seconds) { return Buffer(size_t(seconds * kRate), 0.f); }

// Rises linearly to 1, then falls to 1/e of its level every decay seconds. It never reaches zero,
// so callers choose the cut: after six decays about 0.25% is left. An attack of 0 skips the
// division.
double Env(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Twelve semitones double the frequency: 81 gives 440 * 2^(12/12) = 880 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Bell(Buffer& b, double start, double freq, double amp, double decay) {
    static const double ratios[] = {1.0, 2.0, 3.01, 4.17, 5.43};
    static const double gains[] = {1.0, 0.45, 0.25, 0.12, 0.06};
    AddAt(b, start, decay * 6, [&](double t) {
        double v = 0;
        // Partials at or above 0.45 of the sample rate (19845 Hz) are skipped, as they could fold
        // back as false tones. At 4000 Hz the 4.17 partial (16680 Hz) sounds and the 5.43 one
        // (21720 Hz) does not. Higher partials also die sooner, the last in decay / 3.4.
        for (int k = 0; k < 5; ++k)
            if (freq * ratios[k] < kRate * 0.45)
                v += gains[k] * std::sin(2 * kPi * freq * ratios[k] * t) * Env(t, 0.002, decay / (1 + k * 0.6));
        return amp * v;
    });
}

void Pluck(Buffer& b, double start, double freq, double amp, double decay) {
    AddAt(b, start, decay * 6, [&](double t) {
        const double v = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t) * std::exp(-t / (decay * 0.3));
        return amp * v * Env(t, 0.004, decay);
    });
}

void Brass(Buffer& b, double start, double freq, double amp, double length) {
    double phase = 0;
    AddAt(b, start, length + 0.25, [&](double t) {
        const double vib = 1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
        // Phase is summed step by step so the vibrato bends the pitch without jumps in the wave.
        phase += 2 * kPi * freq * vib / kRate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(phase * h) / h * std::exp(-h * 0.18);
        // A 40 ms rise, a hold, then a release after length; the extra 0.25 s passed to AddAt is
        // the room for that release.
        const double env = std::min(1.0, t / 0.04) * (t < length ? 1.0 : std::exp(-(t - length) / 0.08));
        return amp * 0.6 * v * env;
    });
}

void EPiano(Buffer& b, double start, double freq, double amp, double decay) {
    // Two-operator FM: a bright "tine" at the start that mellows as the modulation index falls.
    AddAt(b, start, decay * 5, [&](double t) {
        // The index falls from 2.1 to 0.3. The modulator runs at the carrier's own frequency, so
        // the added overtones stay harmonic.
        const double index = 1.8 * std::exp(-t / 0.12) + 0.3;
        const double mod = std::sin(2 * kPi * freq * t) * index;
        return amp * std::sin(2 * kPi * freq * t + mod) * Env(t, 0.003, decay);
    });
}

void Twang(Buffer& b, double start, double freq, double amp, double decay) {
    // Karplus-Strong: a burst of noise circulating in a delay line of one period, softened each pass.
    const size_t period = std::max<size_t>(2, size_t(kRate / freq));
    Buffer line(period);
    // Draws one random value per sample of the period, so a low note uses up more of the generator
    // than a high one.
    for (float& s : line) s = Noise();
    // decay * freq is the number of periods in one decay: 0.5 s at 440 Hz is 220 periods, so keep
    // is exp(-1/220), about 0.995.
    const double keep = std::exp(-1.0 / (decay * freq));  // loss per period for the wanted decay
    size_t p = 0;
    AddAt(b, start, decay * 5, [&](double t) {
        const size_t q = (p + 1) % period;
        const float out = line[p];
        // Averaging neighbours wears away the high frequencies first, so the noise settles into a
        // mellow tone. out must be read before this overwrites the slot.
        line[p] = float(0.5 * (line[p] + line[q]) * keep);
        p = q;
        return amp * out * std::min(1.0, t / 0.0015);  // a pick, not a click
    });
}

void Organ(Buffer& b, double start, double freq, double amp, double length) {
    static const double bars[] = {1.0, 0.6, 0.45, 0.0, 0.3, 0.0, 0.0, 0.2};  // 8', 4', 2 2/3' ...
    AddAt(b, start, length + 0.08, [&](double t) {
        double v = 0;
        for (int h = 0; h < 8; ++h)
            if (bars[h] > 0) v += bars[h] * std::sin(2 * kPi * freq * (h + 1) * t);
        v += 0.25 * std::sin(2 * kPi * freq * 3 * t) * std::exp(-t / 0.03);  // key click
        const double env = std::min(1.0, t / 0.01) * (t < length ? 1.0 : std::exp(-(t - length) / 0.03));
        return amp * 0.4 * v * env;
    });
}

void SoftSquare(Buffer& b, double start, double freq, double amp, double length) {
    // Odd harmonics that thin out: a square wave's character without its harshness.
    AddAt(b, start, length + 0.1, [&](double t) {
        const double vib = 1 + 0.004 * std::sin(2 * kPi * 6 * t) * std::min(1.0, t * 3);
        double v = 0;
        // The divisor is 1 for the fundamental, 5.8 for the third harmonic and 15.4 for the fifth,
        // a much steeper fall than a true square wave's 1/h.
        for (int h = 1; h <= 9; h += 2) v += std::sin(2 * kPi * freq * vib * h * t) / (h * h * 0.6 + 0.4);
        // The hold sags from 1.0 to 0.7 and the release starts from 0.7. Change the 0.3 and the
        // 0.7 together, or the note steps at length.
        const double env = std::min(1.0, t / 0.008) * (t < length ? 1.0 - 0.3 * t / length : 0.7 * std::exp(-(t - length) / 0.05));
        return amp * 0.6 * v * env;
    });
}

void SteelPan(Buffer& b, double start, double freq, double amp, double decay) {
    static const double ratios[] = {1.0, 2.0, 3.0, 4.02, 5.98};
    static const double gains[] = {1.0, 0.7, 0.22, 0.28, 0.08};
    AddAt(b, start, decay * 5, [&](double t) {
        double v = 0;
        // Higher partials swell in later and fade sooner: the first peaks at 4 ms, the last at 20
        // ms with a decay 4.2 times shorter.
        for (int k = 0; k < 5; ++k) v += gains[k] * std::sin(2 * kPi * freq * ratios[k] * t) * Env(t, 0.004 + k * 0.004, decay / (1 + k * 0.8));
        return amp * 0.7 * v;
    });
}

void Vibes(Buffer& b, double start, double freq, double amp, double decay) {
    AddAt(b, start, decay * 5, [&](double t) {
        // The tremolo moves the level between 0.65 and 1.0 five times a second.
        const double trem = 1 - 0.35 * (0.5 + 0.5 * std::sin(2 * kPi * 5 * t));
        const double v = std::sin(2 * kPi * freq * t) + 0.25 * std::sin(2 * kPi * freq * 4 * t) * std::exp(-t / 0.05);
        return amp * v * trem * Env(t, 0.002, decay);
    });
}

void Bass(Buffer& b, double start, double freq, double amp, double length) {
    AddAt(b, start, length + 0.08, [&](double t) {
        const double v = std::sin(2 * kPi * freq * t) + 0.35 * std::sin(4 * kPi * freq * t) * std::exp(-t / 0.08) +
                         0.15 * std::sin(6 * kPi * freq * t) * std::exp(-t / 0.04);
        // The hold has fallen to exp(-0.4), about 0.67, when length is reached. The release is
        // multiplied by that same value so the two halves meet without a step.
        const double env = std::min(1.0, t / 0.006) * (t < length ? std::exp(-t / (length * 2.5)) : std::exp(-length / (length * 2.5)) * std::exp(-(t - length) / 0.025));
        return amp * v * env;
    });
}

void Glide(Buffer& b, double start, double f0, double f1, double length, double amp) {
    double phase = 0;
    AddAt(b, start, length, [&](double t) {
        const double u = t / length;
        // The sweep is geometric, covering equal musical intervals in equal times: 380 to 900 Hz
        // passes about 585 Hz halfway. Both frequencies must be above zero.
        phase += 2 * kPi * (f0 * std::pow(f1 / f0, u)) / kRate;
        return amp * std::sin(phase) * std::sin(kPi * std::min(1.0, u)) * std::min(1.0, t / 0.004);
    });
}

void Voice(Buffer& b, double start, double f0, double f1, double length, double amp, double formant1, double formant2) {
    Buffer src = Silence(length);
    double phase = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const double t = double(i) / kRate, u = t / length;
        // Smoothstep eases the pitch in and out of the glide: a quarter of the way through, only
        // about 16% of the change is done.
        double f = f0 + (f1 - f0) * (u * u * (3 - 2 * u));
        f *= 1 + 0.025 * std::sin(2 * kPi * 6.5 * t);
        phase += 2 * kPi * f / kRate;
        double v = 0;  // a soft buzz: the harmonics the formants will shape
        // Harmonics stop at 24 or below 9000 Hz, whichever comes first: 150 Hz gets all 24, 400 Hz
        // gets 22.
        for (int h = 1; h <= 24 && f * h < 9000; ++h) v += std::sin(phase * h) / std::pow(h, 1.1);
        src[i] = float(v * std::sin(kPi * std::min(1.0, u)) * std::min(1.0, u * 10));
    }
    // Both formants must filter the same source side by side. Run one after the other, they would
    // leave little but the overlap of the two bands.
    Buffer a = src, c = src;
    BandPass(a, formant1, 5);
    BandPass(c, formant2, 7);
    const size_t s0 = size_t(start * kRate);
    for (size_t i = 0; i < src.size(); ++i) src[i] = float(src[i] * 0.08 + a[i] + c[i] * 0.6);
    Mix(b, src, s0, amp);
}

void Kick(Buffer& b, double start, double amp) {
    double phase = 0;
    AddAt(b, start, 0.3, [&](double t) {
        // The pitch drops from 140 Hz towards 50 Hz with a 30 ms time constant, which gives the
        // thump its punch.
        phase += 2 * kPi * (50 + 90 * std::exp(-t / 0.03)) / kRate;
        return amp * std::sin(phase) * Env(t, 0.001, 0.09);
    });
}

void Snare(Buffer& b, double start, double amp) {
    Buffer n = Silence(0.25);
    for (size_t i = 0; i < n.size(); ++i) n[i] = Noise();
    BandPass(n, 3000, 0.7);
    AddAt(b, start, 0.25, [&](double t) {
        // Turns the time back into an index into n. It stays in range because n and this AddAt
        // call both last 0.25 s, so change those lengths together.
        const size_t i = size_t(t * kRate);
        return amp * (n[i] * 1.4 * Env(t, 0.001, 0.06) + 0.5 * std::sin(2 * kPi * 190 * t) * Env(t, 0.001, 0.03));
    });
}

void Hat(Buffer& b, double start, double amp, double decay) {
    double prev = 0, hp = 0;
    AddAt(b, start, decay * 6, [&](double t) {
        const double n = Noise();
        // A one-pole high-pass: only changes between samples feed it, so the low part of the noise
        // fades out.
        hp = 0.6 * (hp + n - prev);
        prev = n;
        return amp * hp * Env(t, 0.0005, decay);
    });
}

void Shaker(Buffer& b, double start, double amp) {
    NoiseBurst(b, start, 0.09, amp, 6500, 1.2, 0.025);
}

void Conga(Buffer& b, double start, double freq, double amp) {
    double phase = 0;
    AddAt(b, start, 0.35, [&](double t) {
        // Starts 25% sharp and settles within a few hundredths of a second: a 300 Hz drum begins
        // at 375 Hz.
        phase += 2 * kPi * freq * (1 + 0.25 * std::exp(-t / 0.01)) / kRate;
        return amp * (std::sin(phase) * Env(t, 0.001, 0.09) + Noise() * 0.15 * Env(t, 0.0005, 0.004));
    });
}

void NoiseBurst(Buffer& b, double start, double length, double amp, double centre, double q, double decay) {
    Buffer n = Silence(length);
    // The attack is at most a fifth of the burst, so a 10 ms burst rises in 2 ms and still has
    // time to decay.
    for (size_t i = 0; i < n.size(); ++i) n[i] = float(Noise() * Env(double(i) / kRate, std::min(0.004, length * 0.2), decay));
    BandPass(n, centre, q);
    Mix(b, n, size_t(start * kRate), amp * 2);
}

void LowPass(Buffer& b, double cutoff) {
    // a is the share of the gap to the input closed per sample, about 0.63 for a 7000 Hz cutoff.
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate), y = 0;
    for (float& s : b) s = float(y += a * (s - y));
}

void HighPass(Buffer& b, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate), y = 0;
    for (float& s : b) {
        y += a * (s - y);
        // Subtracting the low-passed signal leaves the highs, with the same one-pole slope as
        // LowPass.
        s = float(s - y);
    }
}

void Reverb(Buffer& b, double wet, double room) {
    // A small Schroeder room: four combs in parallel, two all-passes in series.
    const int combs[] = {1557, 1617, 1491, 1422};
    const int alls[] = {225, 556};
    Buffer out(b.size(), 0.f);
    // The delays, about 32 to 37 ms, all differ so that their echoes do not pile up on the same
    // instants.
    for (int d : combs) {
        Buffer line(size_t(d), 0.f);
        size_t p = 0;
        double lp = 0;
        // The room rings only as far as the buffer reaches, so callers must leave silence after
        // the last note for the tail.
        for (size_t i = 0; i < b.size(); ++i) {
            const float y = line[p];
            lp = y * 0.6 + lp * 0.4;  // damping: highs die first, as in a real room
            // room is the feedback gain around the comb and must stay below 1, or the echoes would
            // never die away.
            line[p] = float(b[i] + lp * room);
            out[i] += y * 0.25f;
            p = (p + 1) % line.size();
        }
    }
    for (int d : alls) {
        Buffer line(size_t(d), 0.f);
        size_t p = 0;
        for (float& s : out) {
            const float y = line[p], x = s;
            line[p] = float(x + y * 0.5);
            s = float(y - x * 0.5);
            p = (p + 1) % line.size();
        }
    }
    // The dry signal gives up only half of what the room adds: a wet of 0.3 keeps 0.85 of it.
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(b[i] * (1 - wet * 0.5) + out[i] * wet);
}

void Chorus(Buffer& b, double depthMs, double rate, double mix) {
    // Reading from a copy keeps the delayed voice dry. Reading b would pick up samples already
    // mixed and turn the effect into feedback.
    const Buffer dry = b;
    for (size_t i = 0; i < b.size(); ++i) {
        // The delay swings around 12 ms, from 9 to 15 at the default depth. A depth under 12 keeps
        // the read point behind the current sample.
        const double d = (12 + depthMs * std::sin(2 * kPi * rate * double(i) / kRate)) * kRate / 1000.0;
        const double pos = double(i) - d;
        // The first milliseconds have nothing to look back to and stay as they are.
        if (pos < 0) continue;
        const size_t k = size_t(pos);
        const double f = pos - double(k);
        const double v = dry[k] * (1 - f) + (k + 1 < dry.size() ? dry[k + 1] : 0) * f;
        b[i] = float(dry[i] * (1 - mix) + v * mix);
    }
}

void Finish(Buffer& b, double peak, double fadeMs) {
    const float m = Peak(b);
    if (m > 0)
        for (float& s : b) s = float(s / m * peak);
    const size_t f = std::min(b.size(), size_t(fadeMs * kRate / 1000));
    // Runs backwards from the last sample, which becomes exactly 0. Sound added after this step
    // would escape the fade.
    for (size_t i = 0; i < f; ++i) b[b.size() - 1 - i] *= float(i) / float(f);
}

void FinishLoop(Buffer& b, double loopSeconds, double peak, double rmsTarget) {
    const size_t n = size_t(loopSeconds * kRate);
    // The modulo wraps a tail longer than the loop round again. n is a divisor here, so
    // loopSeconds must span at least one sample.
    for (size_t i = n; i < b.size(); ++i) b[(i - n) % n] += b[i];
    b.resize(n);
    // No DC: a loop that drifts would step at the join.
    double mean = 0;
    for (float s : b) mean += s;
    mean /= double(b.size());
    // Must come before the measurements below, since removing the offset changes both RMS and
    // peak.
    for (float& s : b) s = float(s - mean);
    // Loops are matched by loudness (RMS), not by peak, so moving from the menu into a kitchen does not
    // jump in volume; the peak only caps it.
    double sum = 0;
    for (float s : b) sum += double(s) * s;
    const double rms = std::sqrt(sum / double(b.size()));
    const float m = Peak(b);
    if (m > 0 && rms > 0) {
        // The smaller gain wins. With the defaults, a peak of 1.0 and an RMS of 0.2 give min(0.85,
        // 0.65) = 0.65; an RMS of 0.1 would ask for 1.3 and is held to 0.85.
        const double k = std::min(peak / m, rmsTarget / rms);
        for (float& s : b) s = float(s * k);
    }
}

Buffer Repitch(const Buffer& b, double pitch) {
    // pitch must be above zero. At 0.75, 44100 samples become 58800.
    Buffer out(size_t(double(b.size()) / pitch));
    for (size_t i = 0; i < out.size(); ++i) {
        const double pos = double(i) * pitch;
        const size_t k = size_t(pos);
        const double f = pos - double(k);
        // Reads past the end repeat the last sample. An empty input yields an empty out, so size()
        // - 1 is never taken of zero.
        out[i] = float(b[std::min(k, b.size() - 1)] * (1 - f) + b[std::min(k + 1, b.size() - 1)] * f);
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    // Writes the bytes in the machine's own order, while WAV is little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t data = uint32_t(b.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples.
    f.write("RIFF", 4); u32(36 + data); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(data);
    // Clamping first keeps a sample beyond full scale from wrapping round to the opposite sign.
    for (float s : b) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
    return bool(f);
}

}  // namespace synth

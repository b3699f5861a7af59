// The building blocks of the synthesised sounds: mono float buffers at 44.1 kHz, instruments that add a
// note into a buffer at a start time, drums, filters, a small room, and the finishing steps that scale a
// clip, fade its end, or fold a loop's tail back into its start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

// Every clip seeds the noise with its own name, so one clip sounds the same whatever is built before it.
void SeedNoise(uint32_t seed);
float Noise();
double Random01();

Buffer Silence(double seconds);
// Attack / exponential decay envelope.
double Env(double t, double attack, double decay);
// Frequency of a MIDI note (69 = A4 = 440 Hz).
double Note(int midi);

// Instruments: each adds one note into b starting at `start` seconds.
void Bell(Buffer& b, double start, double freq, double amp, double decay);        // inharmonic, glassy
void Pluck(Buffer& b, double start, double freq, double amp, double decay);       // soft marimba
void Brass(Buffer& b, double start, double freq, double amp, double length);      // warm, with vibrato
void EPiano(Buffer& b, double start, double freq, double amp, double decay);      // FM electric piano
void Twang(Buffer& b, double start, double freq, double amp, double decay);       // plucked string
void Organ(Buffer& b, double start, double freq, double amp, double length);      // drawbar organ
void SoftSquare(Buffer& b, double start, double freq, double amp, double length); // rounded chiptune lead
void SteelPan(Buffer& b, double start, double freq, double amp, double decay);
void Vibes(Buffer& b, double start, double freq, double amp, double decay);       // with tremolo
void Bass(Buffer& b, double start, double freq, double amp, double length);
void Glide(Buffer& b, double start, double f0, double f1, double length, double amp);  // sine sweep
// A cartoon voice syllable: pitch glide from f0 to f1 through two vowel formants.
void Voice(Buffer& b, double start, double f0, double f1, double length, double amp, double formant1,
           double formant2);

// Drums and noises.
void Kick(Buffer& b, double start, double amp);
void Snare(Buffer& b, double start, double amp);
void Hat(Buffer& b, double start, double amp, double decay = 0.03);
void Shaker(Buffer& b, double start, double amp);
void Conga(Buffer& b, double start, double freq, double amp);
// Band-passed noise with an attack / decay envelope.
void NoiseBurst(Buffer& b, double start, double length, double amp, double centre, double q, double decay);

void LowPass(Buffer& b, double cutoff);
void HighPass(Buffer& b, double cutoff);
void Reverb(Buffer& b, double wet, double room = 0.78);
void Chorus(Buffer& b, double depthMs = 3, double rate = 0.8, double mix = 0.35);

// Scales to a peak of `peak` and fades the last few milliseconds so no clip ends on a click.
void Finish(Buffer& b, double peak = 0.8, double fadeMs = 8);
// Folds everything past `loopSeconds` (ringing notes, the room) back onto the start and cuts there, so
// the loop joins without a gap or a click; then scales to a loudness of `rms`, its peak at most `peak`.
void FinishLoop(Buffer& b, double loopSeconds, double peak = 0.85, double rms = 0.13);
// Resamples by `pitch` (0.75 = lower and longer), linear interpolation.
Buffer Repitch(const Buffer& b, double pitch);

bool WriteWav(const std::filesystem::path& path, const Buffer& b);

}  // namespace synth

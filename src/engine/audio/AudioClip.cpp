/*
 * Loads WAV sounds by name and hands out mixer chunks for them at different pitches.
 * AudioLibrary::Get creates a clip once and keeps it, and the clip at first holds only its length
 * and path. Chunk loads the samples when they are first needed with the device open, then builds
 * and caches one resampled copy per pitch. The library owns its clips and a clip owns its chunks,
 * so callers must not free either.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

AudioClip::~AudioClip() {
    // Chunks may only be freed while the mixer is open; after Close the mixer has let go of them anyway.
    if (AudioDevice::Available()) {
        for (auto& [p, c] : mPitched) Mix_FreeChunk(c);
        if (mBase) Mix_FreeChunk(mBase);
    }
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path, const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return nullptr;
    int bytesPerFrame = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * std::max<int>(1, spec.channels);
    // Whole frames divided by the rate: 16-bit stereo has 4 bytes per frame, so 176400 bytes at
    // 44100 Hz last 1 second.
    float length = spec.freq > 0 && bytesPerFrame > 0 ? float(len / uint32_t(bytesPerFrame)) / float(spec.freq) : 0.f;
    SDL_FreeWAV(buf);
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->mName = name;
    clip->mPath = path;
    clip->mLength = length;
    return clip;
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
    if (!AudioDevice::Available()) return nullptr;
    if (!mTriedBase) {
        // Set before loading, so a file the mixer cannot load is tried once and not on every play.
        mTriedBase = true;
        mBase = Mix_LoadWAV(mPath.c_str());
    }
    if (!mBase) return nullptr;
    // Rounding to hundredths bounds the cache and lets nearly equal pitches share a chunk: 1.499
    // and 1.5 both give key 150.
    int key = int(std::lround(std::clamp(pitch, 0.25f, 4.f) * 100));
    if (key == 100) return mBase;
    auto it = mPitched.find(key);
    if (it != mPitched.end()) return it->second;
    // The mixed chunk is already 16-bit at the device rate; resample its frames linearly.
    const int ch = std::max(1, AudioDevice::Channels());
    const size_t frames = mBase->alen / (2 * size_t(ch));
    const double step = key / 100.0;
    // At key 150 the step is 1.5, so 3000 input frames become 2000. Output frame 1 reads position
    // 1.5, halfway between input frames 1 and 2.
    const size_t outFrames = size_t(double(frames) / step);
    auto* out = static_cast<int16_t*>(SDL_malloc(outFrames * 2 * size_t(ch)));
    if (!out || frames < 2) {
        SDL_free(out);
        return mBase;
    }
    const auto* in = reinterpret_cast<const int16_t*>(mBase->abuf);
    for (size_t i = 0; i < outFrames; ++i) {
        double pos = double(i) * step;
        // Stops at the second-last frame because the blend also reads frame k + 1.
        size_t k = std::min(size_t(pos), frames - 2);
        double f = std::min(1.0, pos - double(k));
        for (int c = 0; c < ch; ++c)
            out[i * ch + c] = int16_t(std::lround(in[k * ch + c] * (1 - f) + in[(k + 1) * ch + c] * f));
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Marks the sample buffer as owned by the chunk, so Mix_FreeChunk releases it too.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = Uint32(outFrames * 2 * size_t(ch));
    chunk->volume = MIX_MAX_VOLUME;
    mPitched[key] = chunk;
    return chunk;
}

namespace {
std::string& Dir() {
    static std::string d =
#ifdef SIZZLE_ASSET_DIR
        std::string(SIZZLE_ASSET_DIR) + "/sounds";
#else
        "assets/sounds";
#endif
    return d;
}
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Clips() {
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>> c;
    return c;
}
}  // namespace

void AudioLibrary::SetDirectory(const std::string& dir) {
    Dir() = dir;
    // Cached clips belong to the old folder. Clearing destroys them, so pointers from earlier Get
    // calls must not be used afterwards.
    Clear();
}
const std::string& AudioLibrary::Directory() { return Dir(); }

AudioClip* AudioLibrary::Get(const std::string& name) {
    auto& clips = Clips();
    auto it = clips.find(name);
    if (it != clips.end()) return it->second.get();
    // A clip name is a bare file stem; anything that could walk out of the sounds folder is refused.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.find("..") != std::string::npos) {
        // Misses are cached as null too, so asking again for a bad or missing name does not touch
        // the disk until Clear.
        clips[name] = nullptr;
        return nullptr;
    }
    auto clip = AudioClip::Load(Dir() + "/" + name + ".wav", name);
    AudioClip* raw = clip.get();
    clips[name] = std::move(clip);
    return raw;
}

void AudioLibrary::Clear() { Clips().clear(); }

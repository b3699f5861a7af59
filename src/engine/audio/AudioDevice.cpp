/*
 * Plays chunks and live streams on a fixed set of SDL_mixer channels and identifies each sound by
 * a handle. A handle packs the channel number with that channel's generation count, which goes up
 * whenever the channel finishes. Stop, Volume and SetVolume go through IsPlaying first, so an old
 * handle cannot touch a newer sound on the same channel. Open must succeed before anything plays;
 * until then the play calls return handle 0.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace {
constexpr int kChannels = 32;
bool gOpen = false;
// True only when Open started SDL's audio subsystem itself, so Close does not shut it down under
// other code that had it running.
bool gOwnsAudio = false;
std::string gError;
int gRate = 44100;
int gOutChannels = 2;
// Bumped on the mixer's thread whenever a channel finishes, so a handle from an earlier sound on the
// same channel can tell it is stale.
std::atomic<uint32_t> gGeneration[kChannels];

void OnChannelFinished(int ch) {
    if (ch >= 0 && ch < kChannels) gGeneration[ch].fetch_add(1);
}

// The low 8 bits hold the channel and the bits above hold the generation; adding 1 keeps 0 free to
// mean no sound. Channel 3 at generation 2 gives 515 + 1 = 516, which Split turns back into 3 and
// 2.
uint64_t MakeHandle(int ch, uint32_t gen) { return (uint64_t(gen) << 8 | uint64_t(ch)) + 1; }
bool Split(uint64_t h, int& ch, uint32_t& gen) {
    if (h == 0) return false;
    --h;
    ch = int(h & 0xFF);
    gen = uint32_t(h >> 8);
    return ch < kChannels;
}
int ToMixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// A stream plays as a looping silent chunk whose channel carries an effect that writes the stream's
// samples over it: the channel's volume, halting and finish notice then work as for any sound.
Mix_Chunk* SilentChunk() {
    // Static because the quick-loaded chunk points at these bytes instead of copying them, so they
    // must outlive it.
    static std::vector<Uint8> silence(4096, 0);
    static Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    return chunk;
}
void StreamEffect(int, void* buffer, int bytes, void* data) {
    auto* stream = static_cast<std::shared_ptr<AudioStream>*>(data);
    // Converts the mixer's byte count to frames: 4096 bytes of 16-bit stereo are 1024 frames.
    const int frameBytes = int(sizeof(int16_t)) * (*stream)->Channels();
    (*stream)->Pull(static_cast<int16_t*>(buffer), size_t(bytes / frameBytes));
}
void StreamDone(int, void* data) { delete static_cast<std::shared_ptr<AudioStream>*>(data); }
}  // namespace

bool AudioDevice::Open(bool headless) {
    if (gOpen) return true;
    gError.clear();
    if (headless) {
        gError = "headless: no sound device";
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            gError = std::string("audio: ") + SDL_GetError();
            return false;
        }
        gOwnsAudio = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        gError = std::string("mixer: ") + Mix_GetError();
        if (gOwnsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gOwnsAudio = false;
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&gRate, &format, &gOutChannels);
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(OnChannelFinished);
    gOpen = true;
    return true;
}

void AudioDevice::Close() {
    if (!gOpen) return;
    // Halting comes before the callback is removed, so the generations still go up and handles
    // from this session stay stale if the device is opened again.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    if (gOwnsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOwnsAudio = false;
    gOpen = false;
}

bool AudioDevice::Available() { return gOpen; }
const std::string& AudioDevice::Error() { return gError; }
int AudioDevice::SampleRate() { return gRate; }
int AudioDevice::Channels() { return gOutChannels; }

uint64_t AudioDevice::Play(Mix_Chunk* chunk, float volume, bool loop) {
    if (!gOpen || !chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;
    Mix_Volume(ch, ToMixVolume(volume));
    return MakeHandle(ch, gGeneration[ch].load());
}

uint64_t AudioDevice::PlayStream(std::shared_ptr<AudioStream> stream, float volume) {
    // The effect writes device frames: a stream in another shape would be played as noise.
    if (!gOpen || !stream || stream->Channels() != gOutChannels || stream->Rate() != gRate) return 0;
    Mix_Chunk* chunk = SilentChunk();
    if (!chunk) return 0;
    const int ch = Mix_PlayChannel(-1, chunk, -1);
    if (ch < 0 || ch >= kChannels) return 0;
    // The effect takes only a raw pointer, so a heap copy of the shared_ptr keeps the stream
    // alive. StreamDone deletes it when the channel ends; if registering fails, it is deleted
    // here.
    auto* held = new std::shared_ptr<AudioStream>(std::move(stream));
    if (!Mix_RegisterEffect(ch, StreamEffect, StreamDone, held)) {
        delete held;
        Mix_HaltChannel(ch);
        return 0;
    }
    Mix_Volume(ch, ToMixVolume(volume));
    return MakeHandle(ch, gGeneration[ch].load());
}

float AudioDevice::Volume(uint64_t h) {
    if (!IsPlaying(h)) return 0;
    return float(Mix_Volume(int((h - 1) & 0xFF), -1)) / MIX_MAX_VOLUME;
}

bool AudioDevice::IsPlaying(uint64_t h) {
    int ch;
    uint32_t gen;
    if (!gOpen || !Split(h, ch, gen)) return false;
    // Both tests are needed: the generation rejects a reused channel, and Mix_Playing rejects one
    // that is silent.
    return gGeneration[ch].load() == gen && Mix_Playing(ch);
}

void AudioDevice::Stop(uint64_t h) {
    if (IsPlaying(h)) Mix_HaltChannel(int((h - 1) & 0xFF));
}

void AudioDevice::SetVolume(uint64_t h, float volume) {
    if (IsPlaying(h)) Mix_Volume(int((h - 1) & 0xFF), ToMixVolume(volume));
}

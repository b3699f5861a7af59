/*
 * Plays one clip at a time on the audio device while keeping its own record of state. Play stores
 * the request; Start, run at once or by Update when the delay is over, fetches the clip, works out
 * its end time and opens a device handle if there is a device. IsPlaying asks the device, or
 * compares the clock with that end time when there is none.
 */
#include "game/presentation/AudioVoice.h"

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace {

class DeviceVoice : public AudioVoice {
public:
    ~DeviceVoice() override { Stop(); }

    void Play(const std::string& clip, float volume, float pitch, bool loop, float delay) override {
        // Start overwrites mHandle, so the earlier sound must be stopped while its handle is still
        // known.
        Stop();
        mClip = clip;
        mVolume = volume;
        mPitch = pitch;
        mLoop = loop;
        mStartAt = Time::RealTimeExact() + (delay > 0 ? delay : 0);
        mPending = true;
        if (delay <= 0) Start();
    }

    void Stop() override {
        if (mHandle) AudioDevice::Stop(mHandle);
        mHandle = 0;
        mPending = false;
        mStarted = false;
    }

    void SetVolume(float volume) override {
        mVolume = volume;
        if (mHandle) AudioDevice::SetVolume(mHandle, volume);
    }

    bool IsPlaying() const override {
        if (mPending) return true;
        if (!mStarted) return false;
        // A loop counts as playing until Stop, whatever its computed end time.
        if (mLoop) return true;
        if (AudioDevice::Available()) return mHandle != 0 && AudioDevice::IsPlaying(mHandle);
        return Time::RealTimeExact() < mEndAt;
    }

    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return mVolume; }
    float Pitch() const override { return mPitch; }
    bool Loop() const override { return mLoop; }

    void Update() override {
        if (mPending && Time::RealTimeExact() >= mStartAt) Start();
    }

private:
    void Start() {
        mPending = false;
        mStarted = true;
        AudioClip* clip = AudioLibrary::Get(mClip);
        // Pitch scales duration: 2 s at pitch 0.8 lasts 2.5 s. A missing clip gets length 0, so
        // unlooped and without a device it is over at once.
        float length = clip ? clip->Length() / (mPitch > 0 ? mPitch : 1.f) : 0.f;
        mEndAt = Time::RealTimeExact() + length;
        if (clip && AudioDevice::Available()) mHandle = AudioDevice::Play(clip->Chunk(mPitch), mVolume, mLoop);
    }

    std::string mClip;
    float mVolume = 1.f;
    float mPitch = 1.f;
    bool mLoop = false;
    bool mPending = false;
    bool mStarted = false;
    double mStartAt = 0;
    double mEndAt = 0;
    uint64_t mHandle = 0;
};

}  // namespace

std::unique_ptr<AudioVoice> AudioVoice::CreateDeviceVoice() { return std::make_unique<DeviceVoice>(); }

#include "services/promo/PromoVideo.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/render/VideoDecoder.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"

PromoVideo::PromoVideo() = default;
PromoVideo::~PromoVideo() { Close(); }

bool PromoVideo::Open(const std::string& path, std::string* why) {
    Close();
    if (!mDecoder) mDecoder = std::make_unique<VideoDecoder>();
    mTime = 0;
    // Without a device nobody would take the samples: the track is then not decoded at all.
    std::shared_ptr<AudioStream> sound;
    if (AudioDevice::Available()) sound = std::make_shared<AudioStream>(AudioDevice::SampleRate(), AudioDevice::Channels());
    mDecoder->SetSound(sound);
    if (!mDecoder->Open(path, why)) return false;
    mPendingSound = std::move(sound);
    return true;
}

// Whether the clip has a usable track is known once the worker opened it.
void PromoVideo::StartSound() {
    if (!mPendingSound || !mDecoder->Ready()) return;
    if (mDecoder->HasSound()) {
        mVolume = AudioManager::FSoundVolumeSetting();
        mSound = AudioDevice::PlayStream(mPendingSound, mVolume);
    }
    mPendingSound.reset();
}

void PromoVideo::Close() {
    AudioDevice::Stop(mSound);
    mSound = 0;
    mPendingSound.reset();
    if (mDecoder) mDecoder->Close();
}

bool PromoVideo::Ready() const { return mDecoder && mDecoder->Ready(); }
bool PromoVideo::Failed() const { return mDecoder && mDecoder->Failed(); }
std::string PromoVideo::Failure() const { return mDecoder ? mDecoder->Failure() : std::string(); }

bool PromoVideo::HasSound() const { return mSound != 0 && AudioDevice::IsPlaying(mSound); }

// The settings page can change the volume while the clip plays; sound off mutes it at once.
void PromoVideo::FollowVolume() {
    if (!mSound) return;
    const float v = AudioManager::FSoundVolumeSetting();
    if (v == mVolume) return;
    mVolume = v;
    AudioDevice::SetVolume(mSound, v);
}

bool PromoVideo::IsOpen() const { return mDecoder && mDecoder->IsOpen(); }

void PromoVideo::Advance(double seconds, Image* image, Vec2 box) {
    if (!IsOpen() || !image || !mDecoder->Ready()) return;
    StartSound();
    mTime += seconds;
    FollowVolume();
    if (auto picture = mDecoder->FrameAt(mTime)) {
        image->mSprite = Sprite::Picture(picture);
        const float scale = std::min(box.x / picture->mWidth, box.y / picture->mHeight);
        image->mSize = {picture->mWidth * scale, picture->mHeight * scale};
    }
}

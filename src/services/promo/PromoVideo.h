// The promotion's clip playing on one picture element, as the menu's video panel and the house ads
// show it: decoded on the decoder's worker, each frame's picture fitted inside the element's box, its
// sound through the sound device at the sound volume setting (silent with sound off) until closed.
//
//   PromoVideo v;
//   if (v.Open(path, &why)) ...;  then every frame: v.Advance(Time::UnscaledDeltaTime(), board, {480, 270});
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

class Image;
class VideoDecoder;

class PromoVideo {
public:
    PromoVideo();
    ~PromoVideo();
    PromoVideo(const PromoVideo&) = delete;
    PromoVideo& operator=(const PromoVideo&) = delete;

    // Opens and starts the clip from its beginning; false with `why` when it does not play.
    bool Open(const std::string& path, std::string* why = nullptr);
    void Close();
    bool IsOpen() const;
    // `seconds` of real time went by: the picture of the play time goes on `image`, fitted in `box`.
    void Advance(double seconds, Image* image, Vec2 box);
    double PlayTime() const { return mTime; }
    // The sound playing on the device (0: none: no device, no track, or closed).
    uint64_t SoundHandle() const { return mSound; }
    bool HasSound() const;

private:
    void FollowVolume();
    std::unique_ptr<VideoDecoder> mDecoder;
    double mTime = 0;
    uint64_t mSound = 0;
    float mVolume = -1;
};

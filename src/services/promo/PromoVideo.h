// The promotion's clip playing on one picture element, as the menu's video panel and the house ads
// show it: opened and decoded on the decoder's worker (the game thread never waits on it), each frame's
// picture fitted inside the element's box, its sound through the sound device at the sound volume
// setting (silent with sound off) until closed. Play time starts once the worker has opened the clip.
//
//   PromoVideo v;
//   if (v.Open(path, &why)) ...;  then every frame: v.Advance(Time::UnscaledDeltaTime(), board, {480, 270});
//   v.Ready() once it plays; v.Failed() (with v.Failure()) when the worker refused the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

class Image;
class VideoDecoder;
class AudioStream;

class PromoVideo {
public:
    PromoVideo();
    ~PromoVideo();
    PromoVideo(const PromoVideo&) = delete;
    PromoVideo& operator=(const PromoVideo&) = delete;

    // Starts opening the clip from its beginning; false with `why` when there is no file to play.
    bool Open(const std::string& path, std::string* why = nullptr);
    void Close();
    bool IsOpen() const;
    bool Ready() const;
    bool Failed() const;
    std::string Failure() const;
    // `seconds` of real time went by: the picture of the play time goes on `image`, fitted in `box`.
    void Advance(double seconds, Image* image, Vec2 box);
    double PlayTime() const { return mTime; }
    // The sound playing on the device (0: none: no device, no track, or closed).
    uint64_t SoundHandle() const { return mSound; }
    bool HasSound() const;

private:
    void FollowVolume();
    void StartSound();
    std::unique_ptr<VideoDecoder> mDecoder;
    std::shared_ptr<AudioStream> mPendingSound;  // handed to the decoder; played once it has a track
    double mTime = 0;
    uint64_t mSound = 0;
    float mVolume = -1;
};

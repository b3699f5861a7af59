#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "engine/render/ShapeRaster.h"

class AudioStream;

/// Plays a short video file (the promotion's clip) by decoding it on a worker thread into pictures the
/// game thread takes by play time; it loops at the end. The file is not trusted: size, picture size and
/// frame rate are checked, decoding errors end playback with an error text, never a crash. Given a
/// sound stream, the file's sound track is decoded too, converted to the stream's rate and channels
/// and handed to it as the pictures are; a track that cannot be used leaves the video silent.
///
///   VideoDecoder v;
///   v.SetSound(stream);                           // optional, before Open
///   if (v.Open(path, &why)) image->mSprite = Sprite::Picture(v.FrameAt(seconds));
class VideoDecoder {
public:
    static constexpr int64_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxSide = 1280;
    static constexpr size_t kQueued = 4;  // decoded pictures waiting ahead of play time
    static constexpr int kMaxSoundChannels = 8;
    static constexpr int kMinSoundRate = 8000, kMaxSoundRate = 192000;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Checks the file and starts decoding; false with `why` when it is not a playable video.
    bool Open(const std::string& path, std::string* why = nullptr);
    void Close();
    bool IsOpen() const { return mThread.joinable(); }
    /// Where the next Open sends the sound track (null: the track is not decoded).
    void SetSound(std::shared_ptr<AudioStream> sink) { mSink = std::move(sink); }
    /// Whether the open clip's sound track is being decoded.
    bool HasSound() const { return mHasSound; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// The picture for `seconds` of play (looping); the last one shown while the decoder is behind,
    /// null before the first arrived.
    std::shared_ptr<const PixelBuffer> FrameAt(double seconds);
    /// Set when decoding stopped on a broken file (what went wrong); playback then holds its last picture.
    std::string Failure() const;
    /// Pictures decoded so far (all loops).
    int DecodedFrames() const { return mDecoded.load(); }

private:
    struct Frame {
        double mTime;
        std::shared_ptr<const PixelBuffer> mPixels;
    };
    struct Av;
    void Run();
    bool OpenSound(Av& av);
    void DeliverSound(Av& av, const void* frame);
    std::unique_ptr<Av> mAv;
    int mWidth = 0, mHeight = 0;
    double mDuration = 0;
    std::thread mThread;
    mutable std::mutex mMutex;
    std::condition_variable mRoom;
    std::deque<Frame> mFrames;
    std::shared_ptr<const PixelBuffer> mShown;
    double mShownTime = -1;
    double mLoopBase = 0;  // play time at which the current loop began
    bool mStop = false;
    std::string mFailure;
    std::atomic<int> mDecoded{0};
    std::shared_ptr<AudioStream> mSink;
    bool mHasSound = false;
    std::vector<int16_t> mSoundBuffer;  // converted samples, reused
};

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
/// game thread takes by play time; it loops at the end. The file is not trusted, and everything that
/// reads it runs on the worker: Open only checks the file's size and starts the thread, which walks the
/// container (Mp4Check: boxes inside their parents, sample tables capped), lets FFmpeg open it with only
/// the mp4 demuxer and the promotion's codecs (H.264 pictures, AAC sound), checks the picture size, then
/// decodes. A file that breaks a limit or does not decode ends in Failure(), never a crash or a stall of
/// the game thread. Given a sound stream, the file's sound track is decoded too, converted to the
/// stream's rate and channels and handed to it as the pictures are; a track that cannot be used leaves
/// the video silent.
///
///   VideoDecoder v;
///   v.SetSound(stream);                           // optional, before Open
///   if (v.Open(path, &why)) ...;                  // then each frame:
///   if (v.Ready()) image->mSprite = Sprite::Picture(v.FrameAt(seconds));   // Failed(): give up
class VideoDecoder {
public:
    // The limits a downloaded clip lives within.
    static constexpr int64_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxSide = 1280;
    static constexpr int kMaxOpenMs = 3000;                       // FFmpeg's open and stream probe
    static constexpr int64_t kMaxProbeBytes = 1024 * 1024;         // what the probe may read
    static constexpr size_t kMaxAllocation = 64 * 1024 * 1024;     // any one FFmpeg allocation
    static constexpr size_t kQueued = 4;  // decoded pictures waiting ahead of play time
    static constexpr int kMaxSoundChannels = 8;
    static constexpr int kMinSoundRate = 8000, kMaxSoundRate = 192000;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Checks the file's size and starts the worker, which opens and decodes it; false with `why` when
    /// there is no file of an allowed size. Whether it plays shows later: Ready() or Failed().
    bool Open(const std::string& path, std::string* why = nullptr);
    void Close();
    bool IsOpen() const { return mThread.joinable(); }
    /// The worker opened the file: size, sound and pictures follow.
    bool Ready() const { return mState.load() == State::Playing; }
    /// The worker refused the file (a limit, a codec, or it does not open); Failure() says why.
    bool Failed() const { return mState.load() == State::Failed; }
    /// Where the next Open sends the sound track (null: the track is not decoded).
    void SetSound(std::shared_ptr<AudioStream> sink) { mSink = std::move(sink); }
    /// Whether the open clip's sound track is being decoded (known once Ready).
    bool HasSound() const { return mHasSound.load(); }
    int Width() const { return mWidth.load(); }
    int Height() const { return mHeight.load(); }
    /// The picture for `seconds` of play (looping); the last one shown while the decoder is behind,
    /// null before the first arrived.
    std::shared_ptr<const PixelBuffer> FrameAt(double seconds);
    /// Set when the file was refused or decoding stopped on a broken file (what went wrong); playback
    /// then holds its last picture.
    std::string Failure() const;
    /// Pictures decoded so far (all loops).
    int DecodedFrames() const { return mDecoded.load(); }

    /// Everything Open's worker checks before it decodes (size, container walk, FFmpeg's open, codecs,
    /// picture size), run on the calling thread: for a download just saved, on the decode worker. True
    /// when the clip would play; `cancel` (when given) stops it early.
    static bool Check(const std::string& path, std::string* why = nullptr, const std::atomic<bool>* cancel = nullptr);

    struct Av;  // FFmpeg's side of an open clip

private:
    enum class State { Closed, Opening, Playing, Failed };
    struct Frame {
        double mTime;
        std::shared_ptr<const PixelBuffer> mPixels;
    };
    void Run(std::string path);
    void Decode(Av& av);
    void DeliverSound(Av& av, const void* frame);
    void SetFailure(const std::string& why);
    std::unique_ptr<Av> mAv;
    std::atomic<int> mWidth{0}, mHeight{0};
    double mDuration = 0;  // worker only
    std::thread mThread;
    mutable std::mutex mMutex;
    std::condition_variable mRoom;
    std::deque<Frame> mFrames;
    std::shared_ptr<const PixelBuffer> mShown;
    double mShownTime = -1;
    bool mStop = false;
    std::atomic<bool> mStopFlag{false};  // mStop for FFmpeg's interrupt callback
    std::atomic<State> mState{State::Closed};
    std::string mFailure;
    std::atomic<int> mDecoded{0};
    std::shared_ptr<AudioStream> mSink;
    std::atomic<bool> mHasSound{false};
    std::vector<int16_t> mSoundBuffer;  // converted samples, reused
    std::shared_ptr<void> mAwaited;     // BackgroundWork from Open to the first picture, a failure or Close
};

#include "engine/render/VideoDecoder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/BackgroundWork.h"
#include "engine/audio/AudioStream.h"
#include "engine/render/Mp4Check.h"

#include "engine/render/FfmpegLibrary.h"

namespace {

using Clock = std::chrono::steady_clock;

// FFmpeg polls this while it reads: the owner stopping, or an open that outlives its time, ends it.
struct Interrupt {
    const std::atomic<bool>* mStop = nullptr;
    Clock::time_point mDeadline = Clock::time_point::max();
};
int Interrupted(void* opaque) {
    const auto* i = static_cast<const Interrupt*>(opaque);
    return (i->mStop && i->mStop->load(std::memory_order_relaxed)) || Clock::now() > i->mDeadline;
}

bool Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes, std::string* why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(why, "no video at " + path);
    if (size == 0 || size > static_cast<uintmax_t>(VideoDecoder::kMaxFileBytes)) return Fail(why, "video file size refused");
    std::ifstream in(path, std::ios::binary);
    bytes.resize(size_t(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return Fail(why, "video file unreadable");
    return true;
}

}  // namespace

struct VideoDecoder::Av {
    Interrupt mInterrupt;
    AVFormatContext* mFormat = nullptr;
    AVCodecContext* mCodec = nullptr;
    SwsContext* mScale = nullptr;
    int mStream = -1;
    double mTimeBase = 0;
    int mWidth = 0, mHeight = 0;
    // The sound track, when there is one and a sink wants it.
    AVCodecContext* mSoundCodec = nullptr;
    SwrContext* mResample = nullptr;
    int mSoundStream = -1;
    ~Av() {
        // An Av is made only once the libraries are open.
        const FfmpegLibrary& ff = *FfmpegLibrary::Get();
        if (mResample) ff.swr_free(&mResample);
        if (mSoundCodec) ff.avcodec_free_context(&mSoundCodec);
        if (mScale) ff.sws_freeContext(mScale);
        if (mCodec) ff.avcodec_free_context(&mCodec);
        if (mFormat) ff.avformat_close_input(&mFormat);
    }

    // The track is checked as the picture is: a channel count, rate or sample layout out of bounds leaves
    // the clip silent (the picture still plays).
    bool OpenSound(const AudioStream& sink) {
        if (mSoundStream < 0) return false;
        const FfmpegLibrary& ff = *FfmpegLibrary::Get();
        const AVCodecParameters* par = mFormat->streams[mSoundStream]->codecpar;
        const AVCodec* codec = ff.avcodec_find_decoder(par->codec_id);
        const int channels = par->ch_layout.nb_channels;
        if (!codec || channels < 1 || channels > kMaxSoundChannels || par->sample_rate < kMinSoundRate ||
            par->sample_rate > kMaxSoundRate)
            return false;
        mSoundCodec = ff.avcodec_alloc_context3(codec);
        if (!mSoundCodec || ff.avcodec_parameters_to_context(mSoundCodec, par) < 0) return false;
        mSoundCodec->thread_count = 1;
        if (ff.avcodec_open2(mSoundCodec, codec, nullptr) < 0) return false;
        AVCodecContext* c = mSoundCodec;
        if (c->ch_layout.nb_channels != channels || c->sample_rate != par->sample_rate || c->sample_fmt == AV_SAMPLE_FMT_NONE)
            return false;
        AVChannelLayout out;
        ff.av_channel_layout_default(&out, sink.Channels());
        const int made = ff.swr_alloc_set_opts2(&mResample, &out, AV_SAMPLE_FMT_S16, sink.Rate(), &c->ch_layout, c->sample_fmt,
                                             c->sample_rate, 0, nullptr);
        ff.av_channel_layout_uninit(&out);
        return made >= 0 && mResample && ff.swr_init(mResample) >= 0;
    }
};

namespace {

// Everything between the file on disk and a running picture decoder, with every limit: the file's size,
// the container walk, FFmpeg held to the mp4 demuxer, the file protocol and the promotion's codecs, with
// a probe of bounded bytes and time and no single allocation beyond kMaxAllocation, then the streams'
// codecs and the picture size. Runs off the game thread.
std::unique_ptr<VideoDecoder::Av> OpenClip(const std::string& path, std::string* why, const std::atomic<bool>* stop) {
    std::vector<uint8_t> bytes;
    if (!ReadAll(path, bytes, why)) return nullptr;
    if (std::string wrong = Mp4Check::Walk(bytes); !wrong.empty()) return Fail(why, "video refused: " + wrong), nullptr;
    bytes.clear();
    bytes.shrink_to_fit();
    std::string missing;
    const FfmpegLibrary* lib = FfmpegLibrary::Get(&missing);
    if (!lib) return Fail(why, missing), nullptr;
    const FfmpegLibrary& ff = *lib;
    ff.av_log_set_level(AV_LOG_QUIET);
    ff.av_max_alloc(VideoDecoder::kMaxAllocation);
    auto av = std::make_unique<VideoDecoder::Av>();
    av->mInterrupt.mStop = stop;
    av->mInterrupt.mDeadline = Clock::now() + std::chrono::milliseconds(VideoDecoder::kMaxOpenMs);
    av->mFormat = ff.avformat_alloc_context();
    if (!av->mFormat) return Fail(why, "video cannot be opened"), nullptr;
    av->mFormat->interrupt_callback = {Interrupted, &av->mInterrupt};
    av->mFormat->probesize = VideoDecoder::kMaxProbeBytes;
    av->mFormat->max_analyze_duration = 5 * AV_TIME_BASE;
    av->mFormat->max_streams = Mp4Check::kMaxTracks;
    AVDictionary* options = nullptr;
    ff.av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    ff.av_dict_set(&options, "protocol_whitelist", "file", 0);
    ff.av_dict_set(&options, "codec_whitelist", "h264,aac", 0);
    ff.av_dict_set(&options, "enable_drefs", "0", 0);  // no references to other files
    const AVInputFormat* mp4 = ff.av_find_input_format("mp4");
    const int opened = ff.avformat_open_input(&av->mFormat, path.c_str(), mp4, &options);
    ff.av_dict_free(&options);
    if (opened < 0) return Fail(why, Interrupted(&av->mInterrupt) ? "video took too long to open" : "not an mp4 video"), nullptr;
    if (ff.avformat_find_stream_info(av->mFormat, nullptr) < 0 || Interrupted(&av->mInterrupt))
        return Fail(why, "video streams unreadable"), nullptr;
    // Only the promotion's codecs: H.264 pictures and AAC sound; a file naming any other is refused
    // rather than handing its bytes to another decoder.
    for (unsigned i = 0; i < av->mFormat->nb_streams; ++i) {
        const AVCodecParameters* par = av->mFormat->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && par->codec_id != AV_CODEC_ID_H264)
            return Fail(why, std::string("video codec refused: ") + ff.avcodec_get_name(par->codec_id)), nullptr;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && par->codec_id != AV_CODEC_ID_AAC)
            return Fail(why, std::string("sound codec refused: ") + ff.avcodec_get_name(par->codec_id)), nullptr;
    }
    av->mStream = ff.av_find_best_stream(av->mFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (av->mStream < 0) return Fail(why, "no video stream"), nullptr;
    AVStream* stream = av->mFormat->streams[av->mStream];
    const AVCodecParameters* par = stream->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > VideoDecoder::kMaxSide || par->height > VideoDecoder::kMaxSide)
        return Fail(why, "video picture size refused"), nullptr;
    const AVCodec* codec = ff.avcodec_find_decoder(par->codec_id);
    if (!codec) return Fail(why, "video codec unusable"), nullptr;
    av->mCodec = ff.avcodec_alloc_context3(codec);
    if (!av->mCodec || ff.avcodec_parameters_to_context(av->mCodec, par) < 0) return Fail(why, "video codec unusable"), nullptr;
    av->mCodec->thread_count = 1;
    if (ff.avcodec_open2(av->mCodec, codec, nullptr) < 0) return Fail(why, "video codec does not open"), nullptr;
    av->mTimeBase = av_q2d(stream->time_base);
    if (!(av->mTimeBase > 0)) return Fail(why, "video time base refused"), nullptr;
    av->mWidth = par->width;
    av->mHeight = par->height;
    av->mSoundStream = ff.av_find_best_stream(av->mFormat, AVMEDIA_TYPE_AUDIO, -1, av->mStream, nullptr, 0);
    // From here on only the owner's stop ends a read: the clip plays as long as it is shown.
    av->mInterrupt.mDeadline = Clock::time_point::max();
    return av;
}

}  // namespace

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() { Close(); }

bool VideoDecoder::Check(const std::string& path, std::string* why, const std::atomic<bool>* cancel) {
    return OpenClip(path, why, cancel) != nullptr;
}

bool VideoDecoder::Open(const std::string& path, std::string* why) {
    Close();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(why, "no video at " + path);
    if (size == 0 || size > static_cast<uintmax_t>(kMaxFileBytes)) return Fail(why, "video file size refused");
    mStop = false;
    mStopFlag = false;
    mFailure.clear();
    mFrames.clear();
    mShown.reset();
    mShownTime = -1;
    mDecoded = 0;
    mWidth = mHeight = 0;
    mHasSound = false;
    mState = State::Opening;
    mAwaited = std::make_shared<BackgroundWork::Token>();
    mThread = std::thread([this, path] { Run(path); });
    return true;
}

void VideoDecoder::SetFailure(const std::string& why) {
    std::lock_guard lock(mMutex);
    mFailure = why;
    mState = State::Failed;
    mAwaited.reset();
}

// The worker: opens the clip within the limits, then decodes it.
void VideoDecoder::Run(std::string path) {
    std::string why;
    auto av = OpenClip(path, &why, &mStopFlag);
    if (!av) {
        SetFailure(why);
        return;
    }
    mHasSound = mSink && av->OpenSound(*mSink);
    mDuration = av->mFormat->duration > 0 ? av->mFormat->duration / double(AV_TIME_BASE) : 0;
    mWidth = av->mWidth;
    mHeight = av->mHeight;
    {
        std::lock_guard lock(mMutex);
        if (mStop) return;
        mAv = std::move(av);
        mState = State::Playing;
    }
    Decode(*mAv);
    std::lock_guard lock(mMutex);
    mAwaited.reset();  // a clip that stopped before its first picture is not waited for
}

// Runs on the worker. A frame whose shape differs from the one the converter was made for is skipped.
void VideoDecoder::DeliverSound(Av& av, const void* decoded) {
    const FfmpegLibrary& ff = *FfmpegLibrary::Get();
    const AVFrame* f = static_cast<const AVFrame*>(decoded);
    const AVCodecContext* c = av.mSoundCodec;
    if (f->nb_samples <= 0 || f->nb_samples > kMaxSoundRate || f->format != c->sample_fmt ||
        f->sample_rate != c->sample_rate || ff.av_channel_layout_compare(&f->ch_layout, &c->ch_layout) != 0)
        return;
    const int room = ff.swr_get_out_samples(av.mResample, f->nb_samples);
    if (room <= 0 || room > 4 * kMaxSoundRate) return;
    mSoundBuffer.resize(size_t(room) * size_t(mSink->Channels()));
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(mSoundBuffer.data())};
    const int made = ff.swr_convert(av.mResample, out, room, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
    if (made > 0) mSink->Push(mSoundBuffer.data(), size_t(made));
}

void VideoDecoder::Close() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mStopFlag = true;
    mRoom.notify_all();
    if (mThread.joinable()) mThread.join();
    mAv.reset();
    mHasSound = false;
    mState = State::Closed;
    mAwaited.reset();
}

std::string VideoDecoder::Failure() const {
    std::lock_guard lock(mMutex);
    return mFailure;
}

void VideoDecoder::Decode(Av& av) {
    const FfmpegLibrary& ff = *FfmpegLibrary::Get();
    AVPacket* packet = ff.av_packet_alloc();
    AVFrame* frame = ff.av_frame_alloc();
    double loopOffset = 0, lastTime = 0;
    int framesThisLoop = 0;
    auto deliver = [&](AVFrame* f) -> bool {
        // The decoder's size must be the one checked at open; a stream that changes it mid-way stops.
        if (f->width != av.mWidth || f->height != av.mHeight) {
            std::lock_guard lock(mMutex);
            mFailure = "video picture size changed";
            return false;
        }
        av.mScale = ff.sws_getCachedContext(av.mScale, f->width, f->height, static_cast<AVPixelFormat>(f->format), av.mWidth,
                                         av.mHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!av.mScale) {
            std::lock_guard lock(mMutex);
            mFailure = "video pixel format unusable";
            return false;
        }
        auto out = std::make_shared<PixelBuffer>();
        out->mWidth = av.mWidth;
        out->mHeight = av.mHeight;
        out->mPixels.resize(size_t(av.mWidth) * size_t(av.mHeight));
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out->mPixels.data()), nullptr, nullptr, nullptr};
        int dstStride[4] = {av.mWidth * 4, 0, 0, 0};
        ff.sws_scale(av.mScale, f->data, f->linesize, 0, f->height, dst, dstStride);
        const int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : 0;
        double t = pts * av.mTimeBase;
        if (!(t >= 0) || t > 3600) t = lastTime;  // a wild stamp keeps the previous one
        lastTime = t;
        ++framesThisLoop;
        ++mDecoded;
        std::unique_lock lock(mMutex);
        mRoom.wait(lock, [this] { return mStop || mFrames.size() < kQueued; });
        if (mStop) return false;
        mFrames.push_back({loopOffset + t, std::move(out)});
        mAwaited.reset();
        return true;
    };
    bool running = true;
    while (running) {
        {
            std::lock_guard lock(mMutex);
            if (mStop) break;
        }
        const int read = ff.av_read_frame(av.mFormat, packet);
        if (read < 0) {
            // End of the clip: drain, then loop from the start (a clip with no picture at all stops).
            ff.avcodec_send_packet(av.mCodec, nullptr);
            while (running && ff.avcodec_receive_frame(av.mCodec, frame) == 0) running = deliver(frame);
            if (!running || framesThisLoop == 0) break;
            loopOffset += std::max(mDuration, lastTime + 0.04);
            framesThisLoop = 0;
            ff.avcodec_flush_buffers(av.mCodec);
            if (mHasSound) ff.avcodec_flush_buffers(av.mSoundCodec);
            if (ff.av_seek_frame(av.mFormat, av.mStream, 0, AVSEEK_FLAG_BACKWARD) < 0) break;
            continue;
        }
        if (packet->stream_index == av.mStream) {
            if (ff.avcodec_send_packet(av.mCodec, packet) == 0) {
                while (running && ff.avcodec_receive_frame(av.mCodec, frame) == 0) running = deliver(frame);
            }
            // A packet the decoder refuses is skipped: one broken frame should not end the clip.
        } else if (mHasSound && packet->stream_index == av.mSoundStream) {
            if (ff.avcodec_send_packet(av.mSoundCodec, packet) == 0) {
                while (ff.avcodec_receive_frame(av.mSoundCodec, frame) == 0) {
                    DeliverSound(av, frame);
                    ff.av_frame_unref(frame);
                }
            }
        }
        ff.av_packet_unref(packet);
    }
    ff.av_packet_unref(packet);
    ff.av_frame_free(&frame);
    ff.av_packet_free(&packet);
}

// The time runs on over the loops of the clip and does not start again at 0. The shared pointer
// keeps a returned picture alive after newer ones replace it; null means no picture has arrived
// yet.
std::shared_ptr<const PixelBuffer> VideoDecoder::FrameAt(double seconds) {
    std::lock_guard lock(mMutex);
    // Overdue pictures are dropped and the latest due one is kept: with stamps 0.00, 0.04 and 0.08
    // and a time of 0.05, the one at 0.04 shows. If none is due, the last picture stays.
    while (!mFrames.empty() && mFrames.front().mTime <= seconds) {
        mShown = std::move(mFrames.front().mPixels);
        mShownTime = mFrames.front().mTime;
        mFrames.pop_front();
        mRoom.notify_one();
    }
    if (!mShown && !mFrames.empty()) {
        // The first picture shows at once, whatever its stamp.
        mShown = std::move(mFrames.front().mPixels);
        mFrames.pop_front();
        mRoom.notify_one();
    }
    return mShown;
}

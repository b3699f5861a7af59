#include "engine/render/VideoDecoder.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioStream.h"

#include "engine/render/FfmpegLibrary.h"

struct VideoDecoder::Av {
    AVFormatContext* mFormat = nullptr;
    AVCodecContext* mCodec = nullptr;
    SwsContext* mScale = nullptr;
    int mStream = -1;
    double mTimeBase = 0;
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
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() { Close(); }

namespace {
bool Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}
}  // namespace

bool VideoDecoder::Open(const std::string& path, std::string* why) {
    Close();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Fail(why, "no video at " + path);
    if (size == 0 || size > static_cast<uintmax_t>(kMaxFileBytes)) return Fail(why, "video file size refused");
    std::string missing;
    const FfmpegLibrary* lib = FfmpegLibrary::Get(&missing);
    if (!lib) return Fail(why, missing);
    const FfmpegLibrary& ff = *lib;
    ff.av_log_set_level(AV_LOG_QUIET);
    auto av = std::make_unique<Av>();
    // Only the mp4 family is opened: a promotion clip has no business naming another demuxer.
    const AVInputFormat* mp4 = ff.av_find_input_format("mp4");
    if (ff.avformat_open_input(&av->mFormat, path.c_str(), mp4, nullptr) < 0) return Fail(why, "not an mp4 video");
    if (ff.avformat_find_stream_info(av->mFormat, nullptr) < 0) return Fail(why, "video streams unreadable");
    const AVCodec* codec = nullptr;
    av->mStream = ff.av_find_best_stream(av->mFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (av->mStream < 0 || !codec) return Fail(why, "no video stream");
    AVStream* stream = av->mFormat->streams[av->mStream];
    const AVCodecParameters* par = stream->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide)
        return Fail(why, "video picture size refused");
    av->mCodec = ff.avcodec_alloc_context3(codec);
    if (!av->mCodec || ff.avcodec_parameters_to_context(av->mCodec, par) < 0) return Fail(why, "video codec unusable");
    av->mCodec->thread_count = 1;
    if (ff.avcodec_open2(av->mCodec, codec, nullptr) < 0) return Fail(why, "video codec does not open");
    av->mTimeBase = av_q2d(stream->time_base);
    if (!(av->mTimeBase > 0)) return Fail(why, "video time base refused");
    mWidth = par->width;
    mHeight = par->height;
    mHasSound = mSink && OpenSound(*av);
    mDuration = av->mFormat->duration > 0 ? av->mFormat->duration / double(AV_TIME_BASE) : 0;
    mAv = std::move(av);
    mStop = false;
    mFailure.clear();
    mFrames.clear();
    mShown.reset();
    mShownTime = -1;
    mLoopBase = 0;
    mDecoded = 0;
    mThread = std::thread([this] { Run(); });
    return true;
}

// The track is checked as the picture is: a channel count, rate or sample layout out of bounds leaves
// the clip silent (the picture still plays).
bool VideoDecoder::OpenSound(Av& av) {
    const FfmpegLibrary& ff = *FfmpegLibrary::Get();
    const AVCodec* codec = nullptr;
    av.mSoundStream = ff.av_find_best_stream(av.mFormat, AVMEDIA_TYPE_AUDIO, -1, av.mStream, &codec, 0);
    if (av.mSoundStream < 0 || !codec) return false;
    const AVCodecParameters* par = av.mFormat->streams[av.mSoundStream]->codecpar;
    const int channels = par->ch_layout.nb_channels;
    if (channels < 1 || channels > kMaxSoundChannels || par->sample_rate < kMinSoundRate || par->sample_rate > kMaxSoundRate)
        return false;
    av.mSoundCodec = ff.avcodec_alloc_context3(codec);
    if (!av.mSoundCodec || ff.avcodec_parameters_to_context(av.mSoundCodec, par) < 0) return false;
    av.mSoundCodec->thread_count = 1;
    if (ff.avcodec_open2(av.mSoundCodec, codec, nullptr) < 0) return false;
    AVCodecContext* c = av.mSoundCodec;
    if (c->ch_layout.nb_channels != channels || c->sample_rate != par->sample_rate || c->sample_fmt == AV_SAMPLE_FMT_NONE)
        return false;
    AVChannelLayout out;
    ff.av_channel_layout_default(&out, mSink->Channels());
    const int made = ff.swr_alloc_set_opts2(&av.mResample, &out, AV_SAMPLE_FMT_S16, mSink->Rate(), &c->ch_layout,
                                         c->sample_fmt, c->sample_rate, 0, nullptr);
    ff.av_channel_layout_uninit(&out);
    return made >= 0 && av.mResample && ff.swr_init(av.mResample) >= 0;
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
    mRoom.notify_all();
    if (mThread.joinable()) mThread.join();
    mAv.reset();
    mHasSound = false;
}

std::string VideoDecoder::Failure() const {
    std::lock_guard lock(mMutex);
    return mFailure;
}

void VideoDecoder::Run() {
    Av& av = *mAv;
    const FfmpegLibrary& ff = *FfmpegLibrary::Get();
    AVPacket* packet = ff.av_packet_alloc();
    AVFrame* frame = ff.av_frame_alloc();
    double loopOffset = 0, lastTime = 0;
    int framesThisLoop = 0;
    auto deliver = [&](AVFrame* f) -> bool {
        // The decoder's size must be the one checked at open; a stream that changes it mid-way stops.
        if (f->width != mWidth || f->height != mHeight) {
            std::lock_guard lock(mMutex);
            mFailure = "video picture size changed";
            return false;
        }
        av.mScale = ff.sws_getCachedContext(av.mScale, f->width, f->height, static_cast<AVPixelFormat>(f->format), mWidth,
                                         mHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!av.mScale) {
            std::lock_guard lock(mMutex);
            mFailure = "video pixel format unusable";
            return false;
        }
        auto out = std::make_shared<PixelBuffer>();
        out->mWidth = mWidth;
        out->mHeight = mHeight;
        out->mPixels.resize(size_t(mWidth) * size_t(mHeight));
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out->mPixels.data()), nullptr, nullptr, nullptr};
        int dstStride[4] = {mWidth * 4, 0, 0, 0};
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

std::shared_ptr<const PixelBuffer> VideoDecoder::FrameAt(double seconds) {
    std::lock_guard lock(mMutex);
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

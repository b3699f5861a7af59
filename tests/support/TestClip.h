// A small video made by the tests themselves with FFmpeg's encoder.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

// The sound track of a clip made with one: a 440 Hz tone, mono, at this rate (AAC).
inline constexpr int kClipSoundRate = 22050;

// Writes a small mp4 (H.264 as the promotion's clips are, or MPEG-4 part 2 with `codec`; 64 x 48,
// `frames` at 10 per second) whose pictures change colour from red to blue, with the encoders FFmpeg
// has: the test's clip is made here, never fetched. With `withSound` it also carries an AAC tone as
// long as the pictures.
inline bool MakeClip(const std::string& path, int frames = 10, bool withSound = false, AVCodecID codecId = AV_CODEC_ID_H264) {
    av_log_set_level(AV_LOG_ERROR);  // the encoder's banner is no test output
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", path.c_str()) < 0) return false;
    const AVCodec* codec = codecId == AV_CODEC_ID_H264 ? avcodec_find_encoder_by_name("libx264") : avcodec_find_encoder(codecId);
    if (!codec) {
        avformat_free_context(out);
        return false;
    }
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = 64;
    enc->height = 48;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = {1, 10};
    enc->framerate = {10, 1};
    enc->gop_size = 5;
    enc->bit_rate = 200000;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* encOptions = nullptr;
    // No reordered pictures: a picture's stamp is its place in the clip, as the tests read them.
    if (codecId == AV_CODEC_ID_H264) av_dict_set(&encOptions, "x264-params", "bframes=0:log=-1", 0);
    enc->max_b_frames = 0;
    bool ok = avcodec_open2(enc, codec, &encOptions) == 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    stream->time_base = enc->time_base;
    AVStream* soundStream = nullptr;
    AVCodecContext* soundEnc = nullptr;
    if (withSound) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        soundStream = avformat_new_stream(out, nullptr);
        soundEnc = avcodec_alloc_context3(aac);
        soundEnc->sample_fmt = AV_SAMPLE_FMT_FLTP;
        soundEnc->sample_rate = kClipSoundRate;
        av_channel_layout_default(&soundEnc->ch_layout, 1);
        soundEnc->bit_rate = 64000;
        soundEnc->time_base = {1, kClipSoundRate};
        if (out->oformat->flags & AVFMT_GLOBALHEADER) soundEnc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = ok && aac && avcodec_open2(soundEnc, aac, nullptr) == 0 &&
             avcodec_parameters_from_context(soundStream->codecpar, soundEnc) >= 0;
        soundStream->time_base = soundEnc->time_base;
    }
    ok = ok && avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;
    AVFrame* f = av_frame_alloc();
    f->format = enc->pix_fmt;
    f->width = enc->width;
    f->height = enc->height;
    ok = ok && av_frame_get_buffer(f, 0) >= 0;
    AVPacket* pkt = av_packet_alloc();
    auto drain = [&] {
        while (avcodec_receive_packet(enc, pkt) == 0) {
            av_packet_rescale_ts(pkt, enc->time_base, stream->time_base);
            pkt->stream_index = stream->index;
            av_interleaved_write_frame(out, pkt);
        }
    };
    for (int i = 0; ok && i < frames; ++i) {
        av_frame_make_writable(f);
        // Red (Y 81, U 90, V 240) fading to blue (Y 41, U 240, V 110).
        const int y = 81 - 40 * i / std::max(1, frames - 1), u = 90 + 150 * i / std::max(1, frames - 1),
                  v = 240 - 130 * i / std::max(1, frames - 1);
        for (int r = 0; r < f->height; ++r) memset(f->data[0] + r * f->linesize[0], y, f->width);
        for (int r = 0; r < f->height / 2; ++r) {
            memset(f->data[1] + r * f->linesize[1], u, f->width / 2);
            memset(f->data[2] + r * f->linesize[2], v, f->width / 2);
        }
        f->pts = i;
        avcodec_send_frame(enc, f);
        drain();
    }
    avcodec_send_frame(enc, nullptr);
    drain();
    if (soundEnc && ok) {
        AVFrame* a = av_frame_alloc();
        a->format = soundEnc->sample_fmt;
        a->nb_samples = soundEnc->frame_size > 0 ? soundEnc->frame_size : 1024;
        av_channel_layout_copy(&a->ch_layout, &soundEnc->ch_layout);
        a->sample_rate = kClipSoundRate;
        ok = av_frame_get_buffer(a, 0) >= 0;
        auto drainSound = [&] {
            while (avcodec_receive_packet(soundEnc, pkt) == 0) {
                av_packet_rescale_ts(pkt, soundEnc->time_base, soundStream->time_base);
                pkt->stream_index = soundStream->index;
                av_interleaved_write_frame(out, pkt);
            }
        };
        const int total = kClipSoundRate * frames / 10;
        for (int at = 0; ok && at < total; at += a->nb_samples) {
            av_frame_make_writable(a);
            auto* samples = reinterpret_cast<float*>(a->data[0]);
            for (int i = 0; i < a->nb_samples; ++i)
                samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * float(at + i) / kClipSoundRate);
            a->pts = at;
            avcodec_send_frame(soundEnc, a);
            drainSound();
        }
        avcodec_send_frame(soundEnc, nullptr);
        drainSound();
        av_frame_free(&a);
        avcodec_free_context(&soundEnc);
    }
    av_dict_free(&encOptions);
    if (ok) av_write_trailer(out);
    av_packet_free(&pkt);
    av_frame_free(&f);
    avcodec_free_context(&enc);
    if (out->pb) avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

#pragma once
// FFmpeg, opened on first use instead of at program start. Only the promotion's video clip needs it,
// and linking it pulled in well over a hundred libraries that every start paid for, in time and in
// memory, before main even ran.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

// Every FFmpeg function the game calls, as (library, name).
#define SIZZLE_FFMPEG_FUNCTIONS(X)                       \
    X(avutil, av_channel_layout_compare)                 \
    X(avutil, av_channel_layout_default)                 \
    X(avutil, av_channel_layout_uninit)                  \
    X(avutil, av_dict_free)                              \
    X(avutil, av_dict_set)                               \
    X(avutil, av_max_alloc)                              \
    X(avutil, av_frame_alloc)                            \
    X(avutil, av_frame_free)                             \
    X(avutil, av_frame_unref)                            \
    X(avutil, av_log_set_level)                          \
    X(avcodec, av_packet_alloc)                          \
    X(avcodec, av_packet_free)                           \
    X(avcodec, av_packet_unref)                          \
    X(avcodec, avcodec_alloc_context3)                   \
    X(avcodec, avcodec_find_decoder)                     \
    X(avcodec, avcodec_get_name)                         \
    X(avcodec, avcodec_flush_buffers)                    \
    X(avcodec, avcodec_free_context)                     \
    X(avcodec, avcodec_open2)                            \
    X(avcodec, avcodec_parameters_to_context)            \
    X(avcodec, avcodec_receive_frame)                    \
    X(avcodec, avcodec_send_packet)                      \
    X(avformat, av_find_best_stream)                     \
    X(avformat, av_find_input_format)                    \
    X(avformat, av_read_frame)                           \
    X(avformat, av_seek_frame)                           \
    X(avformat, avformat_alloc_context)                  \
    X(avformat, avformat_close_input)                    \
    X(avformat, avformat_find_stream_info)               \
    X(avformat, avformat_open_input)                     \
    X(swresample, swr_alloc_set_opts2)                   \
    X(swresample, swr_convert)                           \
    X(swresample, swr_free)                              \
    X(swresample, swr_get_out_samples)                   \
    X(swresample, swr_init)                              \
    X(swscale, sws_freeContext)                          \
    X(swscale, sws_getCachedContext)                     \
    X(swscale, sws_scale)

struct FfmpegLibrary {
#define SIZZLE_FFMPEG_POINTER(lib, name) decltype(&::name) name = nullptr;
    SIZZLE_FFMPEG_FUNCTIONS(SIZZLE_FFMPEG_POINTER)
#undef SIZZLE_FFMPEG_POINTER

    /// The libraries of the major versions the game was built against, opened once for the whole run
    /// (thread-safe); null when one is missing or lacks a function, with the reason in `why`.
    static const FfmpegLibrary* Get(std::string* why = nullptr);
};

/*
 * Opens the FFmpeg libraries at run time and fills a table of function pointers that callers go
 * through. The first Get runs Load, which stops at the first library or function it can't find and
 * records why. Success or failure is kept for the run, so later calls never try again.
 */
#include "engine/render/FfmpegLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {
// Two steps, because # doesn't expand its argument: with a major version of 58, SIZZLE_STR gives
// "58", not the macro's name.
#define SIZZLE_STR2(x) #x
#define SIZZLE_STR(x) SIZZLE_STR2(x)
// The file names of the very versions the headers describe: a structure read by field must be the
// one the library fills.
constexpr const char* kAvutil = "libavutil.so." SIZZLE_STR(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kAvcodec = "libavcodec.so." SIZZLE_STR(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvformat = "libavformat.so." SIZZLE_STR(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kSwresample = "libswresample.so." SIZZLE_STR(LIBSWRESAMPLE_VERSION_MAJOR);
constexpr const char* kSwscale = "libswscale.so." SIZZLE_STR(LIBSWSCALE_VERSION_MAJOR);

// After a failed lookup `lib` is partly filled, so it may be used only when `ok` is true.
struct Loaded {
    FfmpegLibrary lib;
    bool ok = false;
    std::string why;
};

Loaded Load() {
    Loaded l;
    // Held for the rest of the run: decoders may be opened again at any time.
    void* avutil = dlopen(kAvutil, RTLD_NOW | RTLD_LOCAL);
    void* avcodec = avutil ? dlopen(kAvcodec, RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* avformat = avcodec ? dlopen(kAvformat, RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* swresample = avformat ? dlopen(kSwresample, RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* swscale = swresample ? dlopen(kSwscale, RTLD_NOW | RTLD_LOCAL) : nullptr;
    // A failed open skips the rest, so this one test covers all five and dlerror describes the one
    // that failed.
    if (!swscale) {
        const char* e = dlerror();
        l.why = std::string("video decoding is not available: ") + (e ? e : "FFmpeg libraries not found");
        return l;
    }
// `libname` must match a handle variable above.
#define SIZZLE_FFMPEG_RESOLVE(libname, name)                                                  \
    l.lib.name = reinterpret_cast<decltype(&::name)>(dlsym(libname, #name));                  \
    if (!l.lib.name) {                                                                        \
        l.why = "video decoding is not available: FFmpeg lacks " #name;                       \
        return l;                                                                             \
    }
    SIZZLE_FFMPEG_FUNCTIONS(SIZZLE_FFMPEG_RESOLVE)
#undef SIZZLE_FFMPEG_RESOLVE
    l.ok = true;
    return l;
}
}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get(std::string* why) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok) {
        if (why) *why = loaded.why;
        return nullptr;
    }
    return &loaded.lib;
}

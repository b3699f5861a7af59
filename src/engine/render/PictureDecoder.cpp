#include "engine/render/PictureDecoder.h"

#include <jpeglib.h>
#include <png.h>

#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

static_assert(sizeof(Rgba8) == 4, "decoders write RGBA bytes straight into the pixels");

namespace {

using Clock = std::chrono::steady_clock;

// The first byte is widened before the shift, as a promoted int could overflow at 24 bits.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int Be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool PeekPng(std::span<const uint8_t> b, int& w, int& h) {
    if (b.size() < 33 || !std::equal(kPngSignature, kPngSignature + 8, b.begin())) return false;
    if (Be32(&b[8]) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    const uint32_t pw = Be32(&b[16]), ph = Be32(&b[20]);
    if (pw == 0 || ph == 0 || pw > 0x7fffffffu || ph > 0x7fffffffu) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

bool IsJpegFrame(uint8_t marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }
bool IsStandalone(uint8_t marker) { return marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01; }

bool PeekJpeg(std::span<const uint8_t> b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return false;
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (IsStandalone(marker)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        const int length = Be16(&b[i + 2]);
        if (length < 2 || i + 2 + static_cast<size_t>(length) > b.size()) return false;
        if (IsJpegFrame(marker)) {
            if (length < 7) return false;
            h = Be16(&b[i + 5]);
            w = Be16(&b[i + 7]);
            return w > 0 && h > 0;
        }
        i += 2 + static_cast<size_t>(length);
    }
    return false;
}

// Each PNG chunk (length, type, data, CRC) must lie inside the file: a length that claims more than the
// file holds is a lie the decoder would otherwise act on.
std::string WalkPng(std::span<const uint8_t> b) {
    size_t i = 8;
    int chunks = 0;
    bool data = false;
    while (i + 12 <= b.size()) {
        const uint32_t length = Be32(&b[i]);
        if (length > 0x7fffffffu || length > b.size() - i - 12) return "PNG chunk of " + std::to_string(length) + " bytes runs past the end of the file";
        if (++chunks > PictureDecoder::kMaxPngChunks) return "PNG has more than " + std::to_string(PictureDecoder::kMaxPngChunks) + " chunks";
        const uint8_t* type = &b[i + 4];
        if (std::memcmp(type, "IDAT", 4) == 0) data = true;
        if (std::memcmp(type, "IEND", 4) == 0) return data ? "" : "PNG has no picture data";
        i += 12 + length;
    }
    return "PNG ends before its last chunk";
}

// Counts the scans (SOS segments) by walking the markers and stepping over each scan's coded data,
// where a 0xFF is followed by 0 (a stuffed byte) or a restart marker.
std::string WalkJpeg(std::span<const uint8_t> b) {
    size_t i = 2;
    int scans = 0;
    while (i + 2 <= b.size()) {
        if (b[i] != 0xFF) return "JPEG marker expected";
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0xD9) return "";
        if (IsStandalone(marker)) {
            i += 2;
            continue;
        }
        if (i + 4 > b.size()) break;
        const size_t length = static_cast<size_t>(Be16(&b[i + 2]));
        if (length < 2 || i + 2 + length > b.size()) return "JPEG segment runs past the end of the file";
        i += 2 + length;
        if (marker != 0xDA) continue;
        if (++scans > PictureDecoder::kMaxJpegScans)
            return "JPEG has more than " + std::to_string(PictureDecoder::kMaxJpegScans) + " scans";
        while (i + 1 < b.size() && !(b[i] == 0xFF && b[i + 1] != 0 && !(b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7))) ++i;
    }
    // A file cut short: the decoder fills in what is missing, as it does for any truncated download.
    return "";
}

void Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
}

// What both decoders' callbacks need: where to jump on an error, the deadline, the stop flag and the
// message (a plain buffer: nothing with a destructor may be skipped by the jump).
struct Guard {
    std::jmp_buf mJump;
    Clock::time_point mDeadline;
    const std::atomic<bool>* mCancel = nullptr;
    char mMessage[JMSG_LENGTH_MAX + 64] = {};

    // Empty while the decode may go on.
    const char* Stop() const {
        if (mCancel && mCancel->load(std::memory_order_relaxed)) return "decode abandoned";
        if (Clock::now() > mDeadline) return "picture took too long to decode";
        return nullptr;
    }
};

// --- JPEG (libjpeg-turbo) ---

struct JpegError {
    jpeg_error_mgr mManager;  // first: libjpeg hands back a pointer to it
    Guard* mGuard;
};

void JpegExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    if (!e->mGuard->mMessage[0]) (*cinfo->err->format_message)(cinfo, e->mGuard->mMessage);
    std::longjmp(e->mGuard->mJump, 1);
}
void JpegQuiet(j_common_ptr, int) {}

// libjpeg calls this as it reads (once per row of blocks): the scan count, the clock and the stop flag
// are checked here, so a file that passed the structure walk still cannot outrun the limits.
void JpegProgress(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    const char* stop = e->mGuard->Stop();
    if (!stop && cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > PictureDecoder::kMaxJpegScans)
        stop = "JPEG has too many scans";
    if (!stop) return;
    std::snprintf(e->mGuard->mMessage, sizeof e->mGuard->mMessage, "%s", stop);
    std::longjmp(e->mGuard->mJump, 1);
}

bool DecodeJpeg(std::span<const uint8_t> bytes, PixelBuffer& out, Guard& guard) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mManager);
    err.mManager.error_exit = JpegExit;
    err.mManager.emit_message = JpegQuiet;
    err.mGuard = &guard;
    progress.progress_monitor = JpegProgress;
    if (setjmp(guard.mJump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    // Beyond this libjpeg would want a backing store, which this build does not have: an error instead.
    cinfo.mem->max_memory_to_use = PictureDecoder::kMaxDecoderMemory;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<int>(cinfo.image_width) != out.mWidth || static_cast<int>(cinfo.image_height) != out.mHeight) {
        std::snprintf(guard.mMessage, sizeof guard.mMessage, "picture size differs from its header");
        std::longjmp(guard.mJump, 1);
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (static_cast<int>(cinfo.output_width) != out.mWidth || cinfo.output_components != 4) {
        std::snprintf(guard.mMessage, sizeof guard.mMessage, "JPEG output shape unexpected");
        std::longjmp(guard.mJump, 1);
    }
    auto* base = reinterpret_cast<uint8_t*>(out.mPixels.data());
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = base + size_t(cinfo.output_scanline) * size_t(out.mWidth) * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // The rest of the file (trailing scans of a progressive picture are already read) is not needed.
    jpeg_abort_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// --- PNG (libpng) ---

struct PngSource {
    std::span<const uint8_t> mBytes;
    size_t mAt = 0;
};

void PngRead(png_structp png, png_bytep into, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > src->mBytes.size() - src->mAt) png_error(png, "PNG ends early");
    std::memcpy(into, src->mBytes.data() + src->mAt, length);
    src->mAt += length;
}

void PngFail(png_structp png, png_const_charp message) {
    auto* guard = static_cast<Guard*>(png_get_error_ptr(png));
    if (!guard->mMessage[0]) std::snprintf(guard->mMessage, sizeof guard->mMessage, "%s", message);
    std::longjmp(guard->mJump, 1);
}
void PngWarn(png_structp, png_const_charp) {}

bool DecodePng(std::span<const uint8_t> bytes, PixelBuffer& out, Guard& guard) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &guard, PngFail, PngWarn);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes, 0};
    if (!info || setjmp(guard.mJump)) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, PngRead);
    png_set_user_limits(png, PictureDecoder::kMaxSide, PictureDecoder::kMaxSide);
    // Ancillary chunks (text, profiles) are capped in number and size: the picture does not need them.
    png_set_chunk_cache_max(png, 128);
    png_set_chunk_malloc_max(png, PictureDecoder::kMaxBytes);
    png_read_info(png, info);
    const auto w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (static_cast<int>(w) != out.mWidth || static_cast<int>(h) != out.mHeight) png_error(png, "picture size differs from its header");
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);  // palette, low-bit grey and tRNS become 8-bit channels with alpha
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "PNG output shape unexpected");
    auto* base = reinterpret_cast<uint8_t*>(out.mPixels.data());
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < h; ++y) {
            if (const char* stop = guard.Stop()) png_error(png, stop);
            png_read_row(png, base + size_t(y) * size_t(w) * 4, nullptr);
        }
    }
    // The chunks after the picture are not read: more data than the picture needs is never inflated.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

// Use width and height only on true: a JPEG header with a zero side writes them and still returns
// false.
bool PictureDecoder::Peek(std::span<const uint8_t> bytes, Format& format, int& width, int& height) {
    if (PeekPng(bytes, width, height)) {
        format = Format::Png;
        return true;
    }
    if (PeekJpeg(bytes, width, height)) {
        format = Format::Jpeg;
        return true;
    }
    format = Format::Unknown;
    return false;
}

std::string PictureDecoder::CheckStructure(std::span<const uint8_t> bytes, Format format) {
    if (format == Format::Png) return WalkPng(bytes);
    if (format == Format::Jpeg) return WalkJpeg(bytes);
    return "not a PNG or JPEG picture";
}

std::shared_ptr<const PixelBuffer> PictureDecoder::Decode(std::span<const uint8_t> bytes, std::string* why, const Limits& limits) {
    if (bytes.empty()) return Fail(why, "empty picture"), nullptr;
    if (bytes.size() > kMaxBytes) return Fail(why, "picture larger than " + std::to_string(kMaxBytes) + " bytes"), nullptr;
    Format format = Format::Unknown;
    int w = 0, h = 0;
    if (!Peek(bytes, format, w, h)) return Fail(why, "not a PNG or JPEG picture"), nullptr;
    if (w > kMaxSide || h > kMaxSide || int64_t(w) * int64_t(h) > kMaxPixels)
        return Fail(why, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " is too large"), nullptr;
    if (std::string wrong = CheckStructure(bytes, format); !wrong.empty()) return Fail(why, "picture refused: " + wrong), nullptr;
    auto out = std::make_shared<PixelBuffer>();
    out->mWidth = w;
    out->mHeight = h;
    out->mPixels.assign(size_t(w) * size_t(h), Rgba8{0, 0, 0, 0});
    Guard guard;
    guard.mDeadline = Clock::now() + std::chrono::milliseconds(limits.mMaxMs);
    guard.mCancel = limits.mCancel;
    const bool ok = format == Format::Png ? DecodePng(bytes, *out, guard) : DecodeJpeg(bytes, *out, guard);
    if (!ok) return Fail(why, std::string("picture does not decode: ") + (guard.mMessage[0] ? guard.mMessage : "decoder error")), nullptr;
    return out;
}

std::shared_ptr<const PixelBuffer> PictureDecoder::DecodeFile(const std::string& path, std::string* why, const Limits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(why, "no picture at " + path), nullptr;
    std::vector<uint8_t> bytes;
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        if (bytes.size() > kMaxBytes) return Fail(why, "picture file too large"), nullptr;
    }
    return Decode(bytes, why, limits);
}

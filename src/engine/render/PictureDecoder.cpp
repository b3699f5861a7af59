/*
 * Decodes PNG and JPEG data through SDL_image into a PixelBuffer. DecodeFile loads a file and
 * hands it to Decode, which reads the size with Peek, refuses what is too large, and only then
 * runs the decoder, converts to RGBA and copies the rows out. Each refusal returns null and puts
 * its reason in `why` through Fail.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <mutex>
#include <vector>

namespace {

// The first byte is widened before the shift, as a promoted int could overflow at 24 bits.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int Be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

bool PeekPng(std::span<const uint8_t> b, int& w, int& h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk (4 length, 4 type, 13 data, 4
    // checksum), so the fixed indices below are in range.
    if (b.size() < 33 || !std::equal(sig, sig + 8, b.begin())) return false;
    if (Be32(&b[8]) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    const uint32_t pw = Be32(&b[16]), ph = Be32(&b[20]);
    // Larger values would turn negative in the cast to int and slip past the upper limit in
    // Decode.
    if (pw == 0 || ph == 0 || pw > 0x7fffffffu || ph > 0x7fffffffu) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Walks the marker segments after the start marker until a frame header gives the size.
bool PeekJpeg(std::span<const uint8_t> b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return false;
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, so the next 0xFF is tested as the start of the marker.
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        const int length = Be16(&b[i + 2]);
        // The length counts its own two bytes but not the marker: a length of 16 moves i by 18. At
        // least 2 is required, and the segment must end inside the data.
        if (length < 2 || i + 2 + static_cast<size_t>(length) > b.size()) return false;
        // C4, C8 and CC lie in the range of frame headers but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes hold the length, the precision, the height and the width, which keeps
            // the reads up to b[i + 8] inside the segment.
            if (length < 7) return false;
            h = Be16(&b[i + 5]);
            w = Be16(&b[i + 7]);
            return w > 0 && h > 0;
        }
        i += 2 + static_cast<size_t>(length);
    }
    return false;
}

void Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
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

std::shared_ptr<const PixelBuffer> PictureDecoder::Decode(std::span<const uint8_t> bytes, std::string* why) {
    // The comma runs Fail first and then yields null as the result.
    if (bytes.empty()) return Fail(why, "empty picture"), nullptr;
    if (bytes.size() > kMaxBytes) return Fail(why, "picture larger than " + std::to_string(kMaxBytes) + " bytes"), nullptr;
    Format format = Format::Unknown;
    int w = 0, h = 0;
    if (!Peek(bytes, format, w, h)) return Fail(why, "not a PNG or JPEG picture"), nullptr;
    if (w > kMaxSide || h > kMaxSide)
        return Fail(why, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " is too large"), nullptr;
    static std::once_flag once;
    // Concurrent first calls initialise SDL_image once, the others waiting until it is done.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    // The stream reads the caller's bytes in place, so they must outlive the load. The size check
    // above makes the cast to int fit.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(why, "cannot read the picture"), nullptr;
    // The 1 lets SDL_image close rw on success and failure alike, so it is not closed here.
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, format == Format::Png ? "PNG" : "JPG");
    if (!decoded) return Fail(why, std::string("picture does not decode: ") + IMG_GetError()), nullptr;
    // RGBA32 means bytes in the order R, G, B, A on any processor, as the copy below reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Fail(why, "picture cannot be converted"), nullptr;
    // The decoder's own answer must agree with the header that passed the size check.
    if (rgba->w != w || rgba->h != h || rgba->pitch < w * 4) {
        SDL_FreeSurface(rgba);
        return Fail(why, "picture size differs from its header"), nullptr;
    }
    auto out = std::make_shared<PixelBuffer>();
    out->mWidth = w;
    out->mHeight = h;
    out->mPixels.resize(size_t(w) * size_t(h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < w; ++x) out->mPixels[size_t(y) * size_t(w) + size_t(x)] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::shared_ptr<const PixelBuffer> PictureDecoder::DecodeFile(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(why, "no picture at " + path), nullptr;
    std::vector<uint8_t> bytes;
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read is usually short and ends the loop, but its gcount bytes are still
        // appended.
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        // Checked after each block, so an oversized file is dropped at most one buffer past the
        // limit.
        if (bytes.size() > kMaxBytes) return Fail(why, "picture file too large"), nullptr;
    }
    return Decode(bytes, why);
}

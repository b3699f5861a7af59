// Pictures and clips made at test time the way a hostile or broken service might serve them: a
// progressive JPEG with one scan repeated, a PNG whose chunk claims more bytes than the file holds, an
// mp4 whose sample tables claim millions of samples. Each starts from a real file made here.
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestClip.h"

namespace HostileFiles {

inline uint32_t Be32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}
inline void SetBe32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char(v >> (24 - 8 * i));
}

// A progressive JPEG (libjpeg's standard ten scans) of a textured gradient, or of one flat colour, with
// its last scan repeated `extraScans` more times before the end marker. In a flat picture that scan (the
// last refinement of the fine detail) codes nothing but runs of empty blocks: a few bytes, which the
// decoder still spends a pass over every block on.
inline std::string ProgressiveJpeg(int w, int h, int extraScans = 0, bool textured = true) {
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < w; ++x) {
            row[size_t(x) * 3] = textured ? uint8_t(x * 255 / w) : 240;
            row[size_t(x) * 3 + 1] = textured ? uint8_t(y * 255 / h) : 130;
            row[size_t(x) * 3 + 2] = textured ? uint8_t(((x / 7 + y / 5) % 16) * 16) : 40;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    jpeg_destroy_compress(&c);
    if (extraScans > 0) {
        // Coded data never holds FF DA (a coded FF is followed by 00), so the last one starts the last scan.
        const size_t last = out.rfind("\xFF\xDA");
        const std::string scan = out.substr(last, out.size() - 2 - last);
        std::string repeated;
        repeated.reserve(scan.size() * size_t(extraScans));
        for (int i = 0; i < extraScans; ++i) repeated += scan;
        out.insert(out.size() - 2, repeated);
    }
    return out;
}

// The offset of the first chunk of `type` in a PNG, or npos.
inline size_t PngChunk(const std::string& png, const char* type) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        if (png.compare(at + 4, 4, type) == 0) return at;
        at += 12 + Be32(png, at);
    }
    return std::string::npos;
}

// `png` with its first data chunk claiming `length` bytes.
inline std::string PngWithDataLength(std::string png, uint32_t length) {
    const size_t at = PngChunk(png, "IDAT");
    if (at != std::string::npos) SetBe32(png, at, length);
    return png;
}

// `png` with `count` small text chunks before its data (their CRCs are not checked before the data).
inline std::string PngWithChunks(std::string png, int count) {
    const size_t at = PngChunk(png, "IDAT");
    std::string chunk("\0\0\0\1tEXtx\0\0\0\0", 13);
    std::string many;
    for (int i = 0; i < count; ++i) many += chunk;
    png.insert(at, many);
    return png;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The body of the first box of `type` found in `mp4` (searched as bytes: the tables' names do not occur
// in a small clip's coded data by chance), or npos.
inline size_t Box(const std::string& mp4, const char* type) {
    const size_t at = mp4.find(type);
    return at == std::string::npos || at < 4 ? std::string::npos : at - 4;
}

// A real clip whose sample size table (stsz), time table (stts) or chunk table (stsc) claims `samples`
// samples (stsz: one size for all, so the count needs no table behind it; stts: its first entry; stsc:
// its first chunk holds them).
inline std::string ClipClaiming(const std::string& clip, const char* table, uint32_t samples) {
    std::string out = clip;
    const size_t box = Box(out, table);
    if (box == std::string::npos) return out;
    const std::string t = table;
    if (t == "stsz") {
        SetBe32(out, box + 12, 1);
        SetBe32(out, box + 16, samples);
    } else if (t == "stts") {
        SetBe32(out, box + 16, samples);
    } else if (t == "stsc") {
        SetBe32(out, box + 20, samples);
    }
    return out;
}

// The clip whose tables together claim `samples` samples in its first chunk: an index built as they say
// has an entry for each, some 2 GB for 80 million (FFmpeg alone: 1.9 GB resident, 2.4 s).
inline std::string HugeIndexClip(const std::string& clip, uint32_t samples) {
    return ClipClaiming(ClipClaiming(clip, "stsz", samples), "stsc", samples);
}

// A clip made with MakeClip's arguments, as bytes.
inline std::string ClipBytes(const std::string& scratch, int frames = 10, bool withSound = false, AVCodecID codec = AV_CODEC_ID_H264) {
    if (!MakeClip(scratch, frames, withSound, codec)) return "";
    std::string bytes = ReadFile(scratch);
    std::remove(scratch.c_str());
    return bytes;
}

}  // namespace HostileFiles

#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, uint32_t(size));
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, uint32_t(crc32(0, out.data() + at, uInt(size + 4))));
}

// One row as RGBA behind its filter byte: no filter, "sub" (left neighbour) or "up" (row above),
// whichever leaves the smallest sum of differences, the usual guess at what deflates best.
void FilterRow(const uint32_t* row, const uint32_t* above, int width, bool opaque, uint8_t* out, uint8_t* scratch) {
    const uint32_t alpha = opaque ? 0xFF000000u : 0;
    const size_t n = size_t(width) * 4;
    uint8_t* raw = scratch;
    uint8_t* prev = scratch + n;
    for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x] | alpha;
        raw[x * 4 + 0] = uint8_t(p >> 16);
        raw[x * 4 + 1] = uint8_t(p >> 8);
        raw[x * 4 + 2] = uint8_t(p);
        raw[x * 4 + 3] = uint8_t(p >> 24);
        const uint32_t q = above ? above[x] | alpha : 0;
        prev[x * 4 + 0] = uint8_t(q >> 16);
        prev[x * 4 + 1] = uint8_t(q >> 8);
        prev[x * 4 + 2] = uint8_t(q);
        prev[x * 4 + 3] = uint8_t(q >> 24);
    }
    auto cost = [](int d) { return uint32_t(d < 128 ? d : 256 - d); };
    uint32_t none = 0, sub = 0, up = 0;
    for (size_t i = 0; i < n; ++i) {
        none += cost(raw[i]);
        sub += cost(uint8_t(raw[i] - (i >= 4 ? raw[i - 4] : 0)));
        up += cost(uint8_t(raw[i] - prev[i]));
    }
    uint8_t* body = out + 1;
    if (none <= sub && none <= up) {
        out[0] = 0;
        std::memcpy(body, raw, n);
    } else if (sub <= up) {
        out[0] = 1;
        for (size_t i = 0; i < n; ++i) body[i] = uint8_t(raw[i] - (i >= 4 ? raw[i - 4] : 0));
    } else {
        out[0] = 2;
        for (size_t i = 0; i < n; ++i) body[i] = uint8_t(raw[i] - prev[i]);
    }
}

struct Band {
    int y0 = 0, y1 = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = adler32(0, nullptr, 0);
    uLong length = 0;
    bool ok = false;
};

// A band's rows as raw deflate, a row at a time so that neither the filtered picture nor a worst-case
// output buffer is ever held whole. Every band but the last ends on a byte boundary with its final
// block left open (a sync flush), so the bands laid end to end are one valid stream.
void DeflateBand(Band& b, const uint32_t* argb, int width, int pitch, bool opaque) {
    const size_t rowBytes = size_t(width) * 4 + 1;
    std::vector<uint8_t> row(rowBytes);
    std::vector<uint8_t> scratch(size_t(width) * 8);
    z_stream z{};
    // Level 2: screens are large flat areas, where the fastest levels already find nearly every match.
    if (deflateInit2(&z, 2, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    b.deflated.resize(64 * 1024);
    z.next_out = b.deflated.data();
    z.avail_out = uInt(b.deflated.size());
    bool ok = true;
    for (int y = b.y0; ok && y < b.y1; ++y) {
        FilterRow(argb + size_t(y) * size_t(pitch), y > 0 ? argb + size_t(y - 1) * size_t(pitch) : nullptr, width,
                  opaque, row.data(), scratch.data());
        b.adler = adler32(b.adler, row.data(), uInt(rowBytes));
        b.length += uLong(rowBytes);
        const bool lastRow = y + 1 == b.y1;
        const int flush = !lastRow ? Z_NO_FLUSH : b.last ? Z_FINISH : Z_SYNC_FLUSH;
        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        for (;;) {
            if (z.avail_out == 0) {
                const size_t used = b.deflated.size();
                b.deflated.resize(used * 2);
                z.next_out = b.deflated.data() + used;
                z.avail_out = uInt(b.deflated.size() - used);
            }
            const int r = deflate(&z, flush);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            if (flush == Z_FINISH ? r == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0)) break;
        }
    }
    b.ok = ok;
    b.deflated.resize(z.total_out);
    deflateEnd(&z);
}
}  // namespace

namespace PngWriter {
std::vector<uint8_t> Encode(const uint32_t* argb, int width, int height, int pitch, int threads, bool opaque) {
    std::vector<uint8_t> out;
    if (!argb || width <= 0 || height <= 0 || pitch < width) return out;
    if (threads <= 0) threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Bands of at least 64 rows: a deflate piece restarts its matches, which costs a little size.
    const int bands = std::max(1, std::min(threads, height / 64));
    std::vector<Band> parts(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        parts[size_t(i)].y0 = height * i / bands;
        parts[size_t(i)].y1 = height * (i + 1) / bands;
        parts[size_t(i)].last = i == bands - 1;
    }
    std::vector<std::thread> workers;
    for (int i = 1; i < bands; ++i)
        workers.emplace_back([&parts, i, argb, width, pitch, opaque] { DeflateBand(parts[size_t(i)], argb, width, pitch, opaque); });
    DeflateBand(parts[0], argb, width, pitch, opaque);
    for (auto& w : workers) w.join();

    std::vector<uint8_t> stream{0x78, 0x5E};  // zlib header: deflate, 32 KB window, a fast level
    uLong adler = 1;
    for (const Band& b : parts) {
        if (!b.ok) return {};
        stream.insert(stream.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, z_off_t(b.length));
    }
    PutU32(stream, uint32_t(adler));

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(kSignature, kSignature + 8);
    uint8_t header[13] = {};
    for (int k = 0; k < 4; ++k) {
        header[k] = uint8_t(uint32_t(width) >> (24 - 8 * k));
        header[4 + k] = uint8_t(uint32_t(height) >> (24 - 8 * k));
    }
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    PutChunk(out, "IHDR", header, sizeof header);
    constexpr size_t kChunk = 1 << 20;
    for (size_t at = 0; at < stream.size(); at += kChunk)
        PutChunk(out, "IDAT", stream.data() + at, std::min(kChunk, stream.size() - at));
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool Write(const std::string& path, const uint32_t* argb, int width, int height, int pitch, std::string& error,
           bool opaque) {
    const std::vector<uint8_t> bytes = Encode(argb, width, height, pitch, 0, opaque);
    if (bytes.empty()) {
        error = "the picture could not be encoded";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed) {
        error = "could not write the whole file";
        return false;
    }
    return true;
}
}  // namespace PngWriter

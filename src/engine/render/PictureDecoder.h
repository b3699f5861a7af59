#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include "engine/render/ShapeRaster.h"

/// Turns downloaded bytes (PNG or JPEG, nothing else) into straight-alpha pixels. The input is not
/// trusted. Before a decoder sees it, its size, its declared picture size and its structure are checked
/// (every PNG chunk must lie inside the file, a JPEG may carry only so many scans); the decoders
/// (libpng, libjpeg-turbo, called directly) then run with their own memory limits, the scan limit and a
/// time limit, so a broken or hostile file gives an error text and no picture, never a crash, a huge
/// allocation or a long stall. Call it off the game thread (DecodeWorker): even within the limits a
/// large picture takes tens of milliseconds.
///
///   std::string why;
///   auto pixels = PictureDecoder::Decode(bytes, &why);   // null: why says what is wrong
class PictureDecoder {
public:
    // The limits a downloaded picture lives within.
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;       // the file
    static constexpr int kMaxSide = 2048;                      // width and height each
    static constexpr int64_t kMaxPixels = 2048 * 2048;         // width * height: 16 MB of decoded pixels
    static constexpr int kMaxJpegScans = 32;                   // a progressive JPEG uses about ten
    static constexpr int kMaxPngChunks = 4096;                 // a 4 MB file in 1 KB data chunks
    static constexpr long kMaxDecoderMemory = 64L * 1024 * 1024;  // libjpeg's working memory (progressive coefficients)
    static constexpr int kMaxDecodeMs = 2000;                  // decode time; a 2048² picture needs some 60 ms

    struct Limits {
        int mMaxMs = kMaxDecodeMs;
        // Polled while decoding: when set, the decode gives up (the program is ending).
        const std::atomic<bool>* mCancel = nullptr;
    };

    static std::shared_ptr<const PixelBuffer> Decode(std::span<const uint8_t> bytes, std::string* why, const Limits& limits);
    static std::shared_ptr<const PixelBuffer> Decode(std::span<const uint8_t> bytes, std::string* why = nullptr) {
        return Decode(bytes, why, Limits());
    }
    /// Reads the file (at most kMaxBytes) and decodes it.
    static std::shared_ptr<const PixelBuffer> DecodeFile(const std::string& path, std::string* why, const Limits& limits);
    static std::shared_ptr<const PixelBuffer> DecodeFile(const std::string& path, std::string* why = nullptr) {
        return DecodeFile(path, why, Limits());
    }

    enum class Format { Unknown, Png, Jpeg };
    /// The format and declared size from the header alone; false when it cannot be read.
    static bool Peek(std::span<const uint8_t> bytes, Format& format, int& width, int& height);
    /// The structure walk that runs before any decoder: every PNG chunk inside the file, at most
    /// kMaxPngChunks of them; at most kMaxJpegScans JPEG scans. Empty when it passes, else why not.
    static std::string CheckStructure(std::span<const uint8_t> bytes, Format format);
};

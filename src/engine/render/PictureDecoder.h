#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include "engine/render/ShapeRaster.h"

/// Turns downloaded bytes (PNG or JPEG, nothing else) into straight-alpha pixels. The input is not
/// trusted: its size, its declared picture size and the decoded size are all checked before and after
/// the decoder runs, so a broken or hostile file gives an error text and no picture, never a crash or
/// a huge allocation.
///
///   std::string why;
///   auto pixels = PictureDecoder::Decode(bytes, &why);   // null: why says what is wrong
class PictureDecoder {
public:
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxSide = 2048;

    static std::shared_ptr<const PixelBuffer> Decode(std::span<const uint8_t> bytes, std::string* why = nullptr);
    /// Reads the file (at most kMaxBytes) and decodes it.
    static std::shared_ptr<const PixelBuffer> DecodeFile(const std::string& path, std::string* why = nullptr);

    enum class Format { Unknown, Png, Jpeg };
    /// The format and declared size from the header alone; false when it cannot be read.
    static bool Peek(std::span<const uint8_t> bytes, Format& format, int& width, int& height);
};

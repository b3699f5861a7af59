#pragma once
// Writes an opaque frame as a PNG quickly: screenshots are taken by every headless picture run and by
// the tests, and the general-purpose encoder spent longer on one 1920x1080 frame than the game took to
// start. Rows are filtered with the cheaper of three filters and compressed in horizontal bands on
// several threads, each band a piece of one deflate stream, so any PNG reader reads the file.
#include <cstdint>
#include <string>
#include <vector>

namespace PngWriter {
/// The PNG bytes of a `width` x `height` picture of 0xAARRGGBB pixels (`pitch` pixels a row), stored as
/// RGBA; `opaque` stores every alpha as 255 whatever the pixels hold. `threads` 0 picks from the
/// processor count.
std::vector<uint8_t> Encode(const uint32_t* argb, int width, int height, int pitch, int threads = 0, bool opaque = false);
/// Encode, then write to `path`; false with `error` set when the file cannot be written.
bool Write(const std::string& path, const uint32_t* argb, int width, int height, int pitch, std::string& error,
           bool opaque = false);
}  // namespace PngWriter

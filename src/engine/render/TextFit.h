#pragma once
#include <string>

class TextCache;

/// How a label's text goes into its box: the size and wrap width to draw it with, the block it
/// then covers, and whether it still spills over.
struct TextFit {
    int mSize = 0;
    int mWrapWidth = 0;  // 0 = one line
    int mW = 0, mH = 0;  // pixels, outline included
    bool mOverflow = false;
};

/// Fits `text` into a box of `boxW` × `boxH` pixels (`boxH` 0: any height): one line at `size` if it
/// is no wider than the box, else one line shrunk as far as `minSize`, else wrapped at the largest size
/// from `size` down to `minSize` whose block fits width and height, else marked as overflowing.
TextFit FitText(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline);

/// Fits a paragraph that always wraps at the box width: the largest size from `size` down to
/// `minSize` whose block is no taller than `boxH`.
TextFit FitWrapped(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline);

#include "engine/render/TextFit.h"

#include <algorithm>

#include "engine/render/TextCache.h"

TextFit FitText(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline) {
    minSize = std::clamp(minSize, 4, std::max(4, size));
    const int availW = std::max(1, int(boxW) - 2 * outline);
    const int availH = boxH > 0 ? std::max(1, int(boxH) - 2 * outline) : 0;
    auto fits = [&](int w, int h) { return w <= availW && (availH == 0 || h <= availH); };
    auto result = [&](int s, int wrap, int w, int h, bool over) { return TextFit{s, wrap, w + 2 * outline, h + 2 * outline, over}; };
    int w = 0, h = 0;
    cache.Measure(text, size, w, h);
    if (fits(w, h) || w == 0) return result(size, 0, w, h, false);
    // Type scales about linearly with its size: start from the proportional guess and step down.
    int s = std::clamp(int(size * float(availW) / float(w)), minSize, size);
    for (; s >= minSize; --s) {
        cache.Measure(text, s, w, h);
        if (fits(w, h)) return result(s, 0, w, h, false);
        if (s == minSize) break;
    }
    for (s = size; s >= minSize; --s) {
        cache.Measure(text, s, w, h, availW);
        if (fits(w, h)) return result(s, availW, w, h, false);
    }
    cache.Measure(text, minSize, w, h, availW);
    return result(minSize, availW, w, h, true);
}

TextFit FitWrapped(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline) {
    minSize = std::clamp(minSize, 4, std::max(4, size));
    const int availW = std::max(1, int(boxW) - 2 * outline);
    const int availH = boxH > 0 ? std::max(1, int(boxH) - 2 * outline) : 0;
    int w = 0, h = 0;
    for (int s = size; s >= minSize; --s) {
        cache.Measure(text, s, w, h, availW);
        if (w <= availW && (availH == 0 || h <= availH)) return {s, availW, w + 2 * outline, h + 2 * outline, false};
    }
    return {minSize, availW, w + 2 * outline, h + 2 * outline, true};
}

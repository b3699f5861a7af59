#include "engine/render/TextFit.h"

#include <algorithm>
#include <functional>

#include "engine/render/TextCache.h"

namespace {
// The largest size in [lo, hi] for which `fits` holds, assuming smaller type never fits worse; lo if
// none does. A binary search: every size tried opens fonts at that size, which costs milliseconds for
// the big CJK collection.
int LargestFitting(int lo, int hi, const std::function<bool(int)>& fits) {
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}
}  // namespace

TextFit FitText(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline) {
    minSize = std::clamp(minSize, 4, std::max(4, size));
    const int availW = std::max(1, int(boxW) - 2 * outline);
    const int availH = boxH > 0 ? std::max(1, int(boxH) - 2 * outline) : 0;
    // One line is judged by its width: fonts of some scripts reserve tall ascents and descents, and a
    // single line stands centred in its box. A wrapped block must fit the height too.
    auto fitsLine = [&](int w, int) { return w <= availW; };
    auto fits = [&](int w, int h) { return w <= availW && (availH == 0 || h <= availH); };
    auto result = [&](int s, int wrap, int w, int h, bool over) { return TextFit{s, wrap, w + 2 * outline, h + 2 * outline, over}; };
    int w = 0, h = 0;
    cache.Measure(text, size, w, h);
    if (fitsLine(w, h) || w == 0) return result(size, 0, w, h, false);
    // Type scales about linearly with its size: the proportional guess is nearly always right, and a
    // second guess from its measure settles the rest.
    int s = std::clamp(int(size * float(availW) / float(w)), minSize, size);
    for (int tries = 0; tries < 4; ++tries) {
        cache.Measure(text, s, w, h);
        if (fitsLine(w, h)) return result(s, 0, w, h, false);
        if (s == minSize) break;
        s = std::clamp(std::min(s - 1, int(s * float(availW) / float(std::max(1, w)))), minSize, size);
    }
    cache.Measure(text, minSize, w, h);
    if (fitsLine(w, h)) return result(minSize, 0, w, h, false);
    const int best = LargestFitting(minSize, size, [&](int t) {
        cache.Measure(text, t, w, h, availW);
        return fits(w, h);
    });
    cache.Measure(text, best, w, h, availW);
    return result(best, availW, w, h, !fits(w, h));
}

TextFit FitWrapped(TextCache& cache, const std::string& text, int size, int minSize, float boxW, float boxH, int outline) {
    minSize = std::clamp(minSize, 4, std::max(4, size));
    const int availW = std::max(1, int(boxW) - 2 * outline);
    const int availH = boxH > 0 ? std::max(1, int(boxH) - 2 * outline) : 0;
    int w = 0, h = 0;
    auto fits = [&](int t) {
        cache.Measure(text, t, w, h, availW);
        return w <= availW && (availH == 0 || h <= availH);
    };
    const int best = fits(size) ? size : LargestFitting(minSize, size, fits);
    const bool ok = fits(best);
    return {best, availW, w + 2 * outline, h + 2 * outline, !ok};
}

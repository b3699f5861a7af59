#include "engine/render/SoftCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr double kPi = 3.14159265358979;
constexpr uint32_t kRB = 0x00FF00FFu;  // the red and blue bytes; green and alpha sit 8 bits up

// x / 255 rounded to nearest, for x in 0..65025.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Every channel of an ARGB pixel times k / 255 (k in 0..255), two channels per multiply: each
// channel gets 16 bits of room, so the products never spill into their neighbour.
inline uint32_t Scale(uint32_t p, uint32_t k) {
    uint32_t rb = (p & kRB) * k + 0x00800080u;
    uint32_t ag = ((p >> 8) & kRB) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
    ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
    return rb | ag;
}

inline uint32_t Premultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    return (Scale(p, a) & 0x00FFFFFFu) | a << 24;
}

// (256 - w) / 256 of a plus w / 256 of b, per channel, w in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & kRB) * iw + (b & kRB) * w + 0x00800080u) >> 8) & kRB;
    const uint32_t ag = (((a >> 8) & kRB) * iw + ((b >> 8) & kRB) * w + 0x00800080u) & ~kRB;
    return rb | ag;
}

// Source-over of a premultiplied pixel onto a premultiplied one. A premultiplied channel never
// exceeds its alpha, so the sum of the two parts stays within a byte. Alpha is composed like the
// colours: on an opaque frame it comes out 255 exactly (a + (255 - a)), and a prepared picture that
// starts clear keeps the coverage of what was drawn into it.
inline uint32_t Over(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    return s + Scale(d, 255 - a);
}

// The tint of a draw, folded into per-channel factors once: colour times alpha for the colour
// channels of a premultiplied pixel, alpha alone for its alpha.
struct Tinter {
    enum Kind { None, AlphaOnly, Colour } mKind = None;
    uint32_t mR = 255, mG = 255, mB = 255, mA = 255;
    explicit Tinter(Rgba8 t) {
        if (t.r == 255 && t.g == 255 && t.b == 255) {
            mKind = t.a == 255 ? None : AlphaOnly;
            mR = mG = mB = mA = t.a;  // a premultiplied colour fades with its alpha
            return;
        }
        mKind = Colour;
        mR = Div255(uint32_t(t.r) * t.a);
        mG = Div255(uint32_t(t.g) * t.a);
        mB = Div255(uint32_t(t.b) * t.a);
        mA = t.a;
    }
    uint32_t operator()(uint32_t p) const {
        if (mKind == None) return p;
        if (mKind == AlphaOnly) return Scale(p, mA);
        return Div255((p >> 24) * mA) << 24 | Div255(((p >> 16) & 0xFF) * mR) << 16 | Div255(((p >> 8) & 0xFF) * mG) << 8 |
               Div255((p & 0xFF) * mB);
    }
};

// Range of x (as doubles, half-open) where lo <= a + x * k < hi.
inline void Solve(double a, double k, double lo, double hi, double& x0, double& x1) {
    if (std::fabs(k) < 1e-12) {
        if (a >= lo && a < hi) return;  // every x
        x0 = 1;
        x1 = 0;
        return;
    }
    double p = (lo - a) / k, q = (hi - a) / k;
    if (p > q) std::swap(p, q);
    x0 = std::max(x0, p);
    x1 = std::min(x1, q);
}

#if defined(__SSE2__)
// The same filter, tint and blend with four channels of 16 bits side by side in one register; the
// arithmetic and its rounding are exactly those of the scalar helpers above, so both give equal pixels.
struct Weights {
    __m128i mPair[257];  // 256 - w for the left texel's four channels, w for the right one's
    __m128i mFill[257];  // w in every lane
    Weights() {
        for (int w = 0; w <= 256; ++w) {
            mPair[w] = _mm_setr_epi16(short(256 - w), short(256 - w), short(256 - w), short(256 - w), short(w), short(w), short(w), short(w));
            mFill[w] = _mm_set1_epi16(short(w));
        }
    }
};
const Weights& Tables() {
    static const Weights w;
    return w;
}

inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Bilinear rows of a premultiplied picture, one frame row. Needs a picture at least 2 texels wide:
// each sample reads a texel and its right neighbour in one 8-byte load.
template <bool Turned>
void BilinearSpanSse2(const SoftDraw& d, uint32_t* row, int x0, int x1, int64_t fu, int64_t fv, int64_t du, int64_t dv) {
    const SoftImage& s = d.mSrc;
    const Weights& wt = Tables();
    const int wm = s.mW - 1, hm = s.mH - 1;
    const uint32_t* px = s.mPixels;
    const size_t pitch = size_t(s.mPitch);
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    const Tinter tint(d.mTint);
    const __m128i tintK = _mm_setr_epi16(short(tint.mB), short(tint.mG), short(tint.mR), short(tint.mA), 0, 0, 0, 0);
    const uint32_t* r0 = nullptr;
    const uint32_t* r1 = nullptr;
    __m128i wyI = zero, wyW = zero;
    auto rows = [&](int64_t v) {
        const int y = int(v >> 32);
        r0 = px + size_t(std::clamp(y, 0, hm)) * pitch;
        r1 = px + size_t(std::clamp(y + 1, 0, hm)) * pitch;
        const uint32_t wy = uint32_t(v >> 24) & 0xFF;
        wyI = wt.mFill[256 - wy];
        wyW = wt.mFill[wy];
    };
    if constexpr (!Turned) rows(fv);
    for (int x = x0; x < x1; ++x, fu += du) {
        if constexpr (Turned) {
            rows(fv);
            fv += dv;
        }
        int xa = int(fu >> 32);
        uint32_t wx = uint32_t(fu >> 24) & 0xFF;
        // Past either edge the sample is the edge texel, as the clamped scalar filter gives.
        if (xa < 0) {
            xa = 0;
            wx = 0;
        } else if (xa >= wm) {
            xa = wm - 1;
            wx = 256;
        }
        const __m128i top8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + xa));
        const __m128i bottom8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + xa));
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(_mm_or_si128(top8, bottom8), alphaBytes), zero)) & 0x88) == 0x88)
            continue;  // a clear stretch of the picture
        const __m128i top = _mm_unpacklo_epi8(top8, zero), bottom = _mm_unpacklo_epi8(bottom8, zero);
        // Down first (left and right texel at once), then across.
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, wyI), _mm_mullo_epi16(bottom, wyW));
        v = _mm_srli_epi16(_mm_add_epi16(v, half), 8);
        __m128i h = _mm_mullo_epi16(v, wt.mPair[wx]);
        h = _mm_add_epi16(h, _mm_srli_si128(h, 8));
        __m128i p = _mm_srli_epi16(_mm_add_epi16(h, half), 8);
        if (tint.mKind != Tinter::None) p = Div255(_mm_mullo_epi16(p, tintK));
        const __m128i a = _mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3));
        if ((_mm_cvtsi128_si32(_mm_packus_epi16(p, zero)) >> 24) == 0) continue;
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(row[x])), zero);
        const __m128i out = _mm_add_epi16(p, Div255(_mm_mullo_epi16(dst, _mm_sub_epi16(full, a))));
        row[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
    }
}
#endif

// One row of a draw in 32.32 fixed point: integer stepping, two channels per multiply, no floating
// point per pixel. `Turned`: the picture row changes along the frame row (a rotated draw); without it
// the two source rows and their weight are fixed for the whole span.
constexpr double kOne = 4294967296.0;  // 1.0 in 32.32 fixed point

// A picture coordinate of a span in 32.32, rounded. Span coordinates never fall below -1 (the span is
// cut to the picture and its half-texel filter margin), so a biased truncation rounds correctly.
inline int64_t Fixed(double x) { return int64_t((x + 8.0) * kOne + 0.5) - (int64_t(8) << 32); }

// Source-over of `n` texels onto `n` frame pixels, one to one. Four at a time where the platform
// allows: a run that is wholly opaque is a plain copy and one wholly clear is left alone, which is most
// of any picture; the rest goes pixel by pixel with the same blend as every other path.
inline void CopySpan(uint32_t* dst, const uint32_t* src, int n, bool premultiplied) {
    auto one = [premultiplied](uint32_t& d, uint32_t p) {
        if ((p >> 24) == 0) return;
        d = Over(d, premultiplied ? p : Premultiply(p));
    };
    int i = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u)), zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    // Two pixels of premultiplied source over two of the frame, channels widened to 16 bits: the scalar
    // Over's arithmetic and rounding exactly (a clear texel is all zero, so it leaves the frame as it is).
    auto over2 = [&](__m128i d, __m128i s) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(p, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), p);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) != 0xFFFF) {
            if (!premultiplied) {
                for (int k = i; k < i + 4; ++k) one(dst[k], src[k]);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i lo = over2(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(p, zero));
            const __m128i hi = over2(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(p, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        }
    }
#endif
    for (; i < n; ++i) one(dst[i], src[i]);
}

template <bool Bilinear, bool Turned>
void FastSpan(const SoftDraw& d, uint32_t* row, int x0, int x1, double u, double v, int64_t du, int64_t dv) {
    const SoftImage& s = d.mSrc;
    const double off = Bilinear ? 0.5 : 0.0;  // filtering samples between texel centres
    int64_t fu = Fixed(u - off), fv = Fixed(v - off);
    const int wm = s.mW - 1, hm = s.mH - 1;
    const uint32_t* px = s.mPixels;
    const size_t pitch = size_t(s.mPitch);
    const bool premultiplied = s.mPremultiplied;
    const Tinter tint(d.mTint);
    const uint32_t* r0 = nullptr;
    const uint32_t* r1 = nullptr;
    uint32_t wy = 0;
#if defined(__SSE2__)
    if (Bilinear && premultiplied && s.mW >= 2) {
        BilinearSpanSse2<Turned>(d, row, x0, x1, fu, fv, du, dv);
        return;
    }
#endif
    if constexpr (!Turned) {
        const int y = int(fv >> 32);
        r0 = px + size_t(std::clamp(y, 0, hm)) * pitch;
        r1 = px + size_t(std::clamp(y + 1, 0, hm)) * pitch;
        wy = uint32_t(fv >> 24) & 0xFF;
    }
    if constexpr (!Bilinear && !Turned) {
        // Upright at 1:1 (the map's backdrops, panels, most of the HUD): texel and frame pixel walk in
        // step, so whole stretches are copied or skipped at once.
        const int first = int(fu >> 32);
        if (du == (int64_t(1) << 32) && tint.mKind == Tinter::None && first >= 0 && first + (x1 - x0) - 1 <= wm) {
            if (s.mOpaque) std::memcpy(row + x0, r0 + first, size_t(x1 - x0) * sizeof(uint32_t));
            else CopySpan(row + x0, r0 + first, x1 - x0, premultiplied);
            return;
        }
    }
    for (int x = x0; x < x1; ++x, fu += du) {
        const int xi = int(fu >> 32);
        uint32_t p;
        if constexpr (Bilinear) {
            if constexpr (Turned) {
                const int y = int(fv >> 32);
                r0 = px + size_t(std::clamp(y, 0, hm)) * pitch;
                r1 = px + size_t(std::clamp(y + 1, 0, hm)) * pitch;
                wy = uint32_t(fv >> 24) & 0xFF;
                fv += dv;
            }
            const int xa = std::clamp(xi, 0, wm), xb = std::clamp(xi + 1, 0, wm);
            uint32_t p00 = r0[xa], p01 = r0[xb], p10 = r1[xa], p11 = r1[xb];
            if (((p00 | p01 | p10 | p11) >> 24) == 0) continue;  // a clear stretch of the picture
            if (!premultiplied) {
                p00 = Premultiply(p00);
                p01 = Premultiply(p01);
                p10 = Premultiply(p10);
                p11 = Premultiply(p11);
            }
            const uint32_t wx = uint32_t(fu >> 24) & 0xFF;
            p = Lerp(Lerp(p00, p10, wy), Lerp(p01, p11, wy), wx);  // down, then across
        } else {
            const uint32_t* r = r0;
            if constexpr (Turned) {
                r = px + size_t(std::clamp(int(fv >> 32), 0, hm)) * pitch;
                fv += dv;
            }
            p = r[std::clamp(xi, 0, wm)];
            if ((p >> 24) == 0) continue;
            if (!premultiplied) p = Premultiply(p);
        }
        p = tint(p);
        if ((p >> 24) == 0) continue;
        row[x] = Over(row[x], p);
    }
}
}  // namespace

void SoftCompositor::Clear(Rgba8 c) {
    const uint32_t v = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    for (int y = 0; y < mH; ++y) std::fill(mFrame + size_t(y) * size_t(mPitch), mFrame + size_t(y) * size_t(mPitch) + mW, v);
}

void SoftCompositor::Fill(float x, float y, float w, float h, Rgba8 c, const SoftClip& clip) {
    if (c.a == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    const int x0 = std::max({clip.x0, 0, int(std::lround(std::clamp(x, -1e6f, 1e6f)))});
    const int x1 = std::min({clip.x1, mW, int(std::lround(std::clamp(x + w, -1e6f, 1e6f)))});
    const int y0 = std::max({clip.y0, 0, int(std::lround(std::clamp(y, -1e6f, 1e6f)))});
    const int y1 = std::min({clip.y1, mH, int(std::lround(std::clamp(y + h, -1e6f, 1e6f)))});
    if (x0 >= x1) return;
    const uint32_t s = Premultiply(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    for (int py = y0; py < y1; ++py) {
        uint32_t* row = mFrame + size_t(py) * size_t(mPitch);
        if (c.a == 255) {
            std::fill(row + x0, row + x1, s);
        } else {
            for (int px = x0; px < x1; ++px) row[px] = Over(row[px], s);
        }
    }
}

void SoftCompositor::Draw(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
                          const SoftClip& clip, bool smooth, float radial, bool clockwise) {
    const SoftDraw d = Prepare(src, cx, cy, w, h, degrees, tint, flipX, flipY, clip, smooth, radial, clockwise);
    Paint(d, d.mY0, d.mY1);
}

SoftDraw SoftCompositor::Prepare(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
                                 const SoftClip& clip, bool smooth, float radial, bool clockwise) const {
    SoftDraw d;
    if (!src.mPixels || src.mW <= 0 || src.mH <= 0 || !(w > 0) || !(h > 0) || tint.a == 0 || !(radial > 0)) return d;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h) || !std::isfinite(degrees)) return d;
    const double rad = double(degrees) * kPi / 180.0, c = std::cos(rad), s = std::sin(rad);
    // Frame pixel (x, y) -> picture coordinates (u, v) in source pixels:
    //   local = R(-deg) * (p - centre);  u = (local.x / w + 0.5) * srcW  (mirrored when flipped)
    const double su = double(src.mW) / w * (flipX ? -1 : 1), sv = double(src.mH) / h * (flipY ? -1 : 1);
    d.mDux = c * su, d.mDuy = s * su;   // du per frame x / y
    d.mDvx = -s * sv, d.mDvy = c * sv;  // dv per frame x / y
    // Bounding box of the turned rectangle.
    const double hx = w * 0.5, hy = h * 0.5;
    const double ex = std::fabs(c) * hx + std::fabs(s) * hy, ey = std::fabs(s) * hx + std::fabs(c) * hy;
    const double big = 1e7;  // keeps absurd sizes from overflowing the integer box
    d.mX0 = std::max({clip.x0, 0, int(std::clamp(std::floor(cx - ex), -big, big))});
    d.mX1 = std::min({clip.x1, mW, int(std::clamp(std::ceil(cx + ex), -big, big))});
    d.mY0 = std::max({clip.y0, 0, int(std::clamp(std::floor(cy - ey), -big, big))});
    d.mY1 = std::min({clip.y1, mH, int(std::clamp(std::ceil(cy + ey), -big, big))});
    if (d.Empty()) return d;
    d.mSrc = src;
    d.mU = 0.5 * src.mW + (0.5 - double(cx)) * d.mDux + (0.5 - double(cy)) * d.mDuy;
    d.mV = 0.5 * src.mH + (0.5 - double(cx)) * d.mDvx + (0.5 - double(cy)) * d.mDvy;
    d.mTint = tint;
    d.mRadial = std::min(radial, 1.f);
    d.mClockwise = clockwise;
    // Smoothing only pays off when the picture is scaled; at 1:1 the nearest pixel is exact.
    d.mBilinear = smooth && (std::fabs(std::fabs(su) - 1) > 0.02 || std::fabs(std::fabs(sv) - 1) > 0.02 || std::fabs(s) > 1e-4);
    return d;
}

void SoftCompositor::Paint(const SoftDraw& d, int y0, int y1) {
    if (d.Empty()) return;
    y0 = std::max(y0, d.mY0);
    y1 = std::min(y1, d.mY1);
    const SoftImage& src = d.mSrc;
    const double lo = d.mBilinear ? -0.5 : 0.0;
    const bool cut = d.mRadial < 1.f;
    // The picture row is fixed along a frame row unless it is turned; a drift below a millionth of a
    // texel over the whole box is no turn.
    const bool turned = std::fabs(d.mDvx) * double(d.mX1 - d.mX0) > 1e-6;
    const int64_t du = std::llround(d.mDux * kOne), dv = std::llround(d.mDvx * kOne);
    for (int py = y0; py < y1; ++py) {
        const double ua = d.mU + d.mX0 * d.mDux + py * d.mDuy, va = d.mV + d.mX0 * d.mDvx + py * d.mDvy;
        // Only the stretch of the row that falls inside the picture.
        double xa = 0, xb = double(d.mX1 - d.mX0);
        Solve(ua, d.mDux, lo, src.mW - lo, xa, xb);
        Solve(va, d.mDvx, lo, src.mH - lo, xa, xb);
        if (xa >= xb) continue;
        const int ix0 = d.mX0 + std::max(0, int(std::ceil(xa - 1e-9))), ix1 = d.mX0 + std::min(d.mX1 - d.mX0, int(std::ceil(xb - 1e-9)));
        if (ix0 >= ix1) continue;
        uint32_t* row = mFrame + size_t(py) * size_t(mPitch);
        const double u = ua + (ix0 - d.mX0) * d.mDux, v = va + (ix0 - d.mX0) * d.mDvx;
        if (!mFast || cut) {
            GeneralSpan(d, row, ix0, ix1, u, v);
        } else if (d.mBilinear) {
            if (turned) FastSpan<true, true>(d, row, ix0, ix1, u, v, du, dv); else FastSpan<true, false>(d, row, ix0, ix1, u, v, du, 0);
        } else {
            if (turned) FastSpan<false, true>(d, row, ix0, ix1, u, v, du, dv); else FastSpan<false, false>(d, row, ix0, ix1, u, v, du, 0);
        }
    }
}

// The plain path, one pixel at a time in floating point: radial cuts, and the yardstick the fast
// spans are compared against.
void SoftCompositor::GeneralSpan(const SoftDraw& d, uint32_t* row, int x0, int x1, double u, double v) {
    const SoftImage& src = d.mSrc;
    const uint32_t tr = d.mTint.r, tg = d.mTint.g, tb = d.mTint.b, ta = d.mTint.a;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255;
    const bool cut = d.mRadial < 1.f;
    const double sweep = double(d.mRadial) * 2 * kPi;
    auto texel = [&](int x, int y) {
        const uint32_t p = src.mPixels[size_t(y) * size_t(src.mPitch) + size_t(x)];
        return src.mPremultiplied ? p : Premultiply(p);
    };
    for (int px = x0; px < x1; ++px, u += d.mDux, v += d.mDvx) {
        if (cut) {
            // Angle of the pixel around the picture centre, from 12 o'clock, in the picture's frame.
            double lx = u / src.mW - 0.5, ly = v / src.mH - 0.5;
            double ang = std::atan2(d.mClockwise ? lx : -lx, -ly);
            if (ang < 0) ang += 2 * kPi;
            if (ang > sweep) continue;
        }
        uint32_t r, g, b, a;
        if (d.mBilinear) {
            const double fu = std::clamp(u - 0.5, 0.0, src.mW - 1.0), fv = std::clamp(v - 0.5, 0.0, src.mH - 1.0);
            const int x = int(fu), y = int(fv);
            const int xn = std::min(x + 1, src.mW - 1), yn = std::min(y + 1, src.mH - 1);
            const double wx = fu - x, wy = fv - y;
            const uint32_t q[4] = {texel(x, y), texel(xn, y), texel(x, yn), texel(xn, yn)};
            const double wts[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
            auto ch = [&](int shift) {
                double sum = 0;
                for (int k = 0; k < 4; ++k) sum += double((q[k] >> shift) & 0xFF) * wts[k];
                return uint32_t(std::lround(sum));
            };
            a = ch(24);
            if (a == 0) continue;
            r = ch(16);
            g = ch(8);
            b = ch(0);
        } else {
            const uint32_t p = texel(std::clamp(int(u), 0, src.mW - 1), std::clamp(int(v), 0, src.mH - 1));
            a = p >> 24;
            if (a == 0) continue;
            r = (p >> 16) & 0xFF;
            g = (p >> 8) & 0xFF;
            b = p & 0xFF;
        }
        if (!plainTint) {
            r = Div255(r * tr);
            g = Div255(g * tg);
            b = Div255(b * tb);
        }
        if (ta != 255) {
            a = Div255(a * ta);
            r = Div255(r * ta);
            g = Div255(g * ta);
            b = Div255(b * ta);
            if (a == 0) continue;
        }
        a = std::min<uint32_t>(a, 255);
        row[px] = Over(row[px], a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a));
    }
}

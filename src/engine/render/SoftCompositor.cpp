#include "engine/render/SoftCompositor.h"

#include <algorithm>
#include <cmath>

namespace {
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Source-over of a straight-alpha colour onto an opaque frame pixel.
inline void Blend(uint32_t& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) {
        d = 0xFF000000u | r << 16 | g << 8 | b;
        return;
    }
    const uint32_t ia = 255 - a;
    const uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
    d = 0xFF000000u | Div255(r * a + dr * ia) << 16 | Div255(g * a + dg * ia) << 8 | Div255(b * a + db * ia);
}

// Source-over of a premultiplied colour onto an opaque frame pixel.
inline void BlendPremultiplied(uint32_t& d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) {
        d = 0xFF000000u | r << 16 | g << 8 | b;
        return;
    }
    const uint32_t ia = 255 - a;
    d = 0xFF000000u | (r + Div255(((d >> 16) & 0xFF) * ia)) << 16 | (g + Div255(((d >> 8) & 0xFF) * ia)) << 8 | (b + Div255((d & 0xFF) * ia));
}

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
}  // namespace

void SoftCompositor::Clear(Rgba8 c) {
    const uint32_t v = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    for (int y = 0; y < mH; ++y) std::fill(mFrame + size_t(y) * size_t(mPitch), mFrame + size_t(y) * size_t(mPitch) + mW, v);
}

void SoftCompositor::Fill(float x, float y, float w, float h, Rgba8 c, const SoftClip& clip) {
    const int x0 = std::max({clip.x0, 0, int(std::lround(x))}), x1 = std::min({clip.x1, mW, int(std::lround(x + w))});
    const int y0 = std::max({clip.y0, 0, int(std::lround(y))}), y1 = std::min({clip.y1, mH, int(std::lround(y + h))});
    for (int py = y0; py < y1; ++py) {
        uint32_t* row = mFrame + size_t(py) * size_t(mPitch);
        for (int px = x0; px < x1; ++px) Blend(row[px], c.r, c.g, c.b, c.a);
    }
}

void SoftCompositor::Draw(const SoftImage& src, float cx, float cy, float w, float h, float degrees, Rgba8 tint, bool flipX, bool flipY,
                          const SoftClip& clip, bool smooth, float radial, bool clockwise) {
    if (!src.mPixels || src.mW <= 0 || src.mH <= 0 || w <= 0 || h <= 0 || tint.a == 0 || radial <= 0) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(w) || !std::isfinite(h)) return;
    const double rad = double(degrees) * 3.14159265358979 / 180.0, c = std::cos(rad), s = std::sin(rad);
    // Frame pixel (x, y) -> picture coordinates (u, v) in source pixels:
    //   local = R(-deg) * (p - centre);  u = (local.x / w + 0.5) * srcW  (mirrored when flipped)
    const double su = double(src.mW) / w * (flipX ? -1 : 1), sv = double(src.mH) / h * (flipY ? -1 : 1);
    const double dux = c * su, duy = s * su;    // du per frame x / y
    const double dvx = -s * sv, dvy = c * sv;   // dv per frame x / y
    const double ou = 0.5 * src.mW, ov = 0.5 * src.mH;
    // Bounding box of the turned rectangle.
    const double hx = w * 0.5, hy = h * 0.5;
    const double ex = std::fabs(c) * hx + std::fabs(s) * hy, ey = std::fabs(s) * hx + std::fabs(c) * hy;
    const int bx0 = std::max({clip.x0, 0, int(std::floor(cx - ex))}), bx1 = std::min({clip.x1, mW, int(std::ceil(cx + ex))});
    const int by0 = std::max({clip.y0, 0, int(std::floor(cy - ey))}), by1 = std::min({clip.y1, mH, int(std::ceil(cy + ey))});
    if (bx0 >= bx1 || by0 >= by1) return;
    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255;
    const bool cut = radial < 1.f;
    const double sweep = double(std::min(radial, 1.f)) * 2 * 3.14159265358979;
    // Smoothing only pays off when the picture is scaled; at 1:1 the nearest pixel is exact.
    const bool bilinear = smooth && (std::fabs(std::fabs(su) - 1) > 0.02 || std::fabs(std::fabs(sv) - 1) > 0.02 || std::fabs(s) > 1e-4);
    const double lo = bilinear ? -0.5 : 0.0;
    for (int py = by0; py < by1; ++py) {
        const double dy = py + 0.5 - cy;
        const double dx0 = bx0 + 0.5 - cx;
        double ua = ou + dx0 * dux + dy * duy, va = ov + dx0 * dvx + dy * dvy;
        // Only the stretch of the row that falls inside the picture.
        double xa = 0, xb = double(bx1 - bx0);
        Solve(ua, dux, lo, src.mW - lo, xa, xb);
        Solve(va, dvx, lo, src.mH - lo, xa, xb);
        if (xa >= xb) continue;
        const int ix0 = bx0 + std::max(0, int(std::ceil(xa - 1e-9))), ix1 = bx0 + std::min(bx1 - bx0, int(std::ceil(xb - 1e-9)));
        uint32_t* row = mFrame + size_t(py) * size_t(mPitch);
        double u = ua + (ix0 - bx0) * dux, v = va + (ix0 - bx0) * dvx;
        for (int px = ix0; px < ix1; ++px, u += dux, v += dvx) {
            if (cut) {
                // Angle of the pixel around the picture centre, from 12 o'clock, in the picture's frame.
                double lx = u / src.mW - 0.5, ly = v / src.mH - 0.5;
                double ang = std::atan2(clockwise ? lx : -lx, -ly);
                if (ang < 0) ang += 2 * 3.14159265358979;
                if (ang > sweep) continue;
            }
            // Sample as premultiplied colour: filtering and blending then need no division.
            uint32_t r, g, b, a;
            if (bilinear) {
                const double fu = std::clamp(u - 0.5, 0.0, src.mW - 1.0), fv = std::clamp(v - 0.5, 0.0, src.mH - 1.0);
                const int x = int(fu), y = int(fv);
                const int x2 = std::min(x + 1, src.mW - 1), y2 = std::min(y + 1, src.mH - 1);
                const uint32_t wx = uint32_t((fu - x) * 256), wy = uint32_t((fv - y) * 256);
                const uint32_t* r0 = src.mPixels + size_t(y) * size_t(src.mPitch);
                const uint32_t* r1 = src.mPixels + size_t(y2) * size_t(src.mPitch);
                const uint32_t q[4] = {r0[x], r0[x2], r1[x], r1[x2]};
                if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) continue;
                const uint32_t wts[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};  // sum 65536
                if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xFF) {
                    // Inside an opaque area: a plain weighted mix, no alpha bookkeeping.
                    auto ch = [&](int shift) {
                        return (((q[0] >> shift) & 0xFF) * wts[0] + ((q[1] >> shift) & 0xFF) * wts[1] + ((q[2] >> shift) & 0xFF) * wts[2] +
                                ((q[3] >> shift) & 0xFF) * wts[3] + 32768) >> 16;
                    };
                    r = ch(16);
                    g = ch(8);
                    b = ch(0);
                    a = 255;
                } else {
                    uint32_t ar = 0, ag = 0, ab = 0, aa = 0;
                    for (int k = 0; k < 4; ++k) {
                        const uint32_t al = q[k] >> 24;
                        if (al == 0) continue;
                        const uint32_t wa = (wts[k] * al * 257u) >> 16;  // weight x alpha / 255, 0..65535
                        ar += ((q[k] >> 16) & 0xFF) * wa;
                        ag += ((q[k] >> 8) & 0xFF) * wa;
                        ab += (q[k] & 0xFF) * wa;
                        aa += wa;
                    }
                    r = (ar + 32768) >> 16;
                    g = (ag + 32768) >> 16;
                    b = (ab + 32768) >> 16;
                    a = std::min<uint32_t>(255, (aa + 128) >> 8);
                    if (a == 0) continue;
                }
            } else {
                const int x = std::min(int(u), src.mW - 1), y = std::min(int(v), src.mH - 1);
                const uint32_t p = src.mPixels[size_t(y) * size_t(src.mPitch) + size_t(x)];
                a = p >> 24;
                if (a == 0) continue;
                r = (p >> 16) & 0xFF;
                g = (p >> 8) & 0xFF;
                b = p & 0xFF;
                if (a != 255) {
                    r = Div255(r * a);
                    g = Div255(g * a);
                    b = Div255(b * a);
                }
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
            BlendPremultiplied(row[px], std::min(r, a), std::min(g, a), std::min(b, a), std::min<uint32_t>(a, 255));
        }
    }
}

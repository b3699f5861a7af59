/*
 * Turns picture bytes into a round avatar. FromBytes decodes and hands the pixels to Crop, which
 * shrinks or enlarges the middle square and fades its alpha at the circle's edge. Both return null
 * when they cannot produce a picture.
 */
#include "social/RoundPicture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/PictureDecoder.h"

namespace RoundPicture {

std::shared_ptr<const PixelBuffer> Crop(const PixelBuffer& source, int side) {
    // The pixel count must cover width times height, since the loops below read anywhere in the
    // middle square.
    if (side <= 0 || source.mWidth <= 0 || source.mHeight <= 0 ||
        source.mPixels.size() < size_t(source.mWidth) * size_t(source.mHeight))
        return nullptr;
    const int square = std::min(source.mWidth, source.mHeight);
    // A 300 by 200 picture gives a square of 200 with x0 = 50 and y0 = 0.
    const int x0 = (source.mWidth - square) / 2, y0 = (source.mHeight - square) / 2;
    auto out = std::make_shared<PixelBuffer>();
    out->mWidth = out->mHeight = side;
    out->mPixels.resize(size_t(side) * size_t(side));
    const float radius = side * 0.5f;
    for (int dy = 0; dy < side; ++dy) {
        // The source pixels this output pixel covers (at least one, so a small picture grows blocky
        // rather than leaving holes).
        const int sy0 = y0 + dy * square / side;
        // When shrinking, each span ends where the next begins: 200 to 128 pixels gives rows 0 to
        // 1, then 1 to 3, end excluded.
        const int sy1 = std::max(sy0 + 1, y0 + (dy + 1) * square / side);
        for (int dx = 0; dx < side; ++dx) {
            const int sx0 = x0 + dx * square / side;
            const int sx1 = std::max(sx0 + 1, x0 + (dx + 1) * square / side);
            // Averaged with alpha weights, so transparent source pixels lend no colour to the edge.
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const Rgba8 p = source.At(sx, sy);
                    r += double(p.r) * p.a;
                    g += double(p.g) * p.a;
                    b += double(p.b) * p.a;
                    a += p.a;
                    ++n;
                }
            const float ex = dx + 0.5f - radius, ey = dy + 0.5f - radius;
            // Measured from the pixel's centre: full half a pixel inside the radius, 0.5 on it,
            // nothing half a pixel outside.
            const float coverage = std::clamp(radius - std::sqrt(ex * ex + ey * ey) + 0.5f, 0.0f, 1.0f);
            Rgba8 px{0, 0, 0, 0};
            // Colour is divided by the alpha sum to undo the weighting, alpha by the pixel count.
            // A sum of zero leaves the pixel clear and avoids dividing by it.
            if (a > 0) {
                px.r = uint8_t(std::lround(r / a));
                px.g = uint8_t(std::lround(g / a));
                px.b = uint8_t(std::lround(b / a));
                px.a = uint8_t(std::lround(a / n * coverage));
            }
            out->mPixels[size_t(dy) * size_t(side) + size_t(dx)] = px;
        }
    }
    return out;
}

// `why` goes to the decoder only; a null from Crop, as for side 0, adds no reason.
std::shared_ptr<const PixelBuffer> FromBytes(const std::string& bytes, int side, std::string* why, const PictureDecoder::Limits& limits) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    auto decoded = PictureDecoder::Decode(std::span<const uint8_t>(data, bytes.size()), why, limits);
    if (!decoded) return nullptr;
    return Crop(*decoded, side);
}

}  // namespace RoundPicture

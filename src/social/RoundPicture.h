// A friend's downloaded picture made into a round avatar: the middle square of the picture scaled to
// `side` pixels, transparent outside the circle with a soft one-pixel edge. Bytes go through the
// checked decoder only, so a broken or hostile download gives no picture (and the row keeps its
// placeholder), never a crash. It decodes: the friends' rows call it on the decode worker.
//
//   std::string why;
//   if (auto avatar = RoundPicture::FromBytes(bytes, 128, &why)) image->mSprite = Sprite::Picture(avatar);
#pragma once

#include <memory>
#include <string>

#include "engine/render/PictureDecoder.h"
#include "engine/render/ShapeRaster.h"

namespace RoundPicture {
std::shared_ptr<const PixelBuffer> Crop(const PixelBuffer& source, int side);
std::shared_ptr<const PixelBuffer> FromBytes(const std::string& bytes, int side, std::string* why,
                                             const PictureDecoder::Limits& limits);
inline std::shared_ptr<const PixelBuffer> FromBytes(const std::string& bytes, int side, std::string* why = nullptr) {
    return FromBytes(bytes, side, why, PictureDecoder::Limits());
}
}  // namespace RoundPicture

// The house ads' creatives from the promotion's own downloads: the video ad, the start-up menu ad's
// picture and the more-games banners with their icons, whichever are on disk and decode. Nothing here
// downloads: a creative exists only once the promotion has fetched and checked its file. Pictures are
// decoded on the decode worker (PromoPictures): one not decoded yet is left out until it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ads/HouseAds.h"

namespace PromotionCreatives {
// In this order: the clip, the menu ad, then the more-games set in set order. Games installed on the
// device and package ids that are not package ids are left out. Empty when the promotion has nothing.
std::vector<HouseAdCreative> OnDisk();
// Drops the remembered pictures (each is decoded once while its file stays the same).
void ForgetPictures();
}  // namespace PromotionCreatives

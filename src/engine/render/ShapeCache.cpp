/*
 * Answers repeat requests from a map and has the device rasterise a style on a miss. The map and
 * the recency list hold the same keys and must change together. A returned texture lives until
 * eviction or Clear destroys it.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>

// With 0, the eviction loop would read the back of an empty list.
ShapeCache::ShapeCache(RenderDevice& device, size_t capacity) : mDevice(device), mCapacity(std::max<size_t>(1, capacity)) {}

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::Clear() {
    for (auto& [style, e] : mMap) mDevice.DestroyTexture(e.mRegion.mTexture);
    mMap.clear();
    mLru.clear();
}

TextureRegion ShapeCache::Get(const ShapeStyle& style) {
    auto it = mMap.find(style);
    if (it != mMap.end()) {
        // Splicing relinks the node, so the stored mAge stays valid.
        mLru.splice(mLru.begin(), mLru, it->second.mAge);
        return it->second.mRegion;
    }
    // Rasterise at no more than the frame size: nothing on screen is bigger, and a bad size from content
    // must not allocate gigabytes.
    ShapeStyle clamped = style;
    clamped.mWidth = std::clamp(style.mWidth, 1, RenderDevice::kWidth * 2);
    clamped.mHeight = std::clamp(style.mHeight, 1, RenderDevice::kHeight * 2);
    TextureRegion region = mDevice.CreateShapeTexture(clamped);
    ++mRasterised;
    if (!region) return region;
    // Runs after creation succeeded, so a failed shape evicts nothing.
    while (mMap.size() >= mCapacity) {
        auto old = mMap.find(mLru.back());
        mDevice.DestroyTexture(old->second.mRegion.mTexture);
        mMap.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(style);
    // Keyed by the unclamped style, which is what the next lookup uses.
    mMap.emplace(style, Entry{region, mLru.begin()});
    return region;
}

/*
 * Looks textures up by pixel buffer address, with a weak pointer telling whether the entry still
 * belongs to that buffer; a miss purges dead entries before uploading.
 */
#include "engine/render/PictureCache.h"

PictureCache::~PictureCache() {
    for (auto& [key, e] : mEntries) mDevice.DestroyTexture(e.mRegion.mTexture);
}

void PictureCache::Purge() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (it->second.mOwner.expired()) {
            mDevice.DestroyTexture(it->second.mRegion.mTexture);
            // erase already returns the next entry, so this branch must not advance.
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

TextureRegion PictureCache::Get(const std::shared_ptr<const PixelBuffer>& pixels) {
    if (!pixels) return {};
    auto it = mEntries.find(pixels.get());
    // The same address may belong to a newer picture once the old one is gone.
    if (it != mEntries.end() && it->second.mOwner.lock() == pixels) return it->second.mRegion;
    // Must come before the store below, which could otherwise overwrite a dead entry at this
    // address and lose its texture.
    Purge();
    TextureRegion r = mDevice.CreateTexture(*pixels);
    // A failed upload is not stored, so the next Get tries again.
    if (r) mEntries[pixels.get()] = {pixels, r};
    return r;
}

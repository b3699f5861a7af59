#pragma once
#include <map>
#include <memory>
#include "engine/render/RenderDevice.h"

/// Textures of decoded pictures, made on first draw and kept while some sprite still holds the
/// pixels; a picture nobody holds any more gives its texture back on a later lookup.
class PictureCache {
public:
    explicit PictureCache(RenderDevice& device) : mDevice(device) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    TextureRegion Get(const std::shared_ptr<const PixelBuffer>& pixels);

private:
    struct Entry {
        std::weak_ptr<const PixelBuffer> mOwner;
        TextureRegion mRegion;
    };
    void Purge();
    RenderDevice& mDevice;
    std::map<const PixelBuffer*, Entry> mEntries;
};

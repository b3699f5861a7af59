#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeStyle.h"

/// Procedural shapes are rasterised once per distinct style and kept as textures, so drawing a hundred
/// plates costs a hundred copies, not a hundred rasterisations. The least recently used textures are
/// dropped past `capacity`, so a widget that animates its size cannot fill the memory.
class ShapeCache {
public:
    ShapeCache(RenderDevice& device, size_t capacity = 512);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    TextureRegion Get(const ShapeStyle& style);
    size_t Size() const { return mMap.size(); }
    size_t Rasterised() const { return mRasterised; }  // how many times a shape was actually drawn
    void Clear();

private:
    struct Entry {
        TextureRegion mRegion;
        std::list<ShapeStyle>::iterator mAge;
    };
    RenderDevice& mDevice;
    size_t mCapacity;
    size_t mRasterised = 0;
    std::list<ShapeStyle> mLru;  // front = most recent
    std::unordered_map<ShapeStyle, Entry> mMap;
};

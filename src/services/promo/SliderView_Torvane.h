// The swipeable strip of the more-games slider: one page per promoted game not installed, a dot per
// game of the set, arrows that wrap around, and a swipe that turns one page at a time.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Singleton.h"

class Image;
struct PixelBuffer;

class SliderView_Torvane : public Singleton<SliderView_Torvane> {
public:
    static constexpr float kPageWidth = 1200;
    SceneObject* Content = nullptr;
    std::vector<SceneObject*> items;
    std::vector<std::string> mPackages;  // the game of each page
    std::vector<Image*> Dots;            // one per position of the set
    int ShowingItem = 0;
    int PreviousItem = -1;
    bool isDragging = false;
    Vec2 delta{0, 0};
    Vec2 lastPos{0, 0}, firstPos{0, 0};

    // Pages for the given games (banner pictures) and dots for the whole set; earlier pages are removed.
    void FillPages(const std::vector<std::pair<int, std::string>>& pages, const std::vector<std::shared_ptr<const PixelBuffer>>& pictures,
                   int setSize);
    // The banner of the page of `package` at `index`, once its picture arrived (nothing when the pages
    // were filled again meanwhile).
    void SetBanner(size_t index, const std::string& package, std::shared_ptr<const PixelBuffer> picture);
    void OnShown() override;
    void OnFrame(float dt) override;

    void Arrow(const std::string& arrowType);
    // The store page of the game shown.
    void DownloadNow();

    // The page a release turns to, from the last frame's movement or, without one, from the whole swipe
    // against a quarter of the screen width; `deltaX` becomes the speed of the strip's glide.
    static int ReleasePage(float& deltaX, float pressX, float releaseX, int screenWidth, int showing, int count);
};

/*
 * Moves a horizontal strip of pages and keeps the dots in step with it. FillPages lays the pages
 * side by side, and SetBanner adds each picture when it comes. Arrows and swipes change just
 * ShowingItem; OnFrame then glides Content towards that page and recolours the dots when the
 * number has changed. The glide speed is the size of delta.x, which OnShown and ReleasePage set
 * and a drag overwrites.
 */
#include "services/promo/SliderView_Torvane.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/render/ShapeRaster.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/promo/PromoFiles.h"

namespace {
// The second addition makes negative steps wrap too: with five pages, -1 becomes 4 and 5 becomes
// 0. An empty strip gives 0 and avoids a division by zero.
int Wrap(int i, int n) { return n <= 0 ? 0 : ((i % n) + n) % n; }
const Color kDotOn = Theme::kOrange;
const Color kDotOff{220, 200, 180, 255};
}  // namespace

int SliderView_Torvane::ReleasePage(float& deltaX, float pressX, float releaseX, int screenWidth, int showing, int count) {
    int page = showing;
    if (deltaX > 0) page = showing - 1;
    else if (deltaX < 0) page = showing + 1;
    else {
        // The pointer rested in the last frame, so the whole swipe decides. At a width of 1920 the
        // quarter is 480: a swipe of 500 to the right goes back one page, while 300 stays on the
        // same page.
        const int moved = static_cast<int>(releaseX - pressX);
        const int quarter = screenWidth / 4;
        if (moved > quarter) page = showing - 1;
        else if (moved < -quarter) page = showing + 1;
        deltaX = 50;
    }
    // Keeps the glide between 30 and 100 units a frame: 10 becomes 50, 60 stays, and -150 becomes
    // 100. The lost sign does not matter, since OnFrame uses the absolute value.
    if (std::fabs(deltaX) < 30) deltaX = 50;
    else if (std::fabs(deltaX) > 100) deltaX = 100;
    return Wrap(page, count);
}

void SliderView_Torvane::FillPages(const std::vector<std::pair<int, std::string>>& pages,
                                   const std::vector<std::shared_ptr<const PixelBuffer>>& pictures, int setSize) {
    using namespace PageBuilder;
    for (SceneObject* page : items) page->Destroy();
    items.clear();
    mPackages.clear();
    for (size_t i = 0; i < pages.size(); ++i) {
        SceneObject* page = Node(Content, "Page", {kPageWidth * static_cast<float>(i), 0});
        Panel(page, "Banner", {0, 30}, {1100, 560}, Theme::kCreamDark, Theme::kCreamDark, 30, false);
        items.push_back(page);
        mPackages.push_back(pages[i].second);
        if (i < pictures.size()) SetBanner(i, pages[i].second, pictures[i]);
    }
    for (size_t d = 0; d < Dots.size(); ++d) {
        bool used = false;
        // A dot shows if a page has its set position. With pages for positions 1 and 3 of a set of
        // five, just dots 1 and 3 are on.
        for (const auto& p : pages) used = used || p.first == static_cast<int>(d);
        Dots[d]->Object()->SetActive(static_cast<int>(d) < setSize && used);
    }
    ShowingItem = Wrap(ShowingItem, static_cast<int>(items.size()));
    // No page has the number -1, so the next OnFrame recolours the dots even if ShowingItem kept
    // its value.
    PreviousItem = -1;
}

void SliderView_Torvane::SetBanner(size_t index, const std::string& package, std::shared_ptr<const PixelBuffer> picture) {
    if (!picture || index >= items.size() || mPackages[index] != package) return;
    SceneObject* page = items[index];
    auto* banner = page && !page->IsDestroyed() && page->Find("Banner") ? page->Find("Banner")->GetComponent<Image>() : nullptr;
    if (!banner) return;
    banner->mSprite = Sprite::Picture(picture);
    // The smaller ratio fits the whole picture in 1100 by 560 without distortion. A 1920 by 1080
    // picture is limited by its height and becomes about 996 by 560.
    const float scale = std::min(1100.0f / picture->mWidth, 560.0f / picture->mHeight);
    banner->mSize = {picture->mWidth * scale, picture->mHeight * scale};
}

void SliderView_Torvane::OnShown() {
    // Gives the glide a speed before the first swipe; with a zero delta the strip would never
    // reach its page. Clearing the drag flag ends a drag cut short when the page was hidden.
    delta.x = 100;
    isDragging = false;
}

void SliderView_Torvane::Arrow(const std::string& arrowType) {
    AudioManager::PlayButtonClick();
    const int n = static_cast<int>(items.size());
    if (arrowType == "Left") ShowingItem = Wrap(ShowingItem - 1, n);
    else if (arrowType == "Right") ShowingItem = Wrap(ShowingItem + 1, n);
}

void SliderView_Torvane::DownloadNow() {
    AudioManager::PlayButtonClick();
    if (ShowingItem < 0 || ShowingItem >= static_cast<int>(mPackages.size())) return;
    const std::string& package = mPackages[static_cast<size_t>(ShowingItem)];
    // The package becomes part of the store address, so it must have the form of a package id
    // first.
    if (!PromoFiles::ValidPackage(package)) return;
    if (auto* lib = TorvaneLibHandler_Torvane::Instance()) lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + package);
}

void SliderView_Torvane::OnFrame(float) {
    const int n = static_cast<int>(items.size());
    if (n == 0 || !Content) return;
    const Vec2 pointer = Input::PointerScreen();
    if (Input::PointerPressedThisFrame()) {
        firstPos = lastPos = pointer;
        isDragging = true;
    } else if (isDragging && Input::PointerHeld()) {
        // A drag only records movement here; the strip itself stays still until the release.
        delta = {pointer.x - lastPos.x, pointer.y - lastPos.y};
        lastPos = pointer;
    } else if (isDragging && Input::PointerReleasedThisFrame()) {
        ShowingItem = ReleasePage(delta.x, firstPos.x, pointer.x, 1920, ShowingItem, n);
        isDragging = false;
    }
    if (!isDragging) {
        Vec2 at = Content->LocalPosition();
        // Page 2 rests at x = -2400. At 100 units a frame the move from page 1 takes 12 frames,
        // and the last step lands exactly on the target so the strip does not swing around it.
        const float target = -kPageWidth * static_cast<float>(ShowingItem);
        const float step = std::fabs(delta.x);
        at.x = std::fabs(target - at.x) <= step ? target : at.x + (target > at.x ? step : -step);
        Content->SetLocalPosition(at);
    }
    if (ShowingItem != PreviousItem) {
        PreviousItem = ShowingItem;
        // The dot of the game on show is the set position of its page.
        int shownSlot = -1, seen = 0;
        // Finds the dot by counting the active ones: with dots 1 and 3 on and ShowingItem 1, the
        // second active dot is slot 3.
        for (size_t d = 0; d < Dots.size(); ++d) {
            if (!Dots[d]->Object()->ActiveSelf()) continue;
            if (seen++ == ShowingItem) shownSlot = static_cast<int>(d);
        }
        for (size_t d = 0; d < Dots.size(); ++d) Dots[d]->mColor = static_cast<int>(d) == shownSlot ? kDotOn : kDotOff;
    }
}

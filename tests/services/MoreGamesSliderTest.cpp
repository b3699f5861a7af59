/*
 * Tests the more-games slider at two levels: the arithmetic that picks a page when a finger lifts,
 * then the built menu icon and page strip. The fixture writes real PNG files for the banners and
 * icons, and each scene test sets both the configured set and the set recorded in the saved game
 * data before it shows anything. Installed games are taken from the fake bridge, so the pages can
 * be fewer than the games in the set. Pictures are decoded off the frame, so the icon is checked
 * only after waiting for the decoder.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "ServicesFixture.h"
#include "engine/ui/Image.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/SliderMenuAdHandler.h"
#include "services/promo/SliderView_Torvane.h"

namespace {

// In the first three rows the distance from press to release decides, against a quarter of the
// width (1080 / 4 = 270). In the last three, press and release are equal and the sign of the last
// move decides. The glide speed comes out between 50 and 100: 12 is raised to 50, 45 to 50 as the
// floor, and 240 is cut to 100.
TEST(SliderRelease, TurnsOnePageByTheLastMoveOrTheWholeSwipe) {
    struct Case {
        float mDelta, mPress, mRelease;
        int mWidth, mShowing, mCount;
        int mWantPage;
        float mWantDelta;
    } cases[] = {
        {0, 800, 500, 1080, 0, 3, 1, 50},   // 300 px left of the press on a 1080 px screen: 300 > 270
        {0, 800, 540, 1080, 0, 3, 0, 50},   // 260 px: stays
        {0, 500, 800, 1080, 0, 3, 2, 50},   // right from the first page wraps to the last
        {-12, 0, 0, 1080, 2, 3, 0, 50},     // a small move left: next (wrapping), glide at 50
        {45, 0, 0, 1080, 1, 3, 0, 45},      // a moderate move right: previous, glide at its speed
        {-240, 0, 0, 1080, 0, 3, 1, 100},   // a fling: capped at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mDelta) + " " + std::to_string(c.mRelease - c.mPress));
        // ReleasePage takes the delta by reference and overwrites it with the glide speed, so it
        // needs a copy: the row itself is const.
        float delta = c.mDelta;
        EXPECT_EQ(SliderView_Torvane::ReleasePage(delta, c.mPress, c.mRelease, c.mWidth, c.mShowing, c.mCount), c.mWantPage);
        EXPECT_EQ(delta, c.mWantDelta);
    }
}

class MoreGamesSliderTest : public ServicesTest {
protected:
    // Writes a banner and an icon for each index from 0 to n - 1, the numbering of the recorded
    // set. They must be real images because the icon and the pages show decoded pictures.
    void WritePictures(int n) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 160, 230, 255));
        // The folder has to exist first, since saving a PNG does not create it.
        std::filesystem::create_directories(mDir);
        for (int i = 0; i < n; ++i) {
            IMG_SavePNG(s, PromoFiles::PathOf(PromoFiles::Banner(i)).c_str());
            IMG_SavePNG(s, PromoFiles::PathOf(PromoFiles::Icon(i)).c_str());
        }
        SDL_FreeSurface(s);
    }
    // Dereferences the saved data unchecked, so call it only once the services have started.
    GameData& Flags() { return *GameDataHandler::Instance()->GameData; }
};

// Walks one set through the availability rules, then through the icon, the pages, the arrows, the
// store button and the exit page. The steps build on each other, so their order matters.
TEST_F(MoreGamesSliderTest, OnlyACompleteSetShowsAndInstalledGamesAreLeftOut) {
    StartServices();
    plugin->isInternetAvailable = true;
    auto& set = ServerDataHandler::Instance()->CommonData.MiniMoreGames;
    // The closing 3 is the set's version, which is compared with the recorded miniMoregamesVersion
    // while online.
    set = MiniMoreGames{true, "", {"com.maker.pizza", "com.maker.sushi", "com.maker.tacos"}, 3};
    SliderMenuAdHandler* slider = SliderMenuAdHandler::Build(SceneObject::Create("Menu"));
    auto* view = slider->SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true);
    ASSERT_TRUE(view);
    // With the pictures in place before the first check, the refusal below can only come from the
    // missing record.
    WritePictures(3);

    EXPECT_FALSE(SliderMenuAdHandler::SetAvailable()) << "nothing recorded yet";
    Flags().miniMoregames = set->miniGamesPkg;
    Flags().miniMoregamesVersion = 2;
    EXPECT_FALSE(SliderMenuAdHandler::SetAvailable()) << "online, an older set than configured";
    plugin->isInternetAvailable = false;
    EXPECT_TRUE(SliderMenuAdHandler::SetAvailable()) << "offline, any recorded set";
    plugin->isInternetAvailable = true;
    Flags().miniMoregamesVersion = 3;
    ASSERT_TRUE(SliderMenuAdHandler::SetAvailable());

    mBridge->mInstalled.insert("com.maker.pizza");
    slider->ShowMenuAdIcon();
    // The remaining games keep their order, so page 0 is now sushi although it is entry 1 of the
    // set.
    EXPECT_EQ(slider->pkgs, (std::vector<std::string>{"com.maker.sushi", "com.maker.tacos"}));
    EXPECT_FALSE(slider->SliderMenuAdIcon->Object()->ActiveInHierarchy()) << "the icon is decoded off the frame";
    ASSERT_TRUE(RunUntilDecoded());
    EXPECT_TRUE(slider->SliderMenuAdIcon->Object()->ActiveInHierarchy());
    slider->ShowMenuAdSlider();
    ASSERT_EQ(view->items.size(), 2u);
    // Dots are indexed by the whole set and pages by what is left of it: installed entry 0 hides
    // dot 0, and the two pages use dots 1 and 2.
    EXPECT_FALSE(view->Dots[0]->Object()->ActiveSelf());
    EXPECT_TRUE(view->Dots[1]->Object()->ActiveSelf());
    EXPECT_TRUE(view->Dots[2]->Object()->ActiveSelf());
    ASSERT_EQ(view->items[0]->Find("Banner")->GetComponent<Image>()->mSprite.mKind, Sprite::Kind::Picture);

    // Arrows wrap; the store button opens the game on show.
    view->ShowingItem = 0;
    view->Arrow("Left");
    EXPECT_EQ(view->ShowingItem, 1);
    view->Arrow("Right");
    EXPECT_EQ(view->ShowingItem, 0);
    // Forgets earlier bridge calls so that the comparison sees the store request alone.
    mBridge->mCalls.clear();
    view->DownloadNow();
    EXPECT_EQ(mBridge->mCalls, std::vector<std::string>{"openUrl market://details?id=com.maker.sushi"});

    // The exit page puts the icon aside; staying brings one back.
    slider->ShowMoreGamesSideOff();
    EXPECT_FALSE(slider->SliderMenuAdIcon->Object()->ActiveInHierarchy());
    slider->OnSliderAdClose();
    // The icon is decoded anew on the way back, so it is not there at once.
    ASSERT_TRUE(RunUntilDecoded());
    EXPECT_TRUE(slider->SliderMenuAdIcon->Object()->ActiveInHierarchy());
}

// Four games with the first one installed give three pages, so Left from page 0 must land on page
// 2, not on 3 as the full set would suggest.
TEST_F(MoreGamesSliderTest, AnInstalledFirstGameLeavesTheRestAndLeftOnTheFirstPageShowsTheLast) {
    StartServices();
    ServerDataHandler::Instance()->CommonData.MiniMoreGames = MiniMoreGames{false, "", {"com.a.one", "com.a.two", "com.a.three", "com.a.four"}, 1};
    Flags().miniMoregames = std::vector<std::string>{"com.a.one", "com.a.two", "com.a.three", "com.a.four"};
    WritePictures(4);
    mBridge->mInstalled.insert("com.a.one");
    SliderMenuAdHandler* slider = SliderMenuAdHandler::Build(SceneObject::Create("Menu"));
    slider->ShowMenuAdSlider();
    auto* view = slider->SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true);
    ASSERT_EQ(view->items.size(), 3u);
    view->ShowingItem = 0;
    view->Arrow("Left");
    EXPECT_EQ(view->ShowingItem, 2);
    // The strip glides until the page on show fills the window.
    Run(1.0f);
    // Pages lie side by side from x = 0, so showing page 2 moves the strip two page widths to the
    // left.
    EXPECT_FLOAT_EQ(view->Content->LocalPosition().x, -2 * SliderView_Torvane::kPageWidth);
}

// The dots stand for the whole set; the one lit is the game on show, moving with the arrows.
TEST_F(MoreGamesSliderTest, TheDotOfTheGameOnShowIsLit) {
    StartServices();
    const std::vector<std::string> set = {"com.b.one", "com.b.two", "com.b.three"};
    ServerDataHandler::Instance()->CommonData.MiniMoreGames = MiniMoreGames{false, "", set, 1};
    Flags().miniMoregames = set;
    WritePictures(3);
    SliderMenuAdHandler* slider = SliderMenuAdHandler::Build(SceneObject::Create("Menu"));
    slider->ShowMenuAdSlider();
    auto* view = slider->SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true);
    ASSERT_EQ(view->Dots.size(), 3u);
    // Lit is the strongest colour (widest spread between its channels); exactly one dot has it.
    auto lit = [view] {
        // A grey has spread 0, while a colour such as (250, 180, 40) has 210, so the measure needs
        // no exact palette.
        auto spread = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
        int best = -1, ties = 0;
        for (int d = 0; d < 3; ++d) {
            const int s = spread(view->Dots[size_t(d)]->mColor);
            if (best < 0 || s > spread(view->Dots[size_t(best)]->mColor)) best = d, ties = 1;
            else if (s == spread(view->Dots[size_t(best)]->mColor)) ++ties;
        }
        // A tie returns -1, which matches no expected index, so two equally strong dots fail the
        // test.
        return ties == 1 ? best : -1;
    };
    view->ShowingItem = 0;
    // The dots are recoloured as frames run, not when ShowingItem is assigned.
    Run(0.1f);
    EXPECT_EQ(lit(), 0);
    view->Arrow("Right");
    Run(0.1f);
    EXPECT_EQ(lit(), 1);
    view->Arrow("Left");
    // The second Left starts from page 0 and wraps: 1, 0, 2.
    view->Arrow("Left");
    Run(0.1f);
    EXPECT_EQ(lit(), 2);
}

}  // namespace

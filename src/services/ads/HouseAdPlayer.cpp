/*
 * Shows one ad creative at a time on two hidden pages, which are built together for the first ad
 * and then reused. A play call fills the matching page with the creative's clip, picture or emoji,
 * sets mShowing, makes the page visible and runs one frame step at once. From then on mElapsed
 * drives the lock dial, the progress bar, the moving pictures and the reward. Closing resets
 * mShowing and hides the page before it tells the listener reached through mAds, so that listener
 * finds the player free again.
 */
#include "services/ads/HouseAdPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "engine/Log.h"
#include "services/promo/PromoVideo.h"

namespace {
// Each promoted game brings its own colour; the panels shade it top to bottom.
Color Darker(Color c, float f) {
    // Scales each channel toward black and keeps alpha: 160 at f 0.85 becomes 136. f must stay
    // within 0..1, or the product may no longer fit a byte.
    return {static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f), c.a};
}
Color Lighter(Color c, float f) {
    // Moves a channel the fraction f of its way to 255, so it cannot overflow while f is within
    // 0..1: 160 at 0.25 gives 160 + 23.75, cut to 183.
    auto up = [f](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * f); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}
// The boxes a promotion's picture or clip is fitted in, on the card and on the stage.
constexpr Vec2 kCardMediaBox{1080, 460};
constexpr Vec2 kStageMediaBox{1300, 520};

// Keeps the picture's proportions by taking the smaller of the two ratios. A 1080x920 picture in
// the 1080x460 box gets min(1, 0.5) = 0.5 and is shown at 540x460. A picture smaller than the box
// is enlarged the same way.
void Fit(Image* image, const std::shared_ptr<const PixelBuffer>& picture, Vec2 box) {
    image->mSprite = Sprite::Picture(picture);
    const float scale = std::min(box.x / picture->mWidth, box.y / picture->mHeight);
    image->mSize = {picture->mWidth * scale, picture->mHeight * scale};
}
}  // namespace

// Both are defined here, where PromoVideo is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
HouseAdPlayer::HouseAdPlayer() = default;
HouseAdPlayer::~HouseAdPlayer() = default;

// Creates both pages once with placeholder texts and glyphs; Fill later overwrites what depends on
// the creative. Both stay inactive until Show.
void HouseAdPlayer::BuildPages() {
    using namespace PageBuilder;
    SceneObject* canvas = Object();
    {
        SceneObject* pop = nullptr;
        SceneObject* page = PageRoot(canvas, "HouseInterstitial", true, &pop);
        mCardBack = Panel(pop, "Card", {0, 0}, {1180, 820}, Theme::kOrange, Theme::kOrangeDark, 60, true, true);
        SceneObject* c = mCardBack->Object();
        Label(c, "Badge", TextKey{"NEW GAME"}, {0, 330}, 46, Theme::kYellow, Theme::kBrownDark, 5);
        mCardIconBack = Circle(c, "IconBack", {0, 120}, 330, Theme::kCream, Theme::kCreamDark, true, true);
        mCardMedia = Panel(c, "Media", {0, 50}, kCardMediaBox, Theme::kBrownDark, Theme::kBrownDark, 24, false);
        // The untouched panel sprite is kept so ShowMedia can put it back on either page's media
        // image once a picture or a clip has replaced it.
        mMediaBlank = mCardMedia->mSprite;
        mCardGameIcon = Panel(c, "GameIcon", {-420, -320}, {130, 130}, Color::White(), Color::White(), 24, false);
        mCardIcon = Emoji(c, "Icon", "🍜", {0, 120}, 230);
        mCardName = Label(c, "Name", "", {0, -110}, 92, Color::White(), Theme::kBrownDark, 8);
        mCardTagline = Label(c, "Tagline", "", {0, -205}, 46, Theme::kCream, Theme::kBrownDark, 4);
        mCardTagline->mSize = {1060, 80};
        mCardTagline->mBestFit = true;
        ButtonBox(c, "Play", TextKey{"PLAY FREE"}, {0, -320}, {420, 120}, Theme::kGreen,
                  Theme::kGreenDark, [this] {
                      // mPackage is read when the button is pressed, not when it is built, so this
                      // one button serves whichever creative Fill stored last.
                      AudioManager::PlayButtonClick();
                      // The promoted game's store page; the card stays until closed, as an ad's does.
                      if (auto* lib = TorvaneLibHandler_Torvane::Instance(); lib && !mPackage.empty())
                          lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + mPackage);
                  });
        mInterstitialClose = ButtonBox(c, "Close", "X", {540, 370}, {110, 110}, Theme::kRed, Theme::kRedDark, [this] { Close(); }, 60);
        // The dial sits exactly where the close button is; OnFrame shows one or the other,
        // depending on the lock.
        mLockDial = Dial(c, "Lock", {540, 370}, 110, Theme::kCream);
        mLockText = Label(mLockDial->Object(), "Seconds", "5", {0, 2}, 56, Color::White(), Theme::kBrownDark, 5);
        ServiceCanvas::Raise(page);
        page->SetActive(false);
        mInterstitialPage = page;
    }
    {
        SceneObject* pop = nullptr;
        SceneObject* page = PageRoot(canvas, "HouseRewarded", true, &pop);
        mVideoStage = Panel(pop, "Stage", {0, 30}, {1500, 860}, Theme::kBlue, Theme::kBlueDark, 50, true, false);
        SceneObject* s = mVideoStage->Object();
        // Six slots 224 apart, centred on the stage: x runs -560, -336, -112, 112, 336, 560.
        // OnFrame computes the same positions again when it moves them, so the numbers must be
        // changed in both places.
        for (int i = 0; i < 6; ++i) {
            Image* pic = Emoji(s, "Picture", "🍜", {-560.0f + 224.0f * i, 150}, 150);
            mVideoPictures.push_back(pic);
        }
        mVideoHeroBack = Circle(s, "HeroBack", {0, -40}, 300, Theme::kCream, Theme::kCreamDark, true, true);
        mVideoMedia = Panel(s, "Media", {0, 10}, kStageMediaBox, Theme::kBrownDark, Theme::kBrownDark, 24, false);
        mVideoHero = Emoji(s, "Hero", "🍜", {0, -40}, 220);
        mVideoName = Label(s, "Name", "", {0, 330}, 88, Color::White(), Theme::kBrownDark, 8);
        mVideoTagline = Label(s, "Tagline", "", {0, -250}, 48, Color::White(), Theme::kBrownDark, 4);
        mVideoTagline->mSize = {1380, 80};
        mVideoTagline->mBestFit = true;
        mVideoBar = Bar(s, "Progress", {-60, -355}, {1160, 44}, Theme::kYellow, Theme::kYellowDark);
        mVideoCountdown = Label(s, "Countdown", "", {640, -355}, 44, Color::White(), Theme::kBrownDark, 4);
        mRewardedClose = ButtonBox(s, "Close", "X", {700, 380}, {110, 110}, Theme::kRed, Theme::kRedDark, [this] { Close(); }, 60);
        ServiceCanvas::Raise(page);
        page->SetActive(false);
        mRewardedPage = page;
    }
}

// Tries the clip first, then the picture, and returns whether either is showing; Fill uses the
// answer to hide or show the emoji art.
bool HouseAdPlayer::ShowMedia(const HouseAdCreative& c, Image* media) {
    // The player has a single clip object for both pages, so whatever ran before is closed before
    // the image is reset.
    if (mClip) mClip->Close();
    // Without this reset the previous ad's picture, and the size Fit gave it, would stay in place
    // until the new clip draws.
    media->mSprite = mMediaBlank;
    media->mSize = media == mCardMedia ? kCardMediaBox : kStageMediaBox;
    bool shown = false;
    if (!c.mVideo.empty()) {
        if (!mClip) mClip = std::make_unique<PromoVideo>();
        std::string why;
        // Success here is not final: the clip can still fail later, which OnFrame checks for.
        shown = mClip->Open(c.mVideo, &why);
        if (!shown) Log::Error("house ad clip not played: %s", why.c_str());
    }
    if (!shown && c.mPicture) {
        Fit(media, c.mPicture, media == mCardMedia ? kCardMediaBox : kStageMediaBox);
        shown = true;
    }
    media->Object()->SetActive(shown);
    return shown;
}

Image* HouseAdPlayer::PlayingMedia() const {
    // Null both before the first clip is ever made and after one is closed, so a caller that gets
    // an image may use mClip freely.
    if (!mClip || !mClip->IsOpen()) return nullptr;
    return mShowing == Showing::Interstitial ? mCardMedia : mShowing == Showing::Rewarded ? mVideoMedia : nullptr;
}

void HouseAdPlayer::Fill(const HouseAdCreative& c, bool rewarded) {
    // Testing one page is enough, since BuildPages makes both in the same call.
    if (!mInterstitialPage.Get()) BuildPages();
    mPackage = c.mPackage;
    // Kept whole, because OnFrame may have to fill the page again after the caller's creative is
    // gone.
    mCreative = c;
    if (!rewarded) {
        const bool media = ShowMedia(c, mCardMedia);
        // A promotion's picture carries its own art; the emoji card is for the packaged creatives.
        mCardIconBack->Object()->SetActive(!media);
        mCardIcon->Object()->SetActive(!media);
        mCardTagline->Object()->SetActive(!media);
        // The media box is 460 tall around y 50 and so reaches down to -180; the name moves from
        // -110 to -225 and shrinks to fit beneath it.
        mCardName->Object()->SetLocalPosition({0, media ? -225.0f : -110.0f});
        mCardName->mFontSize = media ? 56 : 92;
        mCardGameIcon->Object()->SetActive(media && c.mIconPicture);
        if (media && c.mIconPicture) Fit(mCardGameIcon, c.mIconPicture, {130, 130});
        mCardName->mText = c.mName;
        mCardTagline->mText = c.mTagline;
        // An empty icon leaves the glyph already in the widget, which at first is the one from
        // BuildPages.
        if (!c.mIcon.empty()) mCardIcon->mSprite = Sprite::Emoji(c.mIcon);
        mCardBack->mSprite = Sprite::Shape(Shapes::Panel(Lighter(c.mColor, 0.25f), Darker(c.mColor, 0.85f), 60, Trim::None, true));
        return;
    }
    mVideoStage->mSprite = Sprite::Shape(Shapes::Panel(Lighter(c.mColor, 0.3f), Darker(c.mColor, 0.8f), 50));
    // A promotion picture comes without a name; the stage still needs its heading.
    mVideoName->mText = c.mName.empty() ? LanguageHandler::GetCurrentLanguageText("NEW GAME") : c.mName;
    mVideoTagline->mText = c.mTagline;
    const bool media = ShowMedia(c, mVideoMedia);
    mVideoHeroBack->Object()->SetActive(!media);
    mVideoHero->Object()->SetActive(!media);
    mVideoTagline->Object()->SetActive(!media);
    for (size_t i = 0; i < mVideoPictures.size(); ++i) {
        mVideoPictures[i]->Object()->SetActive(!media);
        // Fewer glyphs than slots are repeated in order: with four glyphs, slots 4 and 5 show
        // glyphs 0 and 1 again. With none, each slot shows the icon.
        const std::string& glyph = c.mPictures.empty() ? c.mIcon : c.mPictures[i % c.mPictures.size()];
        if (!glyph.empty()) mVideoPictures[i]->mSprite = Sprite::Emoji(glyph);
    }
    if (!c.mIcon.empty()) mVideoHero->mSprite = Sprite::Emoji(c.mIcon);
}

// Starts the clock and the reward afresh for each ad. The back key is registered under this
// object, and the flag keeps that to one registration until Hide removes it.
void HouseAdPlayer::Show(SceneObject* page) {
    mElapsed = 0;
    mRewardEarned = false;
    page->SetActive(true);
    if (!mBackRegistered) {
        BackButtonHandler::FRegister([this] { Close(); }, this);
        mBackRegistered = true;
    }
}

void HouseAdPlayer::PlayInterstitial(const HouseAdCreative& creative) {
    Fill(creative, false);
    mShowing = Showing::Interstitial;
    Show(mInterstitialPage.Get());
    // Sets the dial and the close button before the page is first seen. mShowing must already be
    // set, or OnFrame would return at once.
    OnFrame(0);
}

void HouseAdPlayer::PlayRewarded(const HouseAdCreative& creative) {
    Fill(creative, true);
    mShowing = Showing::Rewarded;
    Show(mRewardedPage.Get());
    OnFrame(0);
}

// A rewarded ad may be closed at any moment, an interstitial from 5 seconds on. With nothing
// showing the answer is false, which makes a repeated Close do nothing.
bool HouseAdPlayer::CanClose() const {
    return mShowing == Showing::Rewarded || (mShowing == Showing::Interstitial && mElapsed >= HouseAds::kInterstitialLockSeconds);
}

void HouseAdPlayer::Hide() {
    if (mClip) mClip->Close();
    if (SceneObject* p = mInterstitialPage.Get()) p->SetActive(false);
    if (SceneObject* p = mRewardedPage.Get()) p->SetActive(false);
    if (mBackRegistered) {
        BackButtonHandler::FUnregister(this);
        mBackRegistered = false;
    }
}

void HouseAdPlayer::Close() {
    if (!CanClose()) return;
    AudioManager::PlayButtonClick();
    const Showing was = mShowing;
    // Cleared before the event goes out, because HouseAds refuses to show an ad while this is
    // anything but Nothing. The old value is kept to choose which event to send.
    mShowing = Showing::Nothing;
    Hide();
    // HouseAds clears this pointer when it is destroyed; the page still closes, but there is no
    // one left to tell.
    if (!mAds) return;
    const auto& events = mAds->Events();
    if (was == Showing::Interstitial) {
        if (events.mInterstitialClosed) events.mInterstitialClosed();
    } else if (events.mRewardedVideoClosed) {
        events.mRewardedVideoClosed();
    }
}

void HouseAdPlayer::OnFrame(float) {
    if (mShowing == Showing::Nothing) return;
    // Real time: the promotion plays on while the game behind it is paused.
    mElapsed += Time::UnscaledDeltaTime();
    if (Image* media = PlayingMedia()) {
        if (mClip->Failed()) {
            // The worker refused the clip after the page opened: the page is filled again without it,
            // so it shows the creative's picture or its own art with the game's name, never a blank.
            Log::Error("house ad clip not played: %s", mClip->Failure().c_str());
            mClip->Close();
            // The copy has no clip and Fill stores it as mCreative, so the failed clip is not
            // tried again. Fill leaves mElapsed alone, so the countdown carries on where it was.
            HouseAdCreative still = mCreative;
            still.mVideo.clear();
            Fill(still, mShowing == Showing::Rewarded);
        } else {
            mClip->Advance(Time::UnscaledDeltaTime(), media, media == mCardMedia ? kCardMediaBox : kStageMediaBox);
        }
    }
    if (mShowing == Showing::Interstitial) {
        // At 1.2 seconds 3.8 are left: the dial is filled to 0.76 and the text, rounded up, reads
        // 4. Rounding up keeps 0 from showing while the ad is still locked.
        const float left = HouseAds::kInterstitialLockSeconds - mElapsed;
        const bool locked = left > 0;
        mInterstitialClose->Object()->SetActive(!locked);
        mLockDial->Object()->SetActive(locked);
        if (locked) {
            mLockDial->mFillAmount = left / HouseAds::kInterstitialLockSeconds;
            mLockText->mText = std::to_string(static_cast<int>(std::ceil(left)));
        }
        return;
    }
    const float t = std::min(mElapsed / HouseAds::kVideoSeconds, 1.0f);
    mVideoBar->mFillAmount = t;
    for (size_t i = 0; i < mVideoPictures.size(); ++i) {
        // The 0.9 step between neighbours makes the pictures rise one after another as a wave, up
        // to 40 above and below their row.
        const float phase = mElapsed * 3.0f + static_cast<float>(i) * 0.9f;
        mVideoPictures[i]->Object()->SetLocalPosition({-560.0f + 224.0f * i, 150.0f + 40.0f * std::sin(phase)});
        mVideoPictures[i]->Object()->SetLocalRotation(12.0f * std::sin(phase * 0.7f));
    }
    mVideoHero->Object()->SetLocalScale(1.0f + 0.08f * std::sin(mElapsed * 5.0f));
    if (!mRewardEarned && mElapsed >= HouseAds::kVideoSeconds) {
        // Set before the event is sent, so the reward is reported once per showing. It comes while
        // the page is still open; the closed event follows separately.
        mRewardEarned = true;
        if (mAds && mAds->Events().mRewardedVideoRewarded) mAds->Events().mRewardedVideoRewarded();
    }
    const int left = static_cast<int>(std::ceil(std::max(0.0f, HouseAds::kVideoSeconds - mElapsed)));
    mVideoCountdown->mText = mRewardEarned ? LanguageHandler::GetCurrentLanguageText("Reward earned!")
                                           : std::to_string(left) + "s";
}

// Plays one house ad at a time on the service canvas: the interstitial card or the rewarded promotion,
// with their countdowns and close buttons.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "services/ads/HouseAds.h"

class Text;
class Image;
class Button;
class PromoVideo;

class HouseAdPlayer : public Component {
public:
    enum class Showing { Nothing, Interstitial, Rewarded };

    HouseAds* mAds = nullptr;
    Showing mShowing = Showing::Nothing;
    float mElapsed = 0;
    bool mRewardEarned = false;
    int mCreativeIndex = 0;

    void PlayInterstitial(const HouseAdCreative& creative);
    void PlayRewarded(const HouseAdCreative& creative);
    // The close button (or the back key); ignored while the interstitial is still locked.
    void Close();
    bool CanClose() const;

    HouseAdPlayer();
    ~HouseAdPlayer() override;
    void OnFrame(float dt) override;

    // The pages, for tests and screenshots.
    Ref<SceneObject> mInterstitialPage, mRewardedPage;
    Button* mInterstitialClose = nullptr;
    Button* mRewardedClose = nullptr;
    // Where a promotion creative's picture or clip shows (hidden for the packaged ones).
    Image* mCardMedia = nullptr;
    Image* mVideoMedia = nullptr;
    // The clip of the creative on screen, when it has one.
    std::unique_ptr<PromoVideo> mClip;

private:
    void BuildPages();
    void Fill(const HouseAdCreative& c, bool rewarded);
    void Show(SceneObject* page);
    void Hide();
    // Puts the creative's media on `media` (true) or leaves it hidden for the emoji (false).
    bool ShowMedia(const HouseAdCreative& c, Image* media);
    Image* PlayingMedia() const;
    HouseAdCreative mCreative;  // the one on screen, filled again without its clip if the clip fails

    Text* mCardName = nullptr;
    Text* mCardTagline = nullptr;
    Image* mCardIcon = nullptr;
    Image* mCardBack = nullptr;
    Text* mLockText = nullptr;
    Image* mLockDial = nullptr;
    Text* mVideoName = nullptr;
    Text* mVideoTagline = nullptr;
    Text* mVideoCountdown = nullptr;
    Image* mVideoBar = nullptr;
    Image* mVideoStage = nullptr;
    std::vector<Image*> mVideoPictures;
    Image* mVideoHero = nullptr;
    Image* mCardIconBack = nullptr;
    Image* mVideoHeroBack = nullptr;
    Image* mCardGameIcon = nullptr;
    Sprite mMediaBlank;
    bool mBackRegistered = false;
    std::string mPackage;
};

// Plays one house ad at a time on the service canvas: the interstitial card or the rewarded promotion,
// with their countdowns and close buttons.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/ads/HouseAds.h"

class Text;
class Image;
class Button;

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

    void OnFrame(float dt) override;

    // The pages, for tests and screenshots.
    Ref<SceneObject> mInterstitialPage, mRewardedPage;
    Button* mInterstitialClose = nullptr;
    Button* mRewardedClose = nullptr;

private:
    void BuildPages();
    void Fill(const HouseAdCreative& c, bool rewarded);
    void Show(SceneObject* page);
    void Hide();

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
    bool mBackRegistered = false;
    std::string mPackage;
};

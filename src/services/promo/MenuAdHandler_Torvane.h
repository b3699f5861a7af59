// The start-up menu ad: a full-screen picture of one promoted game, shown once a run over the first
// scene after start-up when the configuration asks for it and the picture is on disk. Tapping the
// picture opens the game's store page; closing it goes on (and starts the more-games download when due).
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

#include <memory>

class Image;
struct PixelBuffer;

class MenuAdHandler_Torvane : public Singleton<MenuAdHandler_Torvane> {
public:
    int PresentAdIndex = 0;
    int TotalAdsCount = 0;
    Ref<SceneObject> MenuAd;
    Image* menuAd = nullptr;
    static inline bool isAdLoaded = false;

    void OnCreate() override;
    // The player who went to the store from the ad comes back to the game, not to the ad.
    void OnFocus(bool hasFocus) override;
    // Start-up, once the next scene is on its way: offline straight on, otherwise LoadMenuAd. Once a run.
    void OnStartup();
    bool IsShown() const { return mShown; }
    void LoadMenuAd();
    void LoadGameScene();
    void OnAdClick();
    void Close();
    // Shows the panel with this picture (the start-up rule has decided).
    void ShowPicture(std::shared_ptr<const PixelBuffer> picture);
    // The panel (hidden); built on first use.
    SceneObject* BuildPanel();

private:
    void LoadAd();
    void PictureStep();
    void Dismiss();
    bool mShown = false;
    bool mInBackground = false;  // focus lost and not yet back
    bool mStarted = false;
};

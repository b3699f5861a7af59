// Downloads the promotion's video clip ("torvane_gif_ad.mp4") at most once a day and again when the
// promoted game changes; a clip is kept only when it opens as a video.
#pragma once

#include "engine/Singleton.h"

class GifAdLoadingHandler : public Singleton<GifAdLoadingHandler> {
public:
    static constexpr const char* kFile = "torvane_gif_ad.mp4";
    bool isDownloaded = false;

    void OnCreate() override;
    void DownloadGifAd();

private:
    bool mStarted = false;
};

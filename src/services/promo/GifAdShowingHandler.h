// The video panel of the menu: the promoted game's clip playing on `board`, its name under it; a tap
// opens the game's store page. A clip that is not there (or does not open) leaves the panel hidden.
//
//   GifAdShowingHandler::Build(menuCanvas, {700, -250});   // the menu's builder; shows itself when ready
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Singleton.h"

class Image;
class Text;
class PromoVideo;

class GifAdShowingHandler : public Singleton<GifAdShowingHandler> {
public:
    Image* board = nullptr;
    Text* GameName = nullptr;
    bool isLoaded = false;
    std::unique_ptr<PromoVideo> videoPlayer;

    // The panel at `pos` under `parent`; the returned handler sits on the panel's board frame.
    static GifAdShowingHandler* Build(SceneObject* parent, Vec2 pos);
    static GifAdShowingHandler* Instace() { return Instance(); }
    ~GifAdShowingHandler() override;

    void OnShown() override;
    void OnHidden() override;
    void OnFrame(float dt) override;

    void showAd();
    void HideAd();
    void onClick();

private:
    Sequence Play();
    bool mPlayedOnce = false;
};

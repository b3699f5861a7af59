/*
 * Plays the promoted game's clip in a menu card and opens its store page on a tap. Showing the
 * handler starts Play(), a sequence that opens the clip, waits for the decoder and retries on
 * failure; isLoaded then lets OnFrame() move the clip on. Hiding closes the clip, so the next
 * showing opens it afresh.
 */
#include "services/promo/GifAdShowingHandler.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoVideo.h"

GifAdShowingHandler* GifAdShowingHandler::Build(SceneObject* parent, Vec2 pos) {
    using namespace PageBuilder;
    Image* card = Panel(parent, "VideoAd", pos, {520, 400}, Theme::kCream, Theme::kCreamDark, 36);
    // The handler sits on this child of the card: Play() can fold the board by its scale, while
    // showAd() and HideAd() switch the whole card, name included.
    SceneObject* frame = Node(card->Object(), "BoardFrame", {0, 36});
    auto* self = frame->AddComponent<GifAdShowingHandler>();
    self->board = Panel(frame, "Board", {0, 0}, {480, 270}, Theme::kBrownDark, Theme::kBrownDark, 20, false);
    auto* tap = self->board->Object()->AddComponent<Button>();
    tap->mPressedScale = 0.97f;
    tap->mOnClick.Subscribe([self] { self->onClick(); });
    self->GameName = Label(card->Object(), "GameName", "", {0, -150}, 46, Theme::kBrown, Theme::kCream, 0);
    self->GameName->mSize = {480, 70};
    self->GameName->mBestFit = true;
    return self;
}

// Defined here because deleting the unique_ptr needs the full PromoVideo type, which the header
// only declares.
GifAdShowingHandler::~GifAdShowingHandler() = default;

void GifAdShowingHandler::OnShown() {
    const GifAdLoadingHandler* loader = GifAdLoadingHandler::Instance();
    if (loader && loader->isDownloaded) {
        StartSequence(Play());
    } else if (!mPlayedOnce && Object()->Parent()) {
        Object()->Parent()->SetActive(false);
    }
}

void GifAdShowingHandler::OnHidden() {
    if (videoPlayer) videoPlayer->Close();
    isLoaded = false;
}

Sequence GifAdShowingHandler::Play() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (GameName) GameName->mText = s && s->CommonData.GifAd ? s->CommonData.GifAd->gameName : "";
    // The player is created once and reused; OnHidden() closes its clip but keeps the object, so
    // the raw pointer below stays valid as long as the handler does.
    if (!videoPlayer) videoPlayer = std::make_unique<PromoVideo>();
    Object()->SetLocalScale({0, 0});
    std::string why;
    bool told = false;
    PromoVideo* player = videoPlayer.get();
    for (;;) {
        // The worker opens the clip; the panel stays folded (scale 0) meanwhile.
        if (player->Open(PromoFiles::PathOf(GifAdLoadingHandler::kFile), &why)) {
            co_await Until([player] { return player->Ready() || player->Failed(); });
            if (player->Ready()) break;
            // Open() can fail at once and fill `why`, or later on the worker; in the second case
            // the reason is read before Close() closes the decoder.
            why = player->Failure();
            player->Close();
        }
        // The clip is tried again every second, but only the first failure is logged.
        if (!told) Log::Error("video ad not ready: %s", why.c_str());
        told = true;
        co_await WaitRealtime(1.0f);
    }
    Object()->SetLocalScale({1, 1});
    player->Advance(0, board, {480, 270});  // its sound starts, and its first picture shows when there is one
    // Set last, so OnFrame() does not advance a clip that is still being opened.
    isLoaded = true;
    mPlayedOnce = true;
}

void GifAdShowingHandler::OnFrame(float) {
    if (!isLoaded || !videoPlayer) return;
    // Unscaled time keeps the clip at its own speed when game time is slowed or paused. The clip
    // is fitted into 480 x 270: a 960 x 720 picture gets min(0.5, 0.375) = 0.375 and shows at 360
    // x 270.
    videoPlayer->Advance(Time::UnscaledDeltaTime(), board, {480, 270});
}

void GifAdShowingHandler::showAd() {
    if (Object()->Parent()) Object()->Parent()->SetActive(true);
}

void GifAdShowingHandler::HideAd() {
    if (Object()->Parent()) Object()->Parent()->SetActive(false);
}

void GifAdShowingHandler::onClick() {
    AudioManager::PlayButtonClick();
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!s || !lib || !s->CommonData.GifAd || !PromoFiles::ValidPackage(s->CommonData.GifAd->gamePackage)) return;
    lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + s->CommonData.GifAd->gamePackage);
}

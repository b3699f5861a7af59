/*
 * Fetches the promoted game's video clip and keeps it only once the decoder accepts it.
 * DownloadGifAd() runs once per handler: the web request saves the file, the decode worker checks
 * it, and a last step records the download and tells PluginManager. The record comes after the
 * check, so a failed attempt does not count as the day's download.
 */
#include "services/promo/GifAdLoadingHandler.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/render/VideoDecoder.h"
#include "platform/DecodeWorker.h"
#include "platform/net/WebClient.h"
#include "services/bridge/PluginManager.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/promo/PromoFiles.h"

void GifAdLoadingHandler::OnCreate() {
    Singleton<GifAdLoadingHandler>::OnCreate();
    // The base class's OnCreate() can leave this object destroyed; such a one must not be kept
    // across scenes.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
}

void GifAdLoadingHandler::DownloadGifAd() {
    if (mStarted) return;
    mStarted = true;
    PluginManager* p = PluginManager::Instance();
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!p || !s || !s->CommonData.GifAd) return;
    const GifAd ad = *s->CommonData.GifAd;
    // Not due, offline or an unacceptable package id: nothing is fetched, and PluginManager is
    // told at once.
    if (!PromoFiles::DailyDownloadDue(GameConstants_Torvane::GifAD_DOWNLOADED, GameConstants_Torvane::PreviousGifAdPkg,
                                      ad.gamePackage) ||
        !p->isInternetAvailable || !PromoFiles::ValidPackage(ad.gamePackage)) {
        p->OnGifAdLoaded();
        return;
    }
    WebRequest request;
    request.mUrl = ServiceHosts::Expand(ad.gameGifLink);
    // The download limit equals the decoder's own, so no bytes are spent on a clip it would refuse
    // for its size.
    request.mMaxBytes = static_cast<size_t>(VideoDecoder::kMaxFileBytes);
    request.mTimeoutMs = 30000;
    request.mSaveAs = kFile;
    WebClient::Send(request, [package = ad.gamePackage](const WebResponse& answer) {
        if (!answer.Ok()) {
            // An empty error text is replaced by the status, such as "status 404". The temporary
            // string lives until the log call ends, so its c_str() stays valid.
            Log::Error("video ad not downloaded: %s", answer.mError.empty() ? ("status " + std::to_string(answer.mStatus)).c_str()
                                                                           : answer.mError.c_str());
            return;
        }
        // The clip is opened and checked on the decode worker, within the decoder's limits; a file that
        // breaks one is removed there and its date is not written, so a later run fetches it again.
        DecodeWorker::Post([path = answer.mSavedPath, package]() -> DecodeWorker::GameThreadStep {
            std::string why;
            const bool ok = VideoDecoder::Check(path, &why, &DecodeWorker::Stopping());
            if (!ok) {
                std::error_code ec;
                std::filesystem::remove(path, ec);
            }
            // Settings and PluginManager are touched only in this returned step, on the game
            // thread, not on the worker.
            return [ok, why, package] {
                if (!ok) {
                    Log::Error("video ad refused: %s", why.c_str());
                    return;
                }
                PromoFiles::MarkDownloaded(GameConstants_Torvane::GifAD_DOWNLOADED, GameConstants_Torvane::PreviousGifAdPkg, package);
                if (auto* plugin = PluginManager::Instance()) plugin->OnGifAdLoaded();
            };
        });
    });
}

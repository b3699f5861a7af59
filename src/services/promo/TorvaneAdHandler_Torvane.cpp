/*
 * Downloads the pictures of the menu ad and of the more-games set, and records each as done only
 * after its files have passed the picture check. Initialize handles the single menu ad picture.
 * DownloadMiniMoreGames starts a sequence that launches one chain per game, banner first and then
 * icon. The chains share a failure count and the running count of finished games; the one that
 * completes the set writes it to the saved flags, which SliderMenuAdHandler reads. A failed
 * download records nothing, so the work remains due.
 */
#include "services/promo/TorvaneAdHandler_Torvane.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "platform/net/WebClient.h"
#include "services/bridge/PluginManager.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoPictures.h"
#include "services/rewards/GameDataHandler.h"

namespace {
bool Online() {
    const PluginManager* p = PluginManager::Instance();
    return p && p->isInternetAvailable;
}
// Prefers the request's own error text; without one it gives the status, such as "status 404".
std::string Why(const WebResponse& a) { return a.mError.empty() ? "status " + std::to_string(a.mStatus) : a.mError; }
bool Portrait() {
    const PluginManager* p = PluginManager::Instance();
    return p && p->isPotraitGame;
}
}  // namespace

void TorvaneAdHandler_Torvane::OnCreate() {
    Singleton<TorvaneAdHandler_Torvane>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    count = 0;  // one handler a run: a new run counts afresh
}

// Runs once per handler. The finished flag is set at once when there is nothing to fetch, or later
// when the picture is accepted; after a failed download it stays unset.
void TorvaneAdHandler_Torvane::Initialize() {
    if (mStarted) return;
    mStarted = true;
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s || !s->CommonData.MenuAd || !s->CommonData.MenuAd->TorvaneAd) {
        isIntialized = true;
        return;
    }
    const Torvane ad = *s->CommonData.MenuAd->TorvaneAd;
    // A download needs three things: it is due for this package, the game is online, and the
    // package id is well formed.
    if (!PromoFiles::DailyDownloadDue(GameConstants_Torvane::MENUAD_DOWNLOADED, GameConstants_Torvane::PreviousAdPkg,
                                      ad.PackageName) ||
        !Online() || !PromoFiles::ValidPackage(ad.PackageName)) {
        isIntialized = true;
        return;
    }
    WebRequest request;
    // The configured link as it stands: only https leaves the game.
    request.mUrl = ServiceHosts::Expand(Portrait() ? ad.Portrait_Link : ad.Landscape_Link);
    request.mMaxBytes = kMaxPictureBytes;
    request.mSaveAs = PromoFiles::kMenuAd;
    Ref<TorvaneAdHandler_Torvane> self(this);
    WebClient::Send(request, [self, package = ad.PackageName](const WebResponse& answer) {
        if (!answer.Ok()) {
            Log::Error("menu ad picture not downloaded: %s", Why(answer).c_str());
            return;  // the date stays unwritten: the next run tries again
        }
        // Checked on the decode worker; only a picture that decodes within the limits earns the date.
        PromoPictures::CheckDownload(answer.mSavedPath, "menu ad picture", [self, package](bool kept) {
            if (!kept) return;
            PromoFiles::MarkDownloaded(GameConstants_Torvane::MENUAD_DOWNLOADED, GameConstants_Torvane::PreviousAdPkg, package);
            // The download is recorded even if the handler has gone meanwhile; just the flag needs
            // it alive.
            if (auto* t = self.Get()) t->isIntialized = true;
        });
    });
}

bool TorvaneAdHandler_Torvane::MiniMoreGamesDue() const {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const GameDataHandler* g = GameDataHandler::Instance();
    if (!Online() || !s || !s->CommonData.MiniMoreGames || !g || !g->GameData) return false;
    // Any difference counts, a lower configured version included, so going back to an earlier set
    // also triggers a download.
    return s->CommonData.MiniMoreGames->version != g->GameData->miniMoregamesVersion;
}

void TorvaneAdHandler_Torvane::DownloadMiniMoreGames() {
    // A second call while the flag is set must not start again: two runs would both add to count,
    // and it could reach the total before the set is complete.
    if (mMiniRunning) return;
    mMiniRunning = true;
    StartSequence(DownloadAll());
}

Sequence TorvaneAdHandler_Torvane::DownloadAll() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s || !s->CommonData.MiniMoreGames) co_return;
    // A copy, because the loop pauses between frames and keeps using the list after each pause.
    const MiniMoreGames set = *s->CommonData.MiniMoreGames;
    const int total = static_cast<int>(set.miniGamesPkg.size());
    // Shared ownership lets the download callbacks read the count after this sequence has ended.
    auto failed = std::make_shared<int>(0);
    for (int i = 0; i < total; ++i) {
        const std::string& pkg = set.miniGamesPkg[static_cast<size_t>(i)];
        if (!PromoFiles::ValidPackage(pkg)) {
            Log::Error("more games: entry %d is not a package id; the set stays incomplete", i);
            // One bad entry keeps the whole set from being recorded, though the valid games are
            // still downloaded.
            ++*failed;
            continue;
        }
        // The file name is the part after the last dot: com.example.chef gives chef.jpg in
        // portrait, chef_L.jpg otherwise, and chef_I.png for the icon. An id without a dot would
        // be used whole, since npos + 1 is 0.
        const std::string name = pkg.substr(pkg.rfind('.') + 1);
        const std::string base = ServiceHosts::Expand(set.folderLocation);
        if (base.empty()) co_return;
        DownloadGame(i, base + name + (Portrait() ? ".jpg" : "_L.jpg"), base + name + "_I.png", total, set.version, failed);
        // Starts one game per frame to spread the requests out. It does not wait for the game's
        // downloads to finish.
        co_await NextFrame();
    }
}

// Fetches one game as a chain: banner, its check, icon, its check. A failure at any link ends the
// chain before count is raised, so the total is not reached and the set stays unrecorded. The
// callbacks copy what they need and do not hold the handler.
void TorvaneAdHandler_Torvane::DownloadGame(int index, const std::string& banner, const std::string& icon, int total,
                                            int version, std::shared_ptr<int> failed) {
    WebRequest request;
    request.mUrl = banner;
    request.mMaxBytes = kMaxPictureBytes;
    request.mSaveAs = PromoFiles::Banner(index);
    WebClient::Send(request, [index, icon, total, version, failed](const WebResponse& answer) {
        if (!answer.Ok()) {
            Log::Error("more games banner %d: %s", index, Why(answer).c_str());
            return;
        }
        PromoPictures::CheckDownload(answer.mSavedPath, "more games banner", [index, icon, total, version, failed](bool kept) {
            // The connection is tested again because time has passed since the banner was
            // requested.
            if (!kept || !Online()) return;
            WebRequest second;
            second.mUrl = icon;
            second.mMaxBytes = kMaxPictureBytes;
            second.mSaveAs = PromoFiles::Icon(index);
            WebClient::Send(second, [index, total, version, failed](const WebResponse& iconAnswer) {
                if (!iconAnswer.Ok()) {
                    Log::Error("more games icon %d: %s", index, Why(iconAnswer).c_str());
                    return;
                }
                PromoPictures::CheckDownload(iconAnswer.mSavedPath, "more games icon", [total, version, failed](bool iconKept) {
                    if (!iconKept) return;
                    // Counts finished games, not positions, so the chains may end in any order.
                    // With five games the fifth to finish goes on to record the set, unless an
                    // entry was refused.
                    ++count;
                    if (count != total || *failed) return;
                    const ServerDataHandler* s = ServerDataHandler::Instance();
                    GameDataHandler* g = GameDataHandler::Instance();
                    if (!s || !s->CommonData.MiniMoreGames || !g || !g->GameData) return;
                    // Written last, once the files are in place, because SetAvailable takes the
                    // recorded list and version as proof that the pictures can be shown.
                    g->GameData->miniMoregames = s->CommonData.MiniMoreGames->miniGamesPkg;
                    g->GameData->miniMoregamesVersion = version;
                    g->CheckInItSave();
                });
            });
        });
    });
}

/*
 * Runs the app's start-up and passes the screens' requests on to the service handlers. Control
 * goes from the connection probe through OnInternetChecked to the version check, and LoadNextScene
 * then starts the online services if there is a connection and loads the scene. The network time
 * request runs beside this and is not waited for, so its answer may arrive after the scene has
 * changed. Handlers are looked up at each use and skipped when absent; network callbacks hold a
 * Ref and do nothing once the manager is gone.
 */
#include "services/bridge/PluginManager.h"

#include "social/FacebookHandler_Torvane.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/AppInfo.h"
#include "platform/DateTimeText.h"
#include "platform/DecodeWorker.h"
#include "platform/net/WebClient.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/DefaultServerData.h"
#include "services/config/GameConstants_Torvane.h"
#include "services/config/ServerDataJson.h"
#include "services/rewards/GameDataHandler.h"
#include "telemetry/InternetHandler.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/promo/ExitGamePage.h"
#include "services/promo/GifAdLoadingHandler.h"
#include "services/promo/MenuAdHandler_Torvane.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoPictures.h"
#include "services/promo/SliderMenuAdHandler.h"
#include "services/promo/TorvaneAdHandler_Torvane.h"
#include "telemetry/TrackInstallsHandler.h"

void PluginManager::OnCreate() {
    Singleton<PluginManager>::OnCreate();
    // The base step can leave this object destroyed; it must then not be kept across scene loads
    // or go on with the set-up.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    // The device time is taken first, so CurrentDateTime has a usable base before any network
    // answer, and keeps it if none comes.
    currentDateTime = Clock::LocalNow();
    mStartRealTime = Time::RealTimeExact();
    Log::Info("data folder %s", AppInfo::DataPath().c_str());
}

void PluginManager::OnFirstFrame() {
    Ref<PluginManager> self(this);
    auto answer = [self](bool connected) {
        if (PluginManager* p = self.Get()) p->OnInternetChecked(connected);
    };
    // Without a probe the start-up goes on as offline; otherwise nothing would call
    // OnInternetChecked and the first scene would never be left.
    if (InternetHandler* probe = InternetHandler::Instance()) probe->CheckInternetConnection(answer);
    else answer(false);
}

void PluginManager::OnDestroy() {
    // The program is ending: nothing may come back for a manager that is gone.
    // Instance() no longer returns a destroyed manager: ask whether this one was registered.
    if (Singleton<PluginManager>::IsRegistered(this)) {
        // Only the registered manager stops these shared services. A duplicate that is being
        // destroyed must not end the downloads and decoding of the live one.
        WebClient::Shutdown();
        DecodeWorker::Shutdown();
    }
}

LocalDateTime PluginManager::CurrentDateTime() const {
    // The cast drops the fraction: 12.9 seconds elapsed adds 12.
    const auto elapsed = static_cast<int64_t>(Time::RealTimeExact() - mStartRealTime);
    return DateTimeText::Add(currentDateTime, std::chrono::seconds(elapsed));
}

void PluginManager::OnInternetChecked(bool isConnected) {
    // Must be set before FetchNetworkTime starts, because that sequence reads it to choose between
    // the network and the device clock. LoadNextScene reads it later.
    isInternetAvailable = isConnected;
    StartSequence(FetchNetworkTime());
    if (GameDataHandler* g = GameDataHandler::Instance()) g->NoInternetLoadGameData();
    OnServerDataLoaded();
}

// The configuration is in: a newer version asks the player to update before the game goes on.
void PluginManager::OnServerDataLoaded() { CheckGameUpdatedVersion(); }

// Several continuations lead here, such as a declined update or a finished ad, so it can run more
// than once, and each connected run repeats OnDataLoaded. Steps added there must bear repetition.
// An empty scene name leaves the current scene in place.
void PluginManager::LoadNextScene() {
    // On the desktop the start-up probe is the only reachability there is.
    if (isInternetAvailable) OnDataLoaded();
    mStartupDone = true;
    const std::string scene = SceneAfterStartup();
    if (!scene.empty()) SceneManager::Load(scene);
}

void PluginManager::OnDataLoaded() {
    if (auto* t = TrackInstallsHandler::Instance()) t->Initialize();
    if (auto* ads = TorvaneAdHandler_Torvane::Instance()) ads->Initialize();
    if (auto* menuAd = MenuAdHandler_Torvane::Instance()) menuAd->OnStartup();
    loadExitGameTexture();
    if (auto* gif = GifAdLoadingHandler::Instance()) gif->DownloadGifAd();
    if (auto* fb = FacebookHandler_Torvane::Instance()) fb->Initialize();
    GoogleSignInOnStart();
    // The hook runs last, when the handlers above have already been started.
    if (mOnDataLoadedHook) mOnDataLoadedHook();
}

// Reads day first but hands the parser month first: "5-3-2024#7:04:09" gives date {5, 3, 2024} and
// time {7, 4, 9}, and is rebuilt as "3/5/2024 7:04:09".
std::optional<LocalDateTime> PluginManager::StringToDateTime(const std::string& text) {
    const size_t hash = text.find('#');
    if (hash == std::string::npos) return std::nullopt;
    auto numbers = [](std::string_view part, char sep, int (&out)[3]) {
        for (int i = 0; i < 3; ++i) {
            // The third number takes all that is left, so a surplus field is refused: in "1-2-3-4"
            // the last piece is "3-4", and from_chars stops at the '-' before its end.
            const size_t cut = i < 2 ? part.find(sep) : part.size();
            if (cut == std::string_view::npos) return false;
            std::string_view n = part.substr(0, cut);
            while (!n.empty() && (n.front() == ' ' || n.front() == '\n' || n.front() == '\r')) n.remove_prefix(1);
            while (!n.empty() && (n.back() == ' ' || n.back() == '\n' || n.back() == '\r')) n.remove_suffix(1);
            // Six characters at most keep each value well inside an int and the rebuilt text
            // inside its buffer: six numbers of six characters, five separators and the terminator
            // make 42 of 64 bytes.
            if (n.empty() || n.size() > 6) return false;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out[i]);
            if (ec != std::errc() || end != n.data() + n.size()) return false;
            part = cut < part.size() ? part.substr(cut + 1) : std::string_view();
        }
        return true;
    };
    int date[3], time[3];
    const std::string_view all(text);
    if (!numbers(all.substr(0, hash), '-', date) || !numbers(all.substr(hash + 1), ':', time)) return std::nullopt;
    // Through the one validating parser of stored times, so an impossible date is refused the same way.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%02d:%02d", date[1], date[0], date[2], time[0], time[1], time[2]);
    // from_chars accepts a minus sign, so a time such as "-5:00:00" gets this far and needs the
    // tests below zero. A date cannot bring one in at the front, because '-' is its separator and
    // leaves an empty first piece.
    if (time[1] > 59 || time[2] > 59 || time[0] > 23 || time[0] < 0 || time[1] < 0 || time[2] < 0) return std::nullopt;
    return DateTimeText::Parse(buffer);
}

// The sequence ends as soon as the request is sent; the time is set later by the callback.
// Offline, without an address or after a failed request, the device clock is used.
Sequence PluginManager::FetchNetworkTime() {
    const std::string url = GameConstants_Torvane::DATE_TIME_URL();
    if (!isInternetAvailable || url.empty()) {
        currentDateTime = Clock::LocalNow();
        co_return;
    }
    WebRequest request;
    request.mUrl = url;
    // The expected answer is one short line, so a small limit is enough.
    request.mMaxBytes = 1024;
    Ref<PluginManager> self(this);
    WebClient::Send(request, [self](const WebResponse& answer) {
        PluginManager* p = self.Get();
        if (!p) return;
        if (!answer.Ok()) {
            Log::Error("network time: %s", answer.mError.empty() ? ("status " + std::to_string(answer.mStatus)).c_str()
                                                                  : answer.mError.c_str());
            p->currentDateTime = Clock::LocalNow();
            return;
        }
        if (auto t = StringToDateTime(answer.mBody)) {
            p->currentDateTime = *t;
        } else {
            // The service answered, but not a time: the device's clock is the better guess than nothing.
            Log::Error("network time: the answer is not day-month-year#h:m:s; the device time stays");
        }
    });
    co_return;
}

void PluginManager::ShowToast(const std::string& msg) {
    if (ToastController* t = ToastController::Instance()) t->FShowToast(msg);
}

void PluginManager::ShowDelayToast(float Delaytime, std::string msg) { StartSequence(DelayToast(Delaytime, std::move(msg))); }

// The text is taken by value because the sequence outlives the call that started it; a reference
// could dangle by the time the wait ends.
Sequence PluginManager::DelayToast(float delay, std::string msg) {
    co_await Wait(delay);
    ShowToast(msg);
}

// The :: is needed because inside the class NativeShare names this method, which hides the enum of
// the same name.
void PluginManager::NativeShare(::NativeShare nativeShare) {
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    // No social SDK on the desktop: without the app, the Facebook target falls back to its web share page,
    // which the bridge opens for a missing app anyway.
    if (lib) lib->NativeSharing(nativeShare);
}

void PluginManager::ShowLoading() {
    if (auto* lib = TorvaneLibHandler_Torvane::Instance()) lib->ShowLoading();
}

void PluginManager::DismissLoading() {
    if (auto* lib = TorvaneLibHandler_Torvane::Instance()) lib->DismissLoading();
}

void PluginManager::RateUS() {
    if (auto* lib = TorvaneLibHandler_Torvane::Instance()) lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + AppIdentity::kPackageName);
}

// Tries three ways in order: the picture page, the installed hook, then the yes/no dialog. Each
// one that applies ends the method, so the player sees a single exit prompt.
void PluginManager::ExitPage() {
    if (auto* slider = SliderMenuAdHandler::Instance()) slider->ShowMoreGamesSideOff();
    // The picture page when its picture arrived; otherwise the configured hook or the plain dialog.
    if (ExitGamePage::Show()) return;
    if (mExitPageHook) {
        mExitPageHook();
        return;
    }
    // Until the exit page exists, the player can still leave through the dialog.
    if (auto* lib = TorvaneLibHandler_Torvane::Instance())
        lib->ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
}

void PluginManager::OnGifAdLoaded() {
    if (auto* gif = GifAdLoadingHandler::Instance()) gif->isDownloaded = true;
}

void PluginManager::loadExitGameTexture() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (mExitTextureRequested || !isInternetAvailable || !s || !s->BaseData.ExitGame) return;
    const std::string url = ServiceHosts::Expand(s->BaseData.ExitGame->gameLink);
    if (url.empty()) return;
    // Set only once a request is really about to go out, so an early return above leaves a later
    // call free to try. After that a failed download is not repeated by this manager.
    mExitTextureRequested = true;
    WebRequest request;
    request.mUrl = url;
    request.mMaxBytes = TorvaneAdHandler_Torvane::kMaxPictureBytes;
    request.mSaveAs = PromoFiles::kExitPicture;
    Ref<PluginManager> self(this);
    WebClient::Send(request, [self](const WebResponse& answer) {
        if (!self.Get() || !answer.Ok()) return;
        // Decoded on the worker; a file that is no picture is removed, so it is neither shown nor kept.
        const std::string path = answer.mSavedPath;
        PromoPictures::CheckDownload(path, "exit picture", [self, path](bool kept) {
            // The manager is looked up again because the check finishes later than the download,
            // and the manager may have gone in between. If the file was not kept, gameExitTexture
            // stays as it was.
            PluginManager* p = self.Get();
            if (p && kept) p->gameExitTexture = PromoPictures::Get(path);
        });
    });
}

void PluginManager::QuitApp() {
    // Saving comes first because mQuitApp ends the program. Without that hook only the save
    // happens.
    if (GameDataHandler* g = GameDataHandler::Instance()) g->CheckInItSave();
    if (mQuitApp) mQuitApp();
}

// The sink receives the name even when there is no analytics handler, so it can record reports on
// its own.
void PluginManager::SetReachedPage(AnalyticsPage page) {
    if (mReachedPageSink) mReachedPageSink(AnalyticsHandler_Torvane::PageName(page));
    if (auto* a = AnalyticsHandler_Torvane::Instance()) a->SetReachedPage(page);
}

void PluginManager::SetReachedPage(const std::string& name) {
    if (mReachedPageSink) mReachedPageSink(name);
    if (auto* a = AnalyticsHandler_Torvane::Instance()) a->SetReachedPage(name);
}

void PluginManager::SetReachedPage(AnalyticsPage page, int levelNo) {
    // The sink gets the page name alone; the level number goes only to the analytics handler.
    if (mReachedPageSink) mReachedPageSink(AnalyticsHandler_Torvane::PageName(page));
    if (auto* a = AnalyticsHandler_Torvane::Instance()) a->SetReachedPage(page, levelNo);
}

void PluginManager::SetReachedPage(const std::string& name, int levelNo) {
    if (mReachedPageSink) mReachedPageSink(name);
    if (auto* a = AnalyticsHandler_Torvane::Instance()) a->SetReachedPage(name, levelNo);
}

// The masking must come before the records are written out. It keeps the length, so a code of
// eight characters is logged as eight asterisks.
void PluginManager::CreateDefaultServerJSON() {
    CommonData common = DefaultServerData::Common();
    BaseData base = DefaultServerData::Base();
    // The promo code is the one thing of the template a player must not read in a log.
    if (base.Promo) base.Promo->PromoCode = std::string(base.Promo->PromoCode.size(), '*');
    Log::Info("%s", ServerDataJson::Write(common).c_str());
    Log::Info("%s", ServerDataJson::Write(base).c_str());
}

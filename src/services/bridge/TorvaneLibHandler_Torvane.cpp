/*
 * Passes the game's requests to a NativeBridge and turns the native answers back into actions. The
 * bridge is made on the first frame; until then the outgoing calls quietly do nothing. A dialog's
 * answer is only a word such as yes or no, so nativeDialogType remembers which dialog was opened
 * last and AlertCallback reads it to decide what the word means. The same field lets OnFocus
 * continue start-up after the update dialog has sent the player elsewhere. Back-key presses that
 * no page takes end in FExitRules, which picks the exit screen from the configuration.
 */
#include "services/bridge/TorvaneLibHandler_Torvane.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/DesktopNativeBridge.h"
#include "services/bridge/PluginManager.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"
#include "services/rewards/GameDataHandler.h"
#include "telemetry/LocalNotificationHandler_Torvane.h"

namespace {
// A missing PluginManager counts as offline.
bool Online() {
    const PluginManager* p = PluginManager::Instance();
    return p && p->isInternetAvailable;
}
}  // namespace

void TorvaneLibHandler_Torvane::OnCreate() {
    Singleton<TorvaneLibHandler_Torvane>::OnCreate();
    // The base class may have removed this object as a duplicate; stopping here keeps it from
    // installing the exit rules.
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    // The back-key stack reads the key; once no page has an action left, the top screen's exit flow is ours.
    BackButtonHandler::sExitRules = [] {
        // Looks the handler up at call time, so the hook holds no pointer that could outlive it.
        if (auto* t = TorvaneLibHandler_Torvane::Instance()) t->FExitRules();
    };
}

void TorvaneLibHandler_Torvane::OnDestroy() {
    // A duplicate removing itself leaves the live handler's exit flow in place.
    TorvaneLibHandler_Torvane* live = Instance();
    // Clears the hook both when this is the live handler and when no live one is left.
    if (!live || live == this) BackButtonHandler::sExitRules = nullptr;
}

void TorvaneLibHandler_Torvane::OnFirstFrame() {
    // Must come before the channel and cancel calls below, which need the bridge to have an
    // effect.
    nativeFunctionalities = sMakeBridge ? sMakeBridge() : std::make_unique<DesktopNativeBridge>();
    // The bridge may answer late, so the callback holds a Ref and checks it, and an answer after
    // the handler is gone is dropped.
    Ref<TorvaneLibHandler_Torvane> self(this);
    nativeFunctionalities->Initilize("PluginManager", [self](const std::string& method, const std::string& arg) {
        if (auto* h = self.Get()) h->OnNativeCallback(method, arg);
    });
    // The id must stay the same as the one SetLocalNotification passes, since notifications are
    // posted to the channel by that id.
    CreateNotificationChannel("channel name", "channel_description", "channel_id");
    if (auto* n = LocalNotificationHandler_Torvane::Instance()) n->CancelNotifications();
}

void TorvaneLibHandler_Torvane::OnBackKey() {
    if (BackButtonHandler::FPressBack()) return;
    FExitRules();
}

// The configured exit page is used only online and with configuration present. Type 2 opens
// PluginManager's exit page, 1 toggles the web view, 0 falls to the native dialog at the end, and
// other values do nothing. Offline, the native dialog is used whatever the type.
void TorvaneLibHandler_Torvane::FExitRules() {
    if (Online()) {
        if (const ServerDataHandler* s = ServerDataHandler::Instance()) {
            switch (s->BaseData.exitPageAdType) {
                case 2:
                    if (auto* p = PluginManager::Instance()) p->ExitPage();
                    return;
                case 1:
                    // A second press of the back key closes the web view that the first one
                    // opened.
                    if (isWebViewShown) HideWebView();
                    else ShowWebView();
                    return;
                case 0: break;
                default: return;
            }
        }
    }
    ShowAlertDialog(LanguageHandler::GetCurrentLanguageText("Do you want to exit?"),
                    LanguageHandler::GetCurrentLanguageText("Yes"), LanguageHandler::GetCurrentLanguageText("No"),
                    NativeDialogType::EXITPAGE);
}

void TorvaneLibHandler_Torvane::OnFocus(bool hasFocus) {
    // After a yes on the update dialog the type stays UPDATEPOPUP while the player is away, so
    // coming back lands here and start-up goes on. Resetting the type makes this happen once per
    // dialog.
    if (hasFocus && nativeDialogType == NativeDialogType::UPDATEPOPUP) {
        if (auto* p = PluginManager::Instance()) p->OnUpdateVersionCancel();
        nativeDialogType = NativeDialogType::NONE;
    }
}

void TorvaneLibHandler_Torvane::CreateNotificationChannel(const std::string& name, const std::string& description,
                                                          const std::string& id) {
    if (nativeFunctionalities) nativeFunctionalities->createNotificationChannel(name, description, id);
}

// Also false while there is no bridge, so false does not prove that the app is absent.
bool TorvaneLibHandler_Torvane::IsGameAlreadyInstalled(const std::string& packageName) {
    return nativeFunctionalities && nativeFunctionalities->isAppInstalled(packageName);
}

void TorvaneLibHandler_Torvane::ShowToast(const std::string& msg) {
    if (nativeFunctionalities) nativeFunctionalities->showMessage(msg);
}

void TorvaneLibHandler_Torvane::ShowLoading() {
    if (nativeFunctionalities) nativeFunctionalities->showLoading(LanguageHandler::GetCurrentLanguageText("Loading"),
                                                                  LanguageHandler::GetCurrentLanguageText("Wait"));
}

void TorvaneLibHandler_Torvane::DismissLoading() {
    if (nativeFunctionalities) nativeFunctionalities->dismissLoading();
}

void TorvaneLibHandler_Torvane::NativeSharing(NativeShare target) {
    if (!Online()) {
        ShowToast("Internet Not Available");
        return;
    }
    if (!nativeFunctionalities) return;
    // The general share sheet sends the store link of this game and needs no configuration, so it
    // is settled before the share texts are read.
    if (target == NativeShare::COMMON) {
        nativeFunctionalities->nativeIntentShare(std::string(AppIdentity::kStoreWebDetails) + AppIdentity::kPackageName);
        return;
    }
    const ServerDataHandler* s = ServerDataHandler::Instance();
    // A missing share section gives a default Share, so the calls below still run, with whatever
    // texts that default holds.
    const ::Share share = s && s->BaseData.Share ? *s->BaseData.Share : ::Share{};
    switch (target) {
        case NativeShare::FACEBOOK:
            nativeFunctionalities->nativeShare("com.facebook.katana", ServiceHosts::Expand(share.FacebookShare));
            break;
        case NativeShare::TWITTER:
            nativeFunctionalities->nativeShare("com.twitter.android", ServiceHosts::Expand(share.TwitterShare));
            break;
        case NativeShare::WHATSAPP:
            nativeFunctionalities->nativeShare("com.whatsapp", ServiceHosts::Expand(share.WhatsAppShare));
            break;
        case NativeShare::INSTAGRAM:
            nativeFunctionalities->nativeShare("com.instagram.android", ServiceHosts::Expand(share.FacebookShare));
            break;
        // Already handled above; listed so that the switch names this value too.
        case NativeShare::COMMON: break;
    }
}

void TorvaneLibHandler_Torvane::LoadWebView() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const PluginManager* p = PluginManager::Instance();
    if (!s || !s->CommonData.ExitPage || !nativeFunctionalities) return;
    // Landscape is also the fallback when PluginManager is missing.
    const std::string link = p && p->isPotraitGame ? s->CommonData.ExitPage->Portrait_Link : s->CommonData.ExitPage->Landscape_Link;
    // This overload hands over the address; ShowWebView later uses the one without arguments to
    // bring the view up.
    nativeFunctionalities->showWebView(ServiceHosts::Expand(link), "PluginManager");
}

void TorvaneLibHandler_Torvane::ShowWebView() {
    const std::string& scene = SceneManager::ActiveSceneName();
    // The view is held back in these two scenes and while offline; isWebViewShown then stays
    // false, so the next back key tries to show it again.
    if (scene == "SampleScene" || scene == "BaseScene" || !Online()) return;
    isWebViewShown = true;
    if (nativeFunctionalities) nativeFunctionalities->showWebView();
}

void TorvaneLibHandler_Torvane::HideWebView() {
    if (!Online()) return;
    isWebViewShown = false;
    if (nativeFunctionalities) nativeFunctionalities->hideWebView();
}

void TorvaneLibHandler_Torvane::ShowAlertDialog(const std::string& msg, const std::string& YesNameButton,
                                                const std::string& NoNameButton, NativeDialogType type) {
    // Stored before the native call, so that an answer arriving during the call already finds the
    // right type. There is one slot: a new dialog replaces the type of an earlier one still open.
    nativeDialogType = type;
    if (nativeFunctionalities)
        nativeFunctionalities->showAlertDialog(AppIdentity::kProductName, msg, YesNameButton, NoNameButton, false);
}

void TorvaneLibHandler_Torvane::ShowAlertPromoCode(const std::string& msg, const std::string& YesNameButton,
                                                   const std::string& NoNameButton, NativeDialogType type) {
    nativeDialogType = type;
    if (nativeFunctionalities)
        nativeFunctionalities->showAlertDialog(AppIdentity::kProductName, msg, YesNameButton, NoNameButton, true);
}

// The id is the handle for CancelNotification, so a caller must keep it to withdraw the reminder.
void TorvaneLibHandler_Torvane::SetLocalNotification(int32_t id, int64_t timeInMilliSeconds, const std::string& message) {
    if (nativeFunctionalities)
        nativeFunctionalities->SetNotification(id, timeInMilliSeconds, AppIdentity::kProductName, message,
                                               "ic_onesignal_large_icon_default", "ic_stat_onesignal_default",
                                               AppIdentity::kPackageName, "channel_id");
}

void TorvaneLibHandler_Torvane::CancelNotification(int32_t id) {
    if (nativeFunctionalities) nativeFunctionalities->CancelNotification(id);
}

void TorvaneLibHandler_Torvane::OpenUrl(const std::string& url) {
    if (nativeFunctionalities) nativeFunctionalities->openUrl(url);
}

// Routes by the method name the native side sends; an unknown name is ignored. A promo code goes
// out through the hook, tested first because it may not be connected yet.
void TorvaneLibHandler_Torvane::OnNativeCallback(const std::string& method, const std::string& argument) {
    if (method == "AlertCallback") AlertCallback(argument);
    else if (method == "PromoCallback") {
        if (PluginManager::mPromoCodeHook) PluginManager::mPromoCodeHook(argument);
    } else if (method == "WebViewCallback") WebViewCallback(argument);
    else if (method == "OnShareAppNotFound") OnShareAppNotFound(argument);
}

// Acts only on the exact word "yes"; anything else does nothing, except that the update dialog
// also handles "no".
void TorvaneLibHandler_Torvane::AlertCallback(const std::string& answer) {
    PluginManager* p = PluginManager::Instance();
    const bool yes = answer == "yes";
    switch (nativeDialogType) {
        case NativeDialogType::EXITPAGE:
            if (yes && p) p->QuitApp();
            break;
        case NativeDialogType::SHAREPOPUP:
            if (yes && p) p->NativeShare(NativeShare::COMMON);
            break;
        case NativeDialogType::RATEPOPUP:
            if (yes && p) {
                p->RateUS();
                // Set as soon as the rating is opened, whatever the player does there, and it
                // stops the level-driven ShowRatePopUp from asking again.
                if (auto* g = GameDataHandler::Instance(); g && g->GameData) g->GameData->isRated = true;
            }
            break;
        case NativeDialogType::UPDATEPOPUP:
            // The type is deliberately left at UPDATEPOPUP here: OnFocus needs it when the player
            // returns.
            if (yes) {
                if (p) p->RateUS();
            } else if (answer == "no") {
                // Reset before going on, so that focus returning as the dialog closes does not
                // call OnUpdateVersionCancel a second time.
                nativeDialogType = NativeDialogType::NONE;
                if (p) p->OnUpdateVersionCancel();
            }
            break;
        default: break;
    }
}

// Three words are commands; any other answer is taken as a package name, so "com.maker.a" opens
// that game's store page.
void TorvaneLibHandler_Torvane::WebViewCallback(const std::string& answer) {
    if (answer == "close") {
        if (auto* p = PluginManager::Instance()) p->QuitApp();
    } else if (answer == "no") {
        HideWebView();
    } else if (answer == "rateit") {
        if (auto* p = PluginManager::Instance()) p->RateUS();
    } else {
        OpenUrl(std::string(AppIdentity::kStoreDetails) + answer);
    }
}

void TorvaneLibHandler_Torvane::OnShareAppNotFound(const std::string& packageName) {
    // The names match those NativeSharing passes out; a package not listed leaves text null and
    // shows no toast.
    const char* text = nullptr;
    if (packageName == "com.facebook.katana") text = "Facebook App Not Installed";
    else if (packageName == "com.whatsapp") text = "WhatsApp  Not Installed";
    else if (packageName == "com.twitter.android") text = "Twitter App Not Installed";
    else if (packageName == "com.instagram.android") text = "Instagram App Not Installed";
    if (text) ShowToast(text);
}

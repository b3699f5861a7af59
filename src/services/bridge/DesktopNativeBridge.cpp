/*
 * Serves the game's native-platform calls with in-game pages, toasts and the browser. Addresses
 * pass through OpenChecked before mOpen gets them, and answers travel back through Send to the
 * receiver given to Initilize. The dialog and loading pages are built on first use and then
 * reused. showAlertDialog opens the dialog and AnswerDialog closes it; mDialogOpen links the two,
 * so one opening yields one answer.
 */
#include "services/bridge/DesktopNativeBridge.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/PopUpAnimation.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/net/NetPolicy.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/ServiceCanvas.h"
#include "services/config/ServerDataHandler.h"
#include "services/config/ServiceHosts.h"

namespace {

// openUrl appends the id to the store address without encoding it, so characters such as '&' or
// '#', which would start another part of the address, must be refused here. Empty ids and ids over
// 128 characters fail too.
bool ValidPackage(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    // std::isalnum is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
    return true;
}

}  // namespace

DesktopNativeBridge::DesktopNativeBridge()
    : mOpen([](const std::string& url) { Browser::Open(url); }), mReminders(ReminderScheduler::Desktop()) {}

DesktopNativeBridge::~DesktopNativeBridge() = default;

void DesktopNativeBridge::Initilize(const std::string&, Receiver receiver) { mReceiver = std::move(receiver); }

// Messages sent before Initilize has supplied a receiver are dropped.
void DesktopNativeBridge::Send(const std::string& method, const std::string& argument) {
    if (mReceiver) mReceiver(method, argument);
}

// Percent-encodes byte by byte, so a UTF-8 character of several bytes gives several groups: "é"
// (C3 A9) becomes "%C3%A9". A space is 0x20, whose high half 2 and low half 0 index the hex digits
// to give "%20".
std::string DesktopNativeBridge::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// With mustBeConfigured false only the NetPolicy::Check step is skipped; the address must still
// parse and use https. A refused address is logged and nothing is opened, and the caller is not
// told.
void DesktopNativeBridge::OpenChecked(const std::string& url, bool mustBeConfigured) {
    std::string why;
    if (mustBeConfigured ? !NetPolicy::Check(url, &why) : false) {
        Log::Error("not opened: %s", why.c_str());
        return;
    }
    const auto parts = NetPolicy::Parse(url);
    if (!parts || parts->mScheme != "https") {
        Log::Error("not opened: only https pages open in the browser: %s", NetPolicy::ForLog(url).c_str());
        return;
    }
    if (mOpen) mOpen(url);
}

void DesktopNativeBridge::showMessage(const std::string& message) {
    if (ToastController* t = ToastController::Instance()) t->FShowToast(message);
}

void DesktopNativeBridge::nativeShare(const std::string& sharePackage, const std::string& text) {
    // The share services' own public share pages; the text (a link of ours) goes only as a parameter.
    std::string page;
    if (sharePackage == "com.facebook.katana") page = "https://www.facebook.com/sharer/sharer.php?u=";
    else if (sharePackage == "com.twitter.android") page = "https://twitter.com/intent/tweet?text=";
    else if (sharePackage == "com.whatsapp") page = "https://wa.me/?text=";
    // A target without a web page here, or an empty text, gets the same answer as a missing app,
    // so the caller needs only one fallback path.
    if (page.empty() || text.empty()) {
        Send("OnShareAppNotFound", sharePackage);
        return;
    }
    // The host comes from the fixed list above, so no configured host is required. Encode keeps
    // the whole text inside one parameter, even when it contains '&' or '='.
    OpenChecked(page + Encode(text), false);
}

void DesktopNativeBridge::nativeIntentShare(const std::string& storeUrl) { OpenChecked(storeUrl, false); }

void DesktopNativeBridge::showWebView(const std::string& link, const std::string&) {
    // The link is remembered for later calls of showWebView() without arguments. An empty link
    // clears the memory, which makes that overload look up the configured exit page again.
    mWebViewLink = link;
    showWebView();
}

void DesktopNativeBridge::showWebView() {
    // The phone keeps a page loaded behind the web view; the desktop opens the exit page when asked to show it.
    if (mWebViewLink.empty()) {
        // The link found here stays in mWebViewLink, so later calls reuse it and do not read the
        // configuration again. Without a PluginManager the landscape link is taken.
        const ServerDataHandler* s = ServerDataHandler::Instance();
        const PluginManager* p = PluginManager::Instance();
        if (s && s->CommonData.ExitPage)
            mWebViewLink = ServiceHosts::Expand(p && p->isPotraitGame ? s->CommonData.ExitPage->Portrait_Link
                                                                      : s->CommonData.ExitPage->Landscape_Link);
    }
    if (mWebViewLink.empty()) return;
    OpenChecked(mWebViewLink, true);
}

void DesktopNativeBridge::openUrl(const std::string& url) {
    const std::string store = AppIdentity::kStoreDetails;
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test.
    if (url.rfind(store, 0) == 0) {
        const std::string id = url.substr(store.size());
        if (!ValidPackage(id)) {
            Log::Error("not opened: not a package id");
            return;
        }
        OpenChecked(AppIdentity::kStoreWebDetails + id, false);
        return;
    }
    const std::string search = "market://search?q=";
    if (url.rfind(search, 0) == 0) {
        OpenChecked(AppIdentity::kStoreWebSearch + Encode(url.substr(search.size())), false);
        return;
    }
    OpenChecked(url, true);
}

void DesktopNativeBridge::SetNotification(int32_t id, int64_t delayMs, const std::string& title,
                                          const std::string& message, const std::string&, const std::string&,
                                          const std::string&, const std::string&) {
    if (mReminders) mReminders->Schedule(id, delayMs, title, message);
}

void DesktopNativeBridge::CancelNotification(int32_t id) {
    if (mReminders) mReminders->Cancel(id);
}

// --- pages --------------------------------------------------------------------------------------

void DesktopNativeBridge::BuildDialog() {
    using namespace PageBuilder;
    // The labels start empty because showAlertDialog fills them at each opening. The page is left
    // inactive until then.
    SceneObject* canvas = ServiceCanvas::Get();
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "NativeDialog", true, &pop);
    Image* card = Panel(pop, "Card", {0, 20}, {1000, 600}, Theme::kCream, Theme::kCreamDark, 48);
    SceneObject* c = card->Object();
    Panel(c, "Ribbon", {0, 250}, {720, 120}, Theme::kOrange, Theme::kOrangeDark, 56, true, true);
    mDialogTitle = Label(c, "Title", "", {0, 254}, 64, Color::White(), Theme::kBrownDark, 6);
    mDialogTitle->mSize = {680, 110};
    mDialogTitle->mBestFit = true;
    mDialogMessage = Label(c, "Message", "", {0, 70}, 54, Theme::kBrown, Theme::kCream, 0);
    mDialogMessage->mSize = {860, 200};
    mDialogMessage->mWrap = true;
    SceneObject* row = Node(c, "FieldRow", {0, -40});
    Panel(row, "FieldBack", {0, 0}, {640, 96}, Color::White(), {240, 232, 220, 255}, 24, false);
    mField = row->AddComponent<InputField>();
    mField->mSize = {600, 90};
    mField->mFontSize = 44;
    mField->mCharacterLimit = 16;
    InputField* field = mField;
    ActionObserver::Attach(row, [field] { field->mPlaceholder = LanguageHandler::GetCurrentLanguageText("Promo code"); });
    mFieldRow = row;
    Button* yes = ButtonBox(c, "Yes", "", {-220, -200}, {360, 124}, Theme::kGreen, Theme::kGreenDark,
                            [this] { AnswerDialog(true); });
    mYesLabel = Label(yes->Object(), "Caption", "", {0, 4}, 52, Color::White(), Theme::kInk, 5);
    Button* no = ButtonBox(c, "No", "", {220, -200}, {360, 124}, Theme::kRed, Theme::kRedDark,
                           [this] { AnswerDialog(false); });
    mNoLabel = Label(no->Object(), "Caption", "", {0, 4}, 52, Color::White(), Theme::kInk, 5);
    ServiceCanvas::Raise(page);
    page->SetActive(false);
    mDialog = page;
}

void DesktopNativeBridge::showAlertDialog(const std::string& title, const std::string& message,
                                          const std::string& yes, const std::string& no, bool withTextField) {
    // The label and field pointers are raw and are set together with mDialog. Use them only after
    // mDialog.Get() has returned a page; if the page is gone, it is built anew and they are
    // replaced.
    if (!mDialog.Get()) BuildDialog();
    SceneObject* page = mDialog.Get();
    if (!page) return;
    mDialogTitle->mText = title;
    mDialogMessage->mText = message;
    mYesLabel->mText = yes;
    mNoLabel->mText = no;
    mDialogHasField = withTextField;
    if (SceneObject* row = mFieldRow.Get()) row->SetActive(withTextField);
    // The message moves up to 110 to leave room for the field row at -40; without the row it sits
    // nearer the middle, at 60.
    mDialogMessage->Object()->SetLocalPosition({0, withTextField ? 110.0f : 60.0f});
    if (withTextField) mField->SetText("", false);
    // A dialog that is already open takes the new texts but must not register the back handler a
    // second time, since AnswerDialog unregisters once.
    if (!mDialogOpen) {
        // Back on an open dialog answers "no", as the phone's back button does on its dialogs.
        BackButtonHandler::FRegister([this] { AnswerDialog(false); }, this);
        mDialogOpen = true;
    }
    page->SetActive(true);
    if (auto* anim = page->GetComponent<PopUpAnimation>()) anim->ShowAnimation();
}

// Both buttons and the back key end here. A second press while the closing animation runs finds
// mDialogOpen false and is ignored, so the receiver gets no second answer.
void DesktopNativeBridge::AnswerDialog(bool yes) {
    SceneObject* page = mDialog.Get();
    if (!page || !mDialogOpen) return;
    AudioManager::PlayButtonClick();
    // The state is cleared before Send, so a receiver that opens another dialog from its callback
    // finds this one closed and gets a fresh back handler.
    mDialogOpen = false;
    BackButtonHandler::FUnregister(this);
    if (mField) mField->Unfocus();
    if (auto* anim = page->GetComponent<PopUpAnimation>()) anim->CloseAnimation();
    else page->SetActive(false);
    // Only "yes" on a dialog with a field sends the typed text. "No" on that dialog goes out as an
    // ordinary AlertCallback with "no".
    if (mDialogHasField && yes) Send("PromoCallback", mField ? mField->TextValue() : "");
    else Send("AlertCallback", yes ? "yes" : "no");
}

void DesktopNativeBridge::showLoading(const std::string& title, const std::string& message) {
    using namespace PageBuilder;
    if (!mLoading.Get()) {
        SceneObject* canvas = ServiceCanvas::Get();
        SceneObject* pop = nullptr;
        SceneObject* page = PageRoot(canvas, "NativeLoading", true, &pop);
        Panel(pop, "Card", {0, 0}, {620, 300}, Theme::kCream, Theme::kCreamDark, 40);
        Image* spinner = Emoji(pop, "Spinner", "🍳", {-190, 0}, 130);
        // One full turn takes 1.2 seconds, and -1 repeats it without end, so the tween is created
        // once with the page and not at each showLoading.
        Tween::Rotate(spinner->Object(), -360.0f, 1.2f).Loops(-1).Realtime();
        mLoadingTitle = Label(pop, "Title", "", {70, 40}, 60, Theme::kOrange, Theme::kBrownDark, 5);
        mLoadingMessage = Label(pop, "Message", "", {70, -40}, 44, Theme::kBrown, Theme::kCream, 0);
        ServiceCanvas::Raise(page);
        mLoading = page;
    }
    mLoadingTitle->mText = title;
    mLoadingMessage->mText = message;
    mLoading.Get()->SetActive(true);
}

void DesktopNativeBridge::dismissLoading() {
    // The page is only hidden, so the next showLoading reuses it with new texts.
    if (SceneObject* page = mLoading.Get()) page->SetActive(false);
}

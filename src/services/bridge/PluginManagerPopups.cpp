// The rate, share, promo-code and update popups of PluginManager.
#include <algorithm>
#include <cctype>

#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "services/bridge/AppIdentity.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/rewards/GameDataHandler.h"

namespace {

// An empty list contains no level, so a popup configured without levels is not offered at the end
// of a level.
bool Contains(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Works on its own copy, byte by byte. The cast to unsigned char is needed because std::tolower is
// undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Gives a pointer into the record held by GameDataHandler, so the caller does not own it, and
// writes through it change the shared flags. Null means that either the handler or its record is
// absent.
GameData* Flags() {
    GameDataHandler* g = GameDataHandler::Instance();
    return g && g->GameData ? &*g->GameData : nullptr;
}

}  // namespace

void PluginManager::MoreGames() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!s || !lib || s->CommonData.MoreGames.empty()) return;
    const std::string& target = s->CommonData.MoreGames;
    if (target.find('.') != std::string::npos) lib->OpenUrl(std::string(AppIdentity::kStoreDetails) + target);
    else lib->OpenUrl("market://search?q=pub:" + target);
}

void PluginManager::ShowRatePopUp() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!s || !lib) return;
    lib->ShowAlertDialog("Please Rate this game", "Rate US", "Cancel", NativeDialogType::RATEPOPUP);
}

// With levelNumbers {5, 10}, level 5 can open the dialog and level 6 cannot. Missing flags count
// as not rated, so the dialog is still offered then.
void PluginManager::ShowRatePopUp(int levelNumber) {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s || !s->BaseData.RatePopUp || !s->BaseData.RatePopUp->isEnabled) return;
    if (!Contains(s->BaseData.RatePopUp->levelNumbers, levelNumber)) return;
    const GameData* flags = Flags();
    if (flags && flags->isRated) return;
    ShowRatePopUp();
}

// Without a configured share record the dialog still opens, with an empty message. The level-based
// overload returns before reaching this case.
void PluginManager::ShowSharePopUp() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    if (!lib) return;
    const std::string message = s && s->BaseData.SharePopUp ? s->BaseData.SharePopUp->message : "";
    lib->ShowAlertDialog(message, "Share", "Cancel", NativeDialogType::SHAREPOPUP);
}

void PluginManager::ShowSharePopUp(int levelNumber) {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    if (!s || !s->BaseData.SharePopUp || !Contains(s->BaseData.SharePopUp->levelNumbers, levelNumber)) return;
    ShowSharePopUp();
}

void PluginManager::ShowPromoPage(const std::string& msg, const std::string& yesButtonName,
                                  const std::string& noButtonName) {
    if (auto* lib = TorvaneLibHandler_Torvane::Instance())
        lib->ShowAlertPromoCode(msg, yesButtonName, noButtonName, NativeDialogType::PROMOPAGE);
}

// The checks run in a fixed order: connectivity, code match, available flags, then earlier use. A
// wrong code is therefore reported as invalid even after the right one has been used.
void PluginManager::OnPromoCodeEntered(const std::string& typed) {
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    auto toast = [lib](const std::string& text) {
        if (lib) lib->ShowToast(text);
    };
    if (!isInternetAvailable) {
        toast(LanguageHandler::GetCurrentLanguageText("Internet Not Available"));
        return;
    }
    const ServerDataHandler* s = ServerDataHandler::Instance();
    // No configured code accepts nothing: an empty entry must not match an empty setting.
    const std::string code = s && s->BaseData.Promo ? s->BaseData.Promo->PromoCode : "";
    // Both sides are lowered, so "Gift5" matches a configured "GIFT5". Spaces are not trimmed:
    // "GIFT5 " is rejected.
    if (code.empty() || Lower(typed) != Lower(code)) {
        toast("Invalid PromoCode");
        return;
    }
    GameData* flags = Flags();
    if (!flags) return;  // the answer could not be remembered, so it is not given
    if (flags->isPromoCodeApplied) {
        toast("Promo Code is valid for one time..!");
        return;
    }
    // Dereferencing s and Promo relies on the check above: a non-empty code can only have come
    // from an existing Promo record.
    OnPromoCodeSuccess(s->BaseData.Promo->PromoCoins);
    // Set before CheckInItSave is called, so that the record already carries the flag at that
    // point. It is also what turns away a second entry in the same run.
    flags->isPromoCodeApplied = true;
    if (GameDataHandler* g = GameDataHandler::Instance()) g->CheckInItSave();
    toast("Promo Code Applied Successfully..!");
}

void PluginManager::OnPromoCodeSuccess(int coins) {
    // The configuration names the coins a code is worth; a success toast that pays nothing would be a lie.
    if (coins > 0) Modules::FAddCoins(coins);
    ShowToast(LanguageHandler::GetCurrentLanguageText("Promo Code Applied Successfully"));
}

void PluginManager::CheckGameUpdatedVersion() {
    const ServerDataHandler* s = ServerDataHandler::Instance();
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    // The prompt needs every one of these conditions. Being offline or having no configured
    // version falls through to LoadNextScene, so start-up does not depend on the configuration.
    if (isInternetAvailable && s && lib && s->BaseData.version && s->BaseData.version->armv7 != AppIdentity::kVersion) {
        lib->ShowAlertDialog("Please Update The Game To Latest Version!!!", "Update", "Cancel",
                             NativeDialogType::UPDATEPOPUP);
        // With the update dialog up, the next scene is not loaded from here.
        return;
    }
    LoadNextScene();
}

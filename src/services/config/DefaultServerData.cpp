/*
 * Builds both service records in memory with sample values. Common and Base each start from an
 * empty record and fill it, so what they leave out keeps its default: GifAd, version and ExitGame
 * stay empty. Links keep their "{web}" and "{files}" tokens, which ServiceHosts::Expand resolves.
 */
#include "services/config/DefaultServerData.h"

namespace {
// Order matters: Common takes entry 0 as the menu ad's package and entry 1 as MoreGames, and uses
// the whole list twice.
const std::vector<std::string> kOtherGames = {"com.sizzlestreet.noodlelane", "com.sizzlestreet.pastrypier",
                                              "com.sizzlestreet.tacotruck"};
}

namespace DefaultServerData {

CommonData Common() {
    CommonData c;
    MenuAd menu;
    menu.excludeMenuAds = kOtherGames;
    menu.TorvaneAd = Torvane{"{files}/menuad/landscape.jpg", "{files}/menuad/landscape.jpg", kOtherGames[0]};
    c.MenuAd = menu;
    c.ExitPage = ExitPage{"{web}/exit.html", "{web}/exit.html"};
    c.MoreGames = kOtherGames[1];
    MiniMoreGames mini;
    mini.isEnabled = false;
    mini.version = 0;
    mini.folderLocation = "{files}/allicons/";
    mini.miniGamesPkg = kOtherGames;
    c.MiniMoreGames = mini;
    return c;
}

BaseData Base() {
    BaseData b;
    b.MenuAds = {ADS::ADMOB, ADS::TORVANE};
    b.VideoAds = b.RewardVideoAds = b.InterstitialAds = {ADS::VUNGLE, ADS::ENGINEADS, ADS::ADMOB};
    b.Promo = Promo{true, 100, "SIZZL123"};
    RatePopUp rate;
    rate.isEnabled = false;
    rate.levelNumbers = {3, 7, 10};
    rate.Coins = 100;
    rate.message = "Love Sizzle Street &#10;  Please Rate us!";
    b.RatePopUp = rate;
    b.SharePopUp = SharePopUp{{5, 8, 9}, "Love Sizzle Street &#10;  Please Share!", 100};
    b.Share = Share{"{web}/share/facebook", "{web}/share/whatsapp", "{web}/share/twitter"};
    b.AdsDelay = AdsDelay{30, 1, 1};
    return b;
}

}  // namespace DefaultServerData

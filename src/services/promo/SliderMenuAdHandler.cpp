/*
 * Shows a menu icon for a randomly chosen promoted game and, when it is tapped, a slider with a
 * page for each game. The games come from the set recorded in the saved flags, less the installed
 * ones, and are kept in pkgs. A game's position in the recorded set, not its place in pkgs, names
 * its banner and icon files. Pictures arrive through callbacks, so each callback checks that its
 * target still exists and still wants the picture. Closing the slider chooses a new icon.
 */
#include "services/promo/SliderMenuAdHandler.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/level/PopupArt.h"
#include "game/ui/widgets/PageBuilder.h"
#include "services/bridge/PluginManager.h"
#include "services/bridge/TorvaneLibHandler_Torvane.h"
#include "services/config/ServerDataHandler.h"
#include "services/promo/PromoFiles.h"
#include "services/promo/PromoPictures.h"
#include "services/promo/SliderView_Torvane.h"
#include "services/rewards/GameDataHandler.h"

namespace {
// Points into the handler's own data, or is null when nothing is loaded. Callers ask again each
// time instead of keeping the pointer.
const GameData* Flags() {
    const GameDataHandler* g = GameDataHandler::Instance();
    return g && g->GameData ? &*g->GameData : nullptr;
}
// The first position of the package in the recorded set, or -1 when it is not there. With a set of
// A, B, C the package C gives 2, and its files are the banner and icon numbered 2.
int SetPosition(const std::string& package) {
    const GameData* f = Flags();
    if (!f || !f->miniMoregames) return -1;
    const auto& set = *f->miniMoregames;
    const auto it = std::find(set.begin(), set.end(), package);
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}
}  // namespace

bool SliderMenuAdHandler::SetAvailable() {
    const GameData* f = Flags();
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const PluginManager* p = PluginManager::Instance();
    if (!f) return false;
    const bool online = p && p->isInternetAvailable;
    // Online with an enabled set, the recorded version must equal the configured one: with 3
    // recorded and 4 configured the answer is false until version 4 has been downloaded and
    // recorded. In the other cases a recorded set that is not empty is enough, which keeps the
    // promotion available offline.
    if (online && s && s->CommonData.MiniMoreGames && s->CommonData.MiniMoreGames->isEnabled)
        return f->miniMoregames && f->miniMoregamesVersion == s->CommonData.MiniMoreGames->version;
    return f->miniMoregames && !f->miniMoregames->empty();
}

std::vector<std::string> SliderMenuAdHandler::PromotedGames() {
    std::vector<std::string> out;
    const GameData* f = Flags();
    if (!f || !f->miniMoregames) return out;
    TorvaneLibHandler_Torvane* lib = TorvaneLibHandler_Torvane::Instance();
    for (const std::string& pkg : *f->miniMoregames) {
        if (std::find(out.begin(), out.end(), pkg) != out.end()) continue;
        // Without the library handler nothing can be ruled out as installed, so the game stays in
        // the list.
        if (lib && lib->IsGameAlreadyInstalled(pkg)) continue;
        out.push_back(pkg);
    }
    return out;
}

SliderMenuAdHandler* SliderMenuAdHandler::Build(SceneObject* parent) {
    using namespace PageBuilder;
    SceneObject* root = Node(parent, "MoreGames");
    auto* self = root->AddComponent<SliderMenuAdHandler>();
    // The icon: a round frame with the game's icon, top left of the menu.
    Image* frame = Circle(root, "IconFrame", {-820, 370}, 170, Theme::kYellow, Theme::kYellowDark, true, true);
    self->SliderMenuAdIcon = Panel(frame->Object(), "Icon", {0, 0}, {128, 128}, Color::White(), Color::White(), 28, false);
    auto* tap = frame->Object()->AddComponent<Button>();
    tap->mSize = {170, 170};
    tap->mOnClick.Subscribe([self] { self->OnIconClick(); });
    frame->Object()->SetActive(false);
    // The slider.
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(parent, "MoreGamesSlider", true, &pop);
    Panel(pop, "Frame", {0, 0}, {1320, 900}, Theme::kCream, Theme::kCreamDark, 52);
    Panel(pop, "Ribbon", {0, 430}, {760, 120}, Theme::kOrange, Theme::kOrangeDark, 56, true, true);
    Label(pop, "Title", TextKey{"More Games"}, {0, 434}, 62, Color::White(), Theme::kBrownDark, 6);
    Image* window = Panel(pop, "Window", {0, 40}, {SliderView_Torvane::kPageWidth, 600}, Theme::kCream, Theme::kCream, 30, false);
    // The mask clips the strip to the window, which is exactly one page wide, so neighbouring
    // pages stay out of sight. Its own graphic is not drawn.
    window->Object()->AddComponent<Mask>()->mShowGraphic = false;
    auto* view = window->Object()->AddComponent<SliderView_Torvane>();
    view->Content = Node(window->Object(), "Content");
    SceneObject* dots = Node(pop, "Dots", {0, -300});
    const ServerDataHandler* s = ServerDataHandler::Instance();
    const int setSize = s && s->CommonData.MiniMoreGames ? static_cast<int>(s->CommonData.MiniMoreGames->miniGamesPkg.size()) : 0;
    for (int i = 0; i < std::min(setSize, 12); ++i) {
        // Dots are 56 apart and centred on the set: five games give x from -112 to 112. There is
        // one per set position, installed games included; FillPages later hides those without a
        // page.
        Image* dot = Circle(dots, "Dot", {(i - (setSize - 1) / 2.0f) * 56, 0}, 34, Color::White(), Color::White(), false, false);
        view->Dots.push_back(dot);
    }
    ButtonBox(pop, "Left", "<", {-560, 40}, {110, 150}, Theme::kBlue, Theme::kBlueDark, [view] { view->Arrow("Left"); }, 70);
    ButtonBox(pop, "Right", ">", {560, 40}, {110, 150}, Theme::kBlue, Theme::kBlueDark, [view] { view->Arrow("Right"); }, 70);
    ButtonBox(pop, "Download", TextKey{"Play Now"}, {0, -380}, {420, 120}, Theme::kGreen,
              Theme::kGreenDark, [view] { view->DownloadNow(); });
    PopupArt::CloseButton(pop, {640, 420}, [self] { self->OnSliderAdClose(); });
    page->SetActive(false);
    self->SliderMenuAd = page;
    return self;
}

// Rebuilds the pages from pkgs. Each entry pairs the set position with the package, and a package
// no longer in the recorded set is dropped. The pages are made without pictures first, so the
// slider can open before the banners are decoded.
void SliderMenuAdHandler::FillSlider() {
    auto* view = SliderMenuAd ? SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true) : nullptr;
    if (!view) return;
    std::vector<std::pair<int, std::string>> pages;
    for (const std::string& pkg : pkgs) {
        const int at = SetPosition(pkg);
        if (at >= 0) pages.emplace_back(at, pkg);
    }
    const GameData* f = Flags();
    view->FillPages(pages, {}, f && f->miniMoregames ? static_cast<int>(f->miniMoregames->size()) : 0);
    // Each banner comes from the decode worker (at once when already decoded); its page keeps the
    // plain frame until then.
    Ref<SliderView_Torvane> target(view);
    for (size_t i = 0; i < pages.size(); ++i) {
        // The page index and the file number differ once a game is left out. With A, B, C recorded
        // and A installed, page 0 is B but loads banner 1. The package goes along so that
        // SetBanner can refuse a picture whose page has since been refilled for another game.
        PromoPictures::Load(PromoFiles::PathOf(PromoFiles::Banner(pages[i].first)),
                            [target, i, pkg = pages[i].second](std::shared_ptr<const PixelBuffer> picture, const std::string&) {
                                if (auto* v = target.Get()) v->SetBanner(i, pkg, std::move(picture));
                            });
    }
}

void SliderMenuAdHandler::ShowMenuAdIcon() {
    if (!SetAvailable()) return;
    // Adds to pkgs instead of replacing it, so games already listed keep their index and are not
    // repeated.
    for (const std::string& pkg : PromotedGames())
        if (std::find(pkgs.begin(), pkgs.end(), pkg) == pkgs.end()) pkgs.push_back(pkg);
    ShowRandomIcon();
}

void SliderMenuAdHandler::ShowRandomIcon() {
    if (pkgs.empty() || !SliderMenuAdIcon) return;
    // The index serves twice: it selects the icon here, and OnIconClick uses it as the page to
    // open.
    iconIndex = Random::Range(0, static_cast<int>(pkgs.size()));
    // Each choice takes a new number and the callback carries its own copy. If choice 4 is made
    // while the picture of choice 3 is still loading, the late picture finds 4 and is dropped.
    const int request = ++mIconRequest;
    // The banners are decoded ahead, so the slider opens with its pictures.
    for (const std::string& pkg : pkgs)
        if (const int at = SetPosition(pkg); at >= 0) PromoPictures::Get(PromoFiles::PathOf(PromoFiles::Banner(at)));
    Ref<SliderMenuAdHandler> self(this);
    PromoPictures::Load(PromoFiles::PathOf(PromoFiles::Icon(SetPosition(pkgs[static_cast<size_t>(iconIndex)]))),
                        [self, request](std::shared_ptr<const PixelBuffer> picture, const std::string&) {
                            SliderMenuAdHandler* h = self.Get();
                            // A missing or broken icon shows no icon rather than an empty frame; an
                            // icon chosen again meanwhile wins.
                            if (!h || !picture || h->mIconRequest != request || !h->SliderMenuAdIcon) return;
                            // The picture is set before the icon and its frame are switched on, so
                            // the frame does not appear without it.
                            h->SliderMenuAdIcon->mSprite = Sprite::Picture(picture);
                            h->SliderMenuAdIcon->Object()->SetActive(true);
                            h->SliderMenuAdIcon->Object()->Parent()->SetActive(true);
                        });
}

// Opens the slider if the set may be shown and at least one game is left to promote. The pages are
// filled before the page is switched on.
void SliderMenuAdHandler::ShowMenuAdSlider() {
    if (!SetAvailable() || !SliderMenuAd) return;
    if (pkgs.empty()) pkgs = PromotedGames();
    if (pkgs.empty()) return;
    FillSlider();
    SliderMenuAd->SetActive(true);
}

void SliderMenuAdHandler::OnIconClick() {
    AudioManager::PlayButtonClick();
    ShowMenuAdSlider();
    // Must come after ShowMenuAdSlider, because FillPages wraps whatever ShowingItem held before.
    // Set here, it makes the strip move to the game whose icon was tapped.
    if (auto* view = SliderMenuAd ? SliderMenuAd->GetComponentInChildren<SliderView_Torvane>(true) : nullptr)
        view->ShowingItem = iconIndex;
}

void SliderMenuAdHandler::OnSliderAdClose() {
    AudioManager::PlayButtonClick();
    if (SliderMenuAd) SliderMenuAd->SetActive(false);
    ShowRandomIcon();
}

void SliderMenuAdHandler::ShowMoreGamesSideOff() {
    // Raising the number first outdates a picture still on its way, which would otherwise switch
    // the icon back on after it was hidden here.
    ++mIconRequest;
    if (!SliderMenuAdIcon) return;
    SliderMenuAdIcon->Object()->SetActive(false);
    SliderMenuAdIcon->Object()->Parent()->SetActive(false);
}

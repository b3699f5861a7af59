/*
 * Reads the level map at registration and builds the menu scene from it: the title, the scrolling
 * map with its HUD, and the pages that open over them. RegisterMenuScene stores the layout and the
 * content folder, and Build reads them back when the scene loads. Build fills a page list indexed
 * by PagesMenu, while the helpers also hand widgets straight to the UIManagerMenu on the same
 * canvas. Only when pages and widgets are in place does the manager take the list and start the
 * scene.
 */
#include "scenes/MenuScene.h"

#include <cmath>

#include "engine/Body1D.h"
#include "engine/ui/CachedLayer.h"
#include "engine/SceneManager.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/level/stations/BezierFollow.h"
#include "game/level/stations/ItemPowerCollect.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/LoadingPage.h"
#include "game/ui/framework/PageBackHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "game/ui/level/PowerUpArt.h"
#include "game/ui/menu/ButtonUpgradeController.h"
#include "game/ui/menu/ItemLevelController.h"
#include "game/ui/menu/ItemLockerController.h"
#include "game/ui/menu/LevelSelectionController.h"
#include "game/ui/menu/MapPages.h"
#include "game/ui/menu/MapTouchSurface.h"
#include "game/ui/menu/MenuArt.h"
#include "game/ui/menu/PageEnergy.h"
#include "game/ui/menu/PageLevelTargetMenu.h"
#include "game/ui/menu/PageStorePowerUps.h"
#include "game/ui/meta/MenuEntryButtons.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPages.h"
#include "game/ui/meta/SaveNotice.h"
#include "services/promo/GifAdShowingHandler.h"
#include "services/promo/SliderMenuAdHandler.h"
#include "game/ui/menu/PageUpgrade.h"
#include "game/ui/widgets/DialogBoxController.h"
#include "game/ui/widgets/PageBuilder.h"
#include "game/ui/widgets/UpdateData.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/art/MapArt.h"
#include "social/PageFriendsController.h"

using namespace PageBuilder;

namespace {

MapLayout& Store() {
    static MapLayout layout;
    return layout;
}
std::string& ContentDir() {
    static std::string dir;
    return dir;
}

// Keeps the ticket count of the HUD current (tickets have no value label of their own).
class TicketCounter : public Component {
public:
    // Set by the code that adds the component; until then OnFrame skips its work.
    Text* mText = nullptr;
    void OnFrame(float) override {
        if (mText) mText->mText = std::to_string(Modules::FTotalTickets());
    }
};

// A counter pill of the HUD: icon, value, an optional plus.
Image* Pill(SceneObject* parent, const char* name, Vec2 pos, const char* glyph, Text** valueOut) {
    // valueOut must not be null, as it is written without a check. The text reads 0 until a
    // component added by the caller sets it.
    Image* pill = Panel(parent, name, pos, {300, 84}, {92, 52, 30, 235}, {66, 36, 20, 235}, 42, true);
    Image* icon = Circle(pill->Object(), "IconBack", {-118, 0}, 96, Theme::kCream, Theme::kCreamDark, true);
    Emoji(icon->Object(), "Icon", glyph, {0, 0}, 66);
    *valueOut = Label(pill->Object(), "Value", "0", {30, 2}, 44, Color::White(), Theme::kInk, 4);
    (*valueOut)->mSize = {200, 70};
    (*valueOut)->mBestFit = true;
    return pill;
}

// For counters that need nothing but a number: UpdateData gets the type and the label to write to.
// The pill itself is not returned, so a counter that is also a button or holds more parts, like
// the energy one, calls Pill directly.
Text* ValueLabel(SceneObject* parent, const char* name, Vec2 pos, const char* glyph, TextType type) {
    Text* value = nullptr;
    Image* pill = Pill(parent, name, pos, glyph, &value);
    auto* u = pill->Object()->AddComponent<UpdateData>(type);
    u->mText = value;
    return value;
}

// ---------------------------------------------------------------- title page

SceneObject* BuildTitle(SceneObject* canvas, UIManagerMenu* ui) {
    SceneObject* page = Node(canvas, "Menu");
    const MapLayout& map = Store();
    SceneObject* backdrop = Node(page, "Backdrop");
    if (!map.mEnvironments.empty()) MapArt::Environment(backdrop, map.mEnvironments[0], true);
    // The logo stands where the shop would; the street in front is what the title shows.
    if (SceneObject* shop = backdrop->Find("Backdrop/Landmark")) shop->SetActive(false);
    // A street of customers and food passing by, so the title feels alive.
    const char* people[] = {"🧑", "👩", "👨‍🦱", "👧", "🧔", "👵"};
    for (int i = 0; i < 6; ++i) {
        // Starting points run from -1100 to 800 in steps of 380, with every second walker 60
        // lower, so the row reads as a loose crowd and not a line.
        SceneObject* walker = Node(page, "Walker", {-1100.0f + 380.0f * float(i), -300.0f - 60.0f * float(i % 2)});
        Emoji(walker, "Figure", people[i], {0, 0}, 150);
        Emoji(walker, "Wish", i % 2 ? "🍔" : "🌭", {60, 90}, 60);
        const float dur = 14.0f + 2.0f * float(i % 3);
        // Each walker covers 2300 units to the right of its own start, then the loop begins again
        // from there. The 14, 16 or 18 seconds give neighbours different speeds, so the gaps
        // between them keep changing.
        Tween::LocalMove(walker, {walker->LocalPosition().x + 2300, walker->LocalPosition().y}, dur).Loops(-1).Ease(Ease::Linear);
        Tween::Scale(walker, Vec2{1.0f, 1.05f}, 0.35f).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
    }
    const char* foods[] = {"🍔", "🍟", "🌭", "🥤", "🧁", "🍦", "🍖", "🦐"};
    for (int i = 0; i < 8; ++i) {
        // Spreads the eight foods over an ellipse around (0, 250), an eighth of a turn apart: i =
        // 0 lands at (690, 250) and i = 2 at about (0, 440).
        const float a = float(i) / 8.0f * 6.2831853f;
        SceneObject* f = Node(page, "Food", {std::cos(a) * 690, 250 + std::sin(a) * 190});
        Emoji(f, "Glyph", foods[i], {0, 0}, 110);
        // Each food takes 0.13 seconds longer per swing than the one before it, so they drift out
        // of step instead of bobbing as one.
        Tween::LocalMove(f, f->LocalPosition() + Vec2{0, 26}, 1.1f + 0.13f * float(i)).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
        f->SetLocalRotation(-12.0f + 6.0f * float(i % 5));
    }
    // The logo: two words on a warm ribbon with a sizzle of steam.
    SceneObject* logo = Node(page, "Logo", {0, 250});
    Panel(logo, "Ribbon", {0, -20}, {1080, 330}, Theme::kOrange, Theme::kOrangeDark, 120, true, true);
    Panel(logo, "Inner", {0, -20}, {1030, 280}, {255, 196, 80, 255}, Theme::kOrange, 100, false, true);
    Label(logo, "Sizzle", "Sizzle", {-20, 40}, 170, Theme::kCream, Theme::kBrownDark, 14);
    Label(logo, "Street", "Street", {120, -96}, 120, Theme::kYellow, Theme::kBrownDark, 12);
    Emoji(logo, "Pan", "🍳", {-420, -90}, 150);
    Emoji(logo, "Steam", "♨️", {420, 80}, 110);
    Tween::Scale(logo, Vec2{1.03f, 1.03f}, 1.4f).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
    Button* play = ButtonBox(page, "Play", TextKey{"PLAY"}, {0, -150}, {460, 160}, Theme::kGreen, Theme::kGreenDark,
                             [ui] { ui->FButtonsMenu(int(UIManagerMenu::ButtonsMenu::Play)); }, 84);
    Tween::Scale(play->Object(), Vec2{1.06f, 1.06f}, 0.7f).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
    MenuEntryButtons::Title(page, ui);
    return page;
}

// ---------------------------------------------------------------- level map

SceneObject* BuildLevelSelection(SceneObject* canvas, UIManagerMenu* ui) {
    // What scrolls hangs under Strip, which carries the Body1D; the touch surface, the highlighter
    // and the HUD are children of the page and stay put. The controller collects the nodes,
    // environments and pick-ups as they are made.
    const MapLayout& map = Store();
    SceneObject* page = Node(canvas, "LevelSelection");
    SceneObject* mapRoot = Node(page, "Map");
    SceneObject* strip = Node(mapRoot, "Strip");
    auto* body = strip->AddComponent<Body1D>();
    body->mMass = 0.3f;
    body->mDrag = 3.0f;
    auto* ctl = mapRoot->AddComponent<LevelSelectionController>();
    ctl->mParent = strip;
    ctl->mLength = map.mLength;
    // Sized up front because nodes are stored by index below. The map's node total must not exceed
    // mTotalLevels; a level without a node stays null.
    ctl->mLevels.resize(Modules::mTotalLevels, nullptr);
    // Counts the levels of the environments already built, turning a local node index into a
    // 0-based level. After a first environment of 15 nodes, node 0 of the next one gets index 15
    // and the name Level16.
    int first = 0;
    for (size_t r = 0; r < map.mEnvironments.size(); ++r) {
        const MapEnvironment& e = map.mEnvironments[r];
        // The layout gives world units and kUnit scales them to the canvas; environment r stands r
        // map lengths along the strip.
        SceneObject* env = Node(strip, "Environment", {map.mLength * float(r) * MapArt::kUnit, 0});
        MapArt::Environment(env, e, true, r > 0 ? &map.mEnvironments[r - 1] : nullptr);
        // What stands on the ground draws over every environment's backdrop: the next one's sky
        // would otherwise cover this one's locker at the seam.
        SceneObject* front = Node(env, "Front");
        // The path never changes: one prepared picture (its turned stones are the dearest thing to
        // draw on the map).
        SceneObject* paths = Node(front, "Paths");
        paths->AddComponent<CachedLayer>();
        // Comparing i + 1 avoids size() - 1, which would wrap to a huge number for an empty list.
        // Four nodes give three segments.
        for (size_t i = 0; i + 1 < e.mNodes.size(); ++i) MapArt::PathSegment(paths, e.mNodes[i], e.mNodes[i + 1], e.mPath);
        // The path runs on into the next restaurant, behind its locker.
        if (r + 1 < map.mEnvironments.size())
            MapArt::PathSegment(paths, e.mNodes.back(), map.mEnvironments[r + 1].mNodes.front() + Vec2{map.mLength, 0}, e.mPath);
        for (size_t i = 0; i < e.mNodes.size(); ++i) {
            SceneObject* n = MapArt::Node(front, e.mNodes[i]);
            // Named by its level, so a tap script can press one node ("tap Level3").
            n->SetName("Level" + std::to_string(first + int(i) + 1));
            auto* c = n->AddComponent<ItemLevelController>();
            c->mIconLevel = n->GetComponent<Image>();
            // The lookups go by child name, so MapArt::Node has to keep making Number, Stars,
            // Ticket and Lock. Renaming one there breaks the binding here, and without Number or
            // Stars the build would follow a null pointer.
            c->mTextLevelNo = n->Find("Number")->GetComponent<Text>();
            SceneObject* stars = n->Find("Stars");
            for (size_t s = 0; s < stars->ChildCount(); ++s) c->mStars.push_back(stars->Child(s));
            c->mTicket = n->Find("Ticket");
            c->mLock = n->Find("Lock");
            ctl->mLevels[size_t(first) + i] = n;
        }
        RestaurantUpgradeData d;
        d.mRestaurant = e.mRestaurant;
        d.mButtonUpgrade = MapArt::UpgradeButton(front, e.mUpgradeButton, e.mAccent);
        d.mButtonUpgrade->AddComponent<ButtonUpgradeController>()->mRestaurant = e.mRestaurant;
        d.mButtonAllMax = MapArt::AllMaxBadge(front, e.mUpgradeButton);
        if (e.mLocker) {
            // The locker bars the way to the next restaurant, so it shows the emblem of r + 1.
            // This relies on the environments being in Restaurant order and on the last one having
            // no locker.
            d.mLocker = MapArt::Locker(front, *e.mLocker, MenuArt::RestaurantGlyph(static_cast<Restaurant>(r + 1)));
            auto* lc = d.mLocker->AddComponent<ItemLockerController>();
            lc->mTextTickets = d.mLocker->Find("Tickets/Count")->GetComponent<Text>();
        }
        // The controller gets only the item ids; the full entries go to the upgrade page in Build.
        for (const auto& u : e.mUpgradeDishes) d.mUpgradeDishes.push_back(u.mTableDish);
        ctl->mRestaurantUpgradeData.push_back(std::move(d));
        // Comes after this environment's own objects are under Front. The pick-ups join Front
        // later, so they get a shift of their own.
        ShiftOrder(front, 20);
        ctl->mEnvironments.push_back(env);
        first += int(e.mNodes.size());
    }
    // Pick-ups of the five boosters, each beside the node where its unlock is due.
    SceneObject* hudTarget = Node(page, "PowerTarget", {860, 470});
    for (int k = 0; k < 5; ++k) {
        // If the unlock list is shorter than five, booster k falls back to level index k. The
        // clamp on the next line then keeps the index between the first and the last level.
        const int at = size_t(k) < Modules::mPowerUpUnlockLevels.size() ? Modules::mPowerUpUnlockLevels[size_t(k)] : k;
        const Vec2 nodePos = map.NodePosition(std::clamp(at, 0, Modules::mTotalLevels - 1));
        // An environment is centred on its multiple of mLength, so half a length is added before
        // dividing. With a length of 19.2, x = 25 gives 34.6 / 19.2 = 1.8, hence environment 1,
        // which covers 9.6 to 28.8.
        const int env = std::clamp(int(std::floor((nodePos.x + map.mLength / 2) / map.mLength)), 0, 5);
        SceneObject* parent = ctl->mEnvironments.empty() ? strip : ctl->mEnvironments[size_t(env)]->Find("Front");
        // Turns the map-wide position back into one local to its environment: x = 25 in
        // environment 1 becomes 5.8. Subtracting -1.0 in y lifts the pick-up one unit above the
        // node.
        SceneObject* pick = MapArt::PowerPickup(parent, nodePos - Vec2{map.mLength * float(env), -1.0f},
                                                PowerUpArt::Glyph(static_cast<PowerUp>(k)));
        auto* collect = pick->AddComponent<ItemPowerCollect>();
        collect->mPowerUp = static_cast<PowerUp>(k);
        collect->mHost = ctl;
        // The route hangs on the page and not on the strip, so scrolling the map does not carry it
        // along.
        SceneObject* route = Node(page, "PowerRoute");
        for (int i = 0; i < 4; ++i) Node(route, "Point");
        auto* follow = pick->AddComponent<BezierFollow>();
        follow->mRoutes = {route};
        ctl->mPowerUps.push_back(pick);
        ctl->mPowerUpRoute = route;
        ShiftOrder(pick, 40);
        (void)hudTarget;
    }
    auto* touch = Node(page, "Touch")->AddComponent<MapTouchSurface>();
    touch->mMap = ctl;
    // 60 puts the touch surface over the ground objects (20) and the pick-ups (40), but under the
    // highlighter (70) and the HUD (100). Anything new on the map needs a place in this sequence.
    touch->Object()->SetOrder(60);
    ui->mClickBlockerLS = Node(page, "ClickBlocker");
    ui->mClickBlockerLS->SetActive(false);
    Image* glow = Ring(page, "Highlighter", {0, 0}, 190, Theme::kYellow, 14);
    glow->Object()->SetOrder(70);
    Tween::Scale(glow->Object(), Vec2{1.15f, 1.15f}, 0.5f).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
    ui->mPageHighlighter = glow->Object();

    // The HUD: energy, coins, diamonds, tickets.
    SceneObject* hud = Node(page, "Hud", {0, 0});
    Image* bar = Panel(hud, "Bar", {0, 490}, {1940, 130}, {255, 246, 228, 200}, {246, 222, 186, 160}, 0, false);
    (void)bar;
    Text* energyValue = nullptr;
    Image* energy = Pill(hud, "Energy", {-700, 478}, "⚡", &energyValue);
    auto* eu = energy->Object()->AddComponent<UpdateData>(TextType::Energy);
    eu->mText = energyValue;
    // Moves the number left from x = 30 and narrows its box from 200 to 70. It then spans -75 to
    // -5, which leaves room for the refill text, 130 wide around x = 70 and so starting at 5.
    energyValue->Object()->SetLocalPosition({-40, 2});
    energyValue->mSize = {70, 70};
    auto* energyButton = energy->Object()->AddComponent<Button>();
    energyButton->mSize = {300, 84};
    energyButton->mOnClick.Subscribe([ui] { ui->FButtonsLevelSelection(int(UIManagerMenu::ButtonsLevelSelection::Energy)); });
    ui->mTextRefillTime = Label(energy->Object(), "Refill", TextKey{"FULL"}, {70, 2}, 34, Theme::kYellow, Theme::kInk, 3);
    ui->mTextRefillTime->mSize = {130, 60};
    ui->mTextRefillTime->mBestFit = true;
    // Despite its name, mTextEnergy is the object of the clock picture; the number is a separate
    // label. The infinity sign on the next line stands where the number does, at x = -40, so the
    // two overlap if both are shown.
    ui->mTextEnergy = Emoji(energy->Object(), "Clock", "⏱️", {70, -40}, 30)->Object();
    ui->mIconEnergyInfinity = Emoji(energy->Object(), "Infinity", "♾️", {-40, 0}, 60)->Object();
    ValueLabel(hud, "Coins", {-300, 478}, "🪙", TextType::Coins);
    ValueLabel(hud, "Diamonds", {100, 478}, "💎", TextType::Diamonds);
    Text* tickets = nullptr;
    Image* ticketPill = Pill(hud, "Tickets", {500, 478}, "🎫", &tickets);
    ticketPill->Object()->AddComponent<TicketCounter>()->mText = tickets;
    // The menu bar: a round button that folds out the bar with the pages the menu has.
    Button* menu = ButtonBox(hud, "Menu", "", {850, 478}, {110, 100}, Theme::kOrange, Theme::kOrangeDark,
                             [ui] { ui->FButtonsLevelSelection(int(UIManagerMenu::ButtonsLevelSelection::Menu)); });
    // Three bars at y = 22, 0 and -22 draw the menu symbol on the button.
    for (int i = 0; i < 3; ++i)
        Panel(menu->Object(), "Line", {0, 22.0f - 22.0f * float(i)}, {56, 12}, Color::White(), Theme::kCream, 6, false);
    ui->mButtonMenu = menu;
    // The bar folds down under its button and holds the pages that have no place of their own on the map.
    Image* menuBar = Panel(hud, "MenuBar", {850, 0}, {150, 850}, {92, 52, 30, 235}, {66, 36, 20, 235}, 40, true);
    // The bar is 850 high around y = 0, so its top at 425 stops just short of the button, whose
    // lower edge is at 428. A taller bar would run under the button.
    ui->mMenuBarButtons = MenuEntryButtons::MenuBar(menuBar->Object(), ui);
    MenuEntryButtons::MapSide(hud, ui);
    ui->mPanelMenuBar = menuBar->Object();
    // The folded-out bar is a popup the player sees over the map: back folds it, rather than asking to
    // leave the game over it.
    Ref<UIManagerMenu> uiRef(ui);
    // The handler keeps a Ref and looks it up on each press, so if the manager is gone it does
    // nothing instead of using a dead pointer.
    menuBar->Object()->AddComponent<PageBackHandler>([uiRef] {
        if (UIManagerMenu* m = uiRef.Get()) m->FBackMenuBar();
    });
    menuBar->Object()->SetActive(false);
    // Runs once the pills, side buttons and folded bar are all under hud, so one shift lifts the
    // whole group over the map.
    ShiftOrder(hud, 100);
    ui->mHud = hud;
    // Noted before any slide moves the HUD, which gives the manager a position to bring it back
    // to.
    ui->mHudRest = hud->LocalPosition();
    ui->mLevelSelection = page;
    return page;
}

SceneObject* BuildDialogBox(SceneObject* canvas) {
    Image* bubble = Panel(canvas, "DialogBox", {0, 0}, {520, 110}, {255, 255, 255, 255}, {240, 234, 226, 255}, 40, true);
    Text* t = Label(bubble->Object(), "Text", "", {0, 2}, 38, Theme::kBrown, Theme::kCream, 0);
    t->mSize = {490, 90};
    t->mBestFit = true;
    // The controller sits on the bubble, so it goes inactive together with it at the end of this
    // function. Build keeps the returned object in mPanelDialogBox, through which the bubble can
    // be switched on.
    auto* d = bubble->Object()->AddComponent<DialogBoxController>();
    d->mText = t;
    d->mParent = canvas;
    // 800 lies over the HUD's 100 and under the 1000 given to the toasts.
    ShiftOrder(bubble->Object(), 800);
    bubble->Object()->SetActive(false);
    return bubble->Object();
}

}  // namespace

// The file is read into a local and moved to the store only once it has passed, so a bad file
// leaves the earlier map and registration untouched and its message in error.
bool RegisterMenuScene(const std::string& contentDir, std::string& error) {
    MapLayout layout;
    if (!LoadMapLayout(contentDir + "/map.json", layout, error)) return false;
    Store() = std::move(layout);
    ContentDir() = contentDir;
    SceneManager::Register(SceneName::mGameMenu, [](Scene& s) { MenuScene::Build(s); });
    return true;
}

namespace MenuScene {

// Hands out the store itself: it is empty before registration, and a later registration changes it
// under anyone holding the reference.
const MapLayout& Layout() { return Store(); }

void Build(Scene&) {
    // These two calls let the menu be the first scene opened, with no loading or level scene
    // before it. They come first so the save owner and the text table exist before the pages are
    // built.
    GameScene::EnsureSaveHandler();
    EnsureRunServices(ContentDir());
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<LanguageHandler>();
    auto* ui = canvas->AddComponent<UIManagerMenu>();
    ui->mSpriteLevelCompleted = Sprite::Shape(Shapes::Circle(Theme::kOrange, Theme::kOrangeDark, Trim::Gold, true));
    ui->mSpriteLevelUnlocked = Sprite::Shape(Shapes::Circle(Theme::kGreen, Theme::kGreenDark, Trim::Silver, true));
    ui->mSpriteLevelLocked = Sprite::Shape(Shapes::Circle({176, 170, 168, 255}, {130, 124, 122, 255}, Trim::None, true));

    // The list ends at Loading, and set writes by index without a check, so Loading must stay the
    // highest PagesMenu value used here. A slot that nothing fills holds an empty Ref.
    std::vector<Ref<SceneObject>> pages(size_t(PagesMenu::Loading) + 1);
    auto set = [&pages](PagesMenu p, SceneObject* o) { pages[size_t(p)] = Ref<SceneObject>(o); };
    // Daily bonus, tasks, achievements, cupcakes, profile, world, new restaurant, guide, mail, shield,
    // free diamonds and settings; they slide the map's HUD out while they are open.
    BuildMetaPages(canvas, pages);
    set(PagesMenu::Friends, PageFriendsController::Build(canvas));
    // The hook is static and outlives this scene, so it captures nothing and asks for the current
    // manager when it is called. With no menu manager alive it does nothing.
    MenuPageActions::sSlideHudOut = [] {
        if (UIManagerMenu* m = UIManagerMenu::Instance()) m->FCallLevelSelectionAni(UIManagerMenu::kTweenOut);
    };
    // Kept in a variable because the two promotion panels below are built onto the title as well.
    SceneObject* title = BuildTitle(canvas, ui);
    set(PagesMenu::Menu, title);
    // The maker's other games on the title: the more-games icon and slider and the video panel show
    // themselves only once their downloads are complete (never offline).
    SliderMenuAdHandler::Build(title);
    GifAdShowingHandler::Build(title, {660, -120});  // clear of the right edge, shadow included
    set(PagesMenu::LevelSelection, BuildLevelSelection(canvas, ui));
    // One list of cards per environment, in map order, so the index into cards is also the
    // environment's index.
    std::vector<std::vector<UpgradeDishEntry>> cards;
    for (const auto& e : Store().mEnvironments) cards.push_back(e.mUpgradeDishes);
    set(PagesMenu::LevelTarget, PageLevelTargetMenu::Build(canvas, ui));
    set(PagesMenu::Upgrade, PageUpgrade::Build(canvas, ui, cards));
    set(PagesMenu::Purchase, PagePurchase::Build(canvas, ui));
    set(PagesMenu::UpgradeItemUnlock, PageUpgradeItemUnlock::Build(canvas, ui));
    set(PagesMenu::RefillEnergy, PageRefillEnergy::Build(canvas, ui));
    set(PagesMenu::FullEnergy, PageFullEnergy::Build(canvas, ui));
    set(PagesMenu::ChestBox, PageChestBox::Build(canvas, ui));
    set(PagesMenu::FindAJob, PageFindAJob::Build(canvas, ui));
    set(PagesMenu::StorePowerUps, PageStorePowerUps::Build(canvas, ui));
    set(PagesMenu::BoosterInfo, PageBoosterInfo::Build(canvas, ui));
    // Over the title, under the loading cover: the player learns of a damaged save before anything else.
    SaveNotice::ShowIfDue(canvas);
    SceneObject* loading = LoadingPage::Build(canvas);
    loading->SetActive(true);  // the scene opens under the loading cover, which closes itself
    set(PagesMenu::Loading, loading);
    ui->mPanelDialogBox = BuildDialogBox(canvas);
    // The list is given away here, so each set call has to come before this line. Starting the
    // scene follows, once the manager holds its pages.
    ui->FSetPages(std::move(pages));
    ui->FStartScene();
    // The slider is looked up and tested, so the scene also opens when there is none.
    if (auto* slider = SliderMenuAdHandler::Instance()) slider->ShowMenuAdIcon();
}

}  // namespace MenuScene

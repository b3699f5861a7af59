/*
 * Builds a list item and a recipe row for every guide entry once, including those of locked
 * restaurants, and afterwards only shows, hides and moves them. Index i means the same dish in
 * GuideEntries() and in mEntries, and the methods depend on that shared order. FPageData hides
 * locked items, packs the rest and selects the first entry. A tap on an item reaches FButtons,
 * which checks the restaurant again before ShowGuideDetail switches the selection, recipe and
 * texts.
 */
#include "game/ui/meta/PageGuide.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/presentation/Observers.h"
#include "game/ui/meta/GuideEntries.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "game/ui/meta/RestaurantLook.h"

using namespace PageBuilder;
using namespace MetaKit;

namespace {
constexpr float kRow = 120;
constexpr Vec2 kList{430, 700};

// Burger counts as open whatever the save says. For the others a missing slot in the list means
// locked, so a save with a short list is not read past its end.
bool Open(Restaurant r) {
    const auto& list = Modules::Save().mRestaurantsUnlocked;
    const size_t i = static_cast<size_t>(r);
    return r == Restaurant::Burger || (i < list.size() && list[i] == 1);
}
// The recipe row: each ingredient on a plate, a plus between them, an arrow to the dish.
SceneObject* BuildRecipe(SceneObject* parent, const GuideDetails& e) {
    SceneObject* row = Node(parent, "Recipe", {0, 40});
    row->SetMirrorsChildren(true);  // ingredients first on the reading side, the dish at the end
    const int n = int(e.mIngredients.size());
    // Long recipes draw their plates a little smaller so the row keeps inside the panel.
    const float plate = n >= 5 ? 108 : 130, step = plate + 24, width = step * float(n) + 250;
    // x is the centre of the next plate, and the extra 250 in the width leaves room for the arrow
    // and dish. Three ingredients give plate 130, step 154 and width 712, so plates sit at -291,
    // -137 and 17. The loop leaves x at 171, which puts the arrow at 161 and the dish at 301.
    float x = -width / 2 + plate / 2;
    for (int k = 0; k < n; ++k) {
        Circle(row, "Plate", {x, 0}, plate, {255, 252, 246, 255}, {226, 216, 204, 255}, true, false);
        Emoji(row, "Ingredient", e.mIngredients[size_t(k)], {x, 4}, plate * 0.74f);
        // Half a step on is the middle between two plates. The last ingredient gets no plus, since
        // the arrow follows it.
        if (k + 1 < n) Label(row, "Plus", "+", {x + step / 2, 0}, 60, Theme::kOrange, Theme::kBrownDark, 4);
        x += step;
    }
    ForwardArrow(row, "Arrow", {x - 10, 0}, 80);
    Circle(row, "Glow", {x + 130, 0}, 200, Theme::kYellow, Theme::kYellowDark, true, true);
    Emoji(row, "DishPicture", e.mDish, {x + 130, 6}, 150);
    // The recipes share one spot in the detail panel, so each starts hidden and ShowGuideDetail
    // turns on the chosen one.
    row->SetActive(false);
    return row;
}
}  // namespace

SceneObject* PageGuide::Build(SceneObject* canvas) {
    Frame f = PopupFrame(canvas, "Guide", "GUIDE", {1600, 900}, Theme::kOrange, Theme::kOrangeDark);
    auto* self = f.page->AddComponent<PageGuide>();
    Panel(f.card, "ListBack", {-520, -40}, kList + Vec2{30, 30}, {246, 226, 196, 255}, {236, 208, 170, 255}, 36, false);
    SceneObject* listObj = Node(f.card, "List", {-520, -40});
    auto* view = listObj->AddComponent<ScrollView>();
    view->mSize = kList;
    const auto& entries = GuideEntries();
    // Room for every entry; FPageData cuts the height down to the rows that are open.
    view->mContentSize = {kList.x, kRow * float(entries.size())};
    for (size_t i = 0; i < entries.size(); ++i) {
        const GuideDetails& e = entries[i];
        Entry entry;
        Image* item = Panel(view->mContent, "Item", {0, 0}, {kList.x - 20, kRow - 14}, Color::White(), Theme::kCreamDark, 30, false);
        entry.mSelection = Panel(item->Object(), "Selection", {0, 0}, {kList.x - 20, kRow - 14}, Theme::kYellow,
                                 Theme::kYellowDark, 30, false, true)->Object();
        Emoji(item->Object(), "Dish", e.mDish, {-150, 0}, 84);
        Text* name = Label(item->Object(), "Name", TextKey{e.mName}, {50, 2}, 40, Theme::kBrownDark, Theme::kCream, 0);
        name->mSize = {280, 60};
        name->mBestFit = true;
        auto* b = item->Object()->AddComponent<Button>();
        b->mSize = {kList.x - 20, kRow - 14};
        // Button value 0 is taken by Close, so entries start at 1. The value is captured by copy,
        // which gives each button its own number after the loop moves on.
        const int value = int(i) + 1;
        b->mOnClick.Subscribe([self, value] { self->FButtons(value); });
        entry.mItem = item->Object();
        self->mEntries.push_back(entry);
    }
    Image* detail = Panel(f.card, "Detail", {240, -40}, {980, 730}, Color::White(), Theme::kCreamDark, 44);
    self->mTitleWorldName = Label(detail->Object(), "World", "", {0, 300}, 40, Theme::kBlueDark, Theme::kCream, 0);
    self->mTitleGuide = Label(detail->Object(), "Dish", "", {0, 230}, 72, Theme::kOrangeDark, Theme::kCream, 0);
    // Runs after the list loop because it fills mDetail in entries that loop has added.
    for (size_t i = 0; i < entries.size(); ++i)
        self->mEntries[i].mDetail = BuildRecipe(detail->Object(), entries[i]);
    self->mDescriptionGuide = Body(detail->Object(), "Description", "", {0, -220}, {860, 200}, 44);
    CloseButton(f.card, CloseSpot(f), [self] { self->FButtons(int(ButtonsGuide::Close)); });
    return Finish(f);
}

// Repacks the list at each opening, so a restaurant unlocked since the last one appears. The rows
// are counted before any is placed, because their positions depend on the final content height.
void PageGuide::FPageData() {
    MenuPageActions::ClearGate();
    const auto& entries = GuideEntries();
    // Open restaurants' entries close up from the top of the list.
    int row = 0;
    float top = 0;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const bool open = Open(entries[i].mRestaurant);
        SceneObject* item = mEntries[i].mItem.Get();
        Show(item, open);
        if (open) ++row;
    }
    if (SceneObject* first = mEntries.empty() ? nullptr : mEntries[0].mItem.Get())
        if (auto* view = first->Parent() ? first->Parent()->Parent()->GetComponent<ScrollView>() : nullptr) {
            // The minimum of 1 keeps the height above zero when no row is open. Positions count
            // from the content's centre: five open rows make 600, so top is 300 and the rows sit
            // at 240, 120, 0, -120 and -240.
            view->mContentSize = {view->mContentSize.x, std::max(kRow * row, 1.0f)};
            top = view->mContentSize.y / 2;
            view->SetNormalizedPosition({0, 1});
        }
    row = 0;
    // ActiveSelf reads the flag set by the first loop. The row number advances only for shown
    // items, so hidden ones leave no gap.
    for (size_t i = 0; i < mEntries.size(); ++i)
        if (SceneObject* item = mEntries[i].mItem.Get(); item && item->ActiveSelf())
            item->SetLocalPosition({0, top - kRow * (float(row++) + 0.5f)});
    ShowGuideDetail(0);
}

// An index out of range leaves the current detail as it is. Whether the restaurant is open is not
// tested here; FButtons does that before it calls.
void PageGuide::ShowGuideDetail(int index) {
    const auto& entries = GuideEntries();
    if (index < 0 || index >= int(entries.size())) return;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Show(mEntries[i].mSelection.Get(), int(i) == index);
        Show(mEntries[i].mDetail.Get(), int(i) == index);
    }
    const GuideDetails& e = entries[size_t(index)];
    UITextObserver::Attach(mTitleWorldName, LookOf(e.mRestaurant).mNameKey);
    UITextObserver::Attach(mTitleGuide, e.mName);
    UITextObserver::Attach(mDescriptionGuide, e.mDescription);
    mShown = index;
}

void PageGuide::FButtons(int button) {
    MenuPageActions::Click();
    if (button == int(ButtonsGuide::Close)) {
        MenuPageActions::CloseToMap(PagesMenu::Guide, Object());
        return;
    }
    const auto& entries = GuideEntries();
    // Undoes the offset from Build: button 3 is entry 2. Values outside the list, and entries of
    // locked restaurants, are ignored after the click.
    const int index = button - 1;
    if (index >= 0 && index < int(entries.size()) && Open(entries[size_t(index)].mRestaurant)) ShowGuideDetail(index);
}

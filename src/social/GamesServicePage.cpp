/*
 * Draws a games service's achievements or best scores as a pop-up card with a scrolling list. Show
 * does the whole job in one pass: frame, list, rows, a notice when there are none, then display
 * and back key. The row builders share mRows, which places the next row and afterwards tells Show
 * whether anything was drawn. sCurrent and mOpen together decide which page counts as open, so the
 * close button, the back key and a new Show can all go through Close.
 */
#include "social/GamesServicePage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/PopUpAnimation.h"
#include "game/ui/meta/MenuPageActions.h"
#include "game/ui/meta/MetaPageKit.h"
#include "platform/games/GamesService.h"
#include "services/bridge/ServiceCanvas.h"

using namespace PageBuilder;

namespace {
constexpr Vec2 kCard{1300, 880};
constexpr Vec2 kList{1160, 640};
// Distance from one row's centre to the next; rows are 100 high, so 12 units stay free between
// them.
constexpr float kRow = 112;
constexpr Vec2 kRowSize{1120, 100};

// A comma goes before a digit when the digits still to come, itself included, are a multiple of
// three: 1234567 gets one at i = 1 (six left) and i = 4 (three left), giving "1,234,567". The sign
// is kept out of the digits so that it is not counted.
std::string Thousands(long long v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}
}  // namespace

// mOpen is tested as well as the reference because Close clears it before it asks for destruction,
// so a page on its way out is not reported as open.
GamesServicePage* GamesServicePage::Current() {
    GamesServicePage* p = sCurrent.Get();
    return p && !p->IsDestroyed() && p->mOpen ? p : nullptr;
}

// Turns separators into spaces, trims both ends and raises only the first letter. An id that is
// empty or made of separators alone gives "?"; inner runs keep their length, so "a__b" has two
// spaces.
std::string GamesServicePage::Readable(const std::string& id) {
    std::string out;
    for (char c : id) out += (c == '_' || c == '-' || c == '.') ? ' ' : c;
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return "?";
    out.erase(0, first);
    out.erase(out.find_last_not_of(' ') + 1);
    // toupper needs a value in the unsigned char range, hence the inner cast for bytes above 127.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

GamesServicePage* GamesServicePage::Show(Kind kind, const GamesService& service) {
    if (GamesServicePage* open = Current()) open->Close();
    const bool achievements = kind == Kind::Achievements;
    MetaKit::Frame f = MetaKit::PopupFrame(ServiceCanvas::Get(), achievements ? "GamesAchievements" : "GamesLeaderboards",
                                           achievements ? "ACHIEVEMENTS" : "LEADERBOARDS", kCard,
                                           achievements ? Theme::kPurple : Theme::kBlue,
                                           achievements ? Theme::kPurpleDark : Theme::kBlueDark);
    auto* page = f.page->AddComponent<GamesServicePage>();
    page->mKind = kind;
    // The close button and the back key hold this reference, not the bare pointer, and test it
    // before they call Close.
    Ref<GamesServicePage> self(page);
    MetaKit::CloseButton(f.card, MetaKit::CloseSpot(f), [self] {
        if (GamesServicePage* p = self.Get()) p->Close();
    });
    SceneObject* listNode = Node(f.card, "List", {0, -50});
    auto* list = listNode->AddComponent<ScrollView>();
    list->mSize = kList;
    if (achievements) {
        const auto all = service.Achievements();
        // Never shorter than the visible list: 3 rows need 356 and get 640, while 10 rows get
        // 1140. The rows' y runs from the content's centre, so the first row's top limit is half
        // that height less a margin of 10.
        list->mContentSize = {kList.x, std::max(kList.y, kRow * float(all.size()) + 20)};
        page->AchievementRows(list->mContent, list->mContentSize.y / 2 - 10, all);
    } else {
        const auto all = service.BestScores();
        list->mContentSize = {kList.x, std::max(kList.y, kRow * float(all.size()) + 20)};
        page->ScoreRows(list->mContent, list->mContentSize.y / 2 - 10, all);
    }
    list->SetNormalizedPosition({0, 1});
    // The row builders count in mRows, so zero here means the service returned an empty map.
    if (page->mRows == 0) {
        SceneObject* empty = Node(f.card, "Empty", {0, -50});
        Emoji(empty, "Icon", achievements ? "🏆" : "🏅", {0, 110}, 170);
        Text* why = MetaKit::Body(empty, "Text",
                                  MetaKit::T(achievements ? "No achievements yet. Play on to earn them!"
                                                          : "No scores yet. Play a level to set one!"),
                                  {0, -90}, {1000, 200}, 48);
        why->mAlignment = TextAlign::Center;
    }
    ServiceCanvas::Raise(f.page);
    f.page->SetActive(true);
    if (auto* anim = f.page->GetComponent<PopUpAnimation>()) anim->ShowAnimation();
    // Until this is set, Current does not report the page and Close returns without doing
    // anything.
    page->mOpen = true;
    sCurrent = page;
    // The page is the key of this registration; Close passes the same pointer to take it back.
    BackButtonHandler::FRegister([self] {
        if (GamesServicePage* p = self.Get()) p->Close();
    }, page);
    return page;
}

void GamesServicePage::AchievementRows(SceneObject* content, float top, const std::map<std::string, double>& achievements) {
    // Unlocked first, then the nearest to unlocking.
    std::vector<std::pair<std::string, double>> rows(achievements.begin(), achievements.end());
    // The map hands the rows over in id order, and the stable sort keeps that order among equal
    // progress.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [id, progress] : rows) {
        // The half step gives the row's centre: with top at 310, row 0 sits at 254 and row 1 at
        // 142.
        const float y = top - kRow * (mRows + 0.5f);
        const bool unlocked = progress >= 100;
        Image* row = Panel(content, "Row", {0, y}, kRowSize, unlocked ? Color{255, 250, 226, 255} : Color::White(),
                           unlocked ? Theme::kYellow : Theme::kCreamDark, 34, false);
        SceneObject* o = row->Object();
        Image* badge = Circle(o, "Badge", {-490, 0}, 84, unlocked ? Theme::kYellow : Theme::kTrack,
                              unlocked ? Theme::kYellowDark : Theme::kTrackDark, false, true);
        Emoji(badge->Object(), "Icon", unlocked ? "🏆" : "🔒", {0, 0}, 54);
        Text* name = Label(o, "Name", Readable(id), {-130, 0}, 42, Theme::kBrownDark, Theme::kCream, 0);
        name->mSize = {600, 80};
        name->mAlignment = TextAlign::Left;
        name->mBestFit = true;
        if (unlocked) {
            Text* done = Label(o, "State", MetaKit::T("UNLOCKED"), {390, 0}, 40, Color::White(), Theme::kGreenDark, 5);
            done->mSize = {300, 80};
            done->mBestFit = true;
        } else {
            Image* fill = Bar(o, "Progress", {390, 12}, {300, 36}, Theme::kGreen, Theme::kGreenDark);
            fill->mFillAmount = static_cast<float>(std::clamp(progress, 0.0, 100.0) / 100.0);
            // Rounded down, so 99.6 reads "99%" and a locked row does not claim 100%.
            Text* pct = Label(o, "State", std::to_string(static_cast<int>(std::floor(progress))) + "%", {390, -28}, 32,
                              Theme::kBrown, Theme::kCream, 0);
            pct->mSize = {300, 40};
        }
        ++mRows;
    }
}

// Rows follow the map's id order, not the size of the score, and use the same spacing as the
// achievements.
void GamesServicePage::ScoreRows(SceneObject* content, float top, const std::map<std::string, long long>& scores) {
    for (const auto& [id, score] : scores) {
        const float y = top - kRow * (mRows + 0.5f);
        Image* row = Panel(content, "Row", {0, y}, kRowSize, Color::White(), Theme::kCreamDark, 34, false);
        SceneObject* o = row->Object();
        Image* badge = Circle(o, "Badge", {-490, 0}, 84, Theme::kBlue, Theme::kBlueDark, false, true);
        Emoji(badge->Object(), "Icon", "🏅", {0, 0}, 54);
        Text* name = Label(o, "Name", Readable(id), {-130, 0}, 42, Theme::kBrownDark, Theme::kCream, 0);
        name->mSize = {600, 80};
        name->mAlignment = TextAlign::Left;
        name->mBestFit = true;
        Text* best = MetaKit::Chip(o, "Best", {390, 0}, 300, "⭐", Thousands(score), 40);
        (void)best;
        ++mRows;
    }
}

// Only the first call acts. The flag drops first, and the back key is released before the object
// is destroyed.
void GamesServicePage::Close() {
    if (!mOpen) return;
    mOpen = false;
    MenuPageActions::Click();
    BackButtonHandler::FUnregister(this);
    Object()->Destroy();
}

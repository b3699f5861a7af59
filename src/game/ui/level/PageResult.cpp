/*
 * Shows the outcome of a level and leads out of it. Each page's Build fills mAniUI in the order
 * its elements should pop in, and FPageData starts the shared Entrance sequence over that list.
 * The complete page's FPageData also pays coins and records progress on every call, so it must run
 * once per won level. A button first stores the destination in Modules, then GoToLoading opens the
 * loading page; mLeaving, cleared by FPageData, lets that happen once per showing.
 */
#include "game/ui/level/PageResult.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/data/meta/GamesServiceReports.h"
#include "game/level/GameManager.h"
#include "game/level/LevelHandOver.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/Observers.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/ResultReports.h"
#include "game/ui/widgets/EffectTextCount.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace {

constexpr int kLevelSelectionPage = 1;  // PagesMenu::LevelSelection

// The burst is built inactive and draws nothing until ShowConfetti or Fireworks activates and
// plays it.
SceneObject* MakeBurst(SceneObject* parent, const char* name, Vec2 pos, std::vector<Color> colours, int count,
                       uint32_t seed) {
    SceneObject* o = Node(parent, name, pos);
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->mSprites = {Sprite::Shape(Shapes::Circle(Color::White(), Color::White())),
                    Sprite::Shape(Shapes::Panel(Color::White(), Color::White(), 3))};
    fx->mColors = std::move(colours);
    fx->mBurstCount = count;
    fx->mSeed = seed;
    o->SetActive(false);
    return o;
}

// Each star goes into two lists: one lets FPageData tint it by the number earned, the other makes
// it pop in with the page. The middle star sits 30 higher and is larger, 170 against 140.
void StarRow(SceneObject* parent, std::vector<SceneObject*>& stars, std::vector<SceneObject*>& ani, float y) {
    for (int i = 0; i < 3; ++i) {
        float x = -170.0f + 170.0f * i;
        float lift = i == 1 ? 30.0f : 0.0f;
        Image* s = Emoji(parent, "Star", "⭐", {x, y + lift}, i == 1 ? 170.0f : 140.0f);
        stars.push_back(s->Object());
        ani.push_back(s->Object());
    }
}

// Lays out the part both pages share and returns the ribbon. The ribbon and level caption enter
// the pop-in list here, so a caller that wants them first must call this before adding its own
// elements. The caption stays empty until ShowLevelCaption fills it through levelOut.
SceneObject* LevelCard(SceneObject* pop, const char* title, Color top, Color bottom, Text** levelOut,
                       std::vector<SceneObject*>& ani) {
    Panel(pop, "Card", {120, -20}, {900, 720}, Theme::kCream, Theme::kCreamDark, 64);
    Image* ribbon = Panel(pop, "Ribbon", {120, 330}, {780, 150}, top, bottom, 70, true, true);
    Text* caption = Label(ribbon->Object(), "Title", "", {0, 6}, 78, Color::White(), Theme::kBrownDark, 8);
    caption->mSize = {720, 150};  // inside the ribbon's rounded ends: longer words shrink, then wrap
    caption->mBestFit = true;
    UITextObserver::Attach(caption, title);
    ani.push_back(ribbon->Object());
    Text* level = Label(pop, "Level", "", {120, 215}, 48, Theme::kBrown, Theme::kCream, 0);
    *levelOut = level;
    ani.push_back(level->Object());
    return ribbon->Object();
}

// Indices start at zero, captions at one: level 3, sub-level 1 reads "LEVEL 4-2". Without a game
// session the level comes from Modules and the sub-level counts as the first.
void ShowLevelCaption(Text* text) {
    GameManager* gm = GameManager::Instance();
    int level = gm ? gm->mLevelNo : Modules::mLevelNoCurrent;
    int sub = gm ? gm->mSubLevelNo : 0;
    UIFormatObserver::Attach(text, "LEVEL {0}-{1}", {std::to_string(level + 1), std::to_string(sub + 1)});
}

}  // namespace

Sequence PageResult::Entrance(float chefTime, bool showConfetti) {
    for (SceneObject* e : mAniUI) {
        // A tween left from an earlier showing would keep writing the scale and fight the reset to
        // 0.
        Tween::Kill(e);
        e->SetLocalScale(0.0f);
    }
    if (SceneObject* chef = mChef.Get()) {
        Tween::Kill(chef);
        // Starts 750 left of the rest position stored by Build, so repeated showings do not drift.
        chef->SetLocalPosition({mChefRest.x - kChefSlide, mChefRest.y});
        Tween::LocalMove(chef, mChefRest, chefTime).Ease(Ease::OutBack);
    }
    co_await Wait(chefTime);
    for (size_t i = 0; i < mAniUI.size(); ++i) {
        SceneObject* e = mAniUI[i];
        // Grows from 0 after its turn; the scale of 1 is where the tween is heading.
        e->SetLocalScale(0.0f);
        Tween::Scale(e, 1.0f, kElementPop).Delay(kElementStep * float(i)).Ease(Ease::OutBack);
    }
    // Runs as soon as the tweens are queued, so the confetti bursts while the elements are still
    // popping in.
    if (showConfetti) ShowConfetti();
}

// The caller must have set Modules::mLoadSceneName and the menu flags already. Without a manager
// the call does nothing and mLeaving stays false.
void PageResult::GoToLoading() {
    // A second tap while the loading page is on its way must not start a second load.
    if (mLeaving || !mManager) return;
    mLeaving = true;
    mManager->FShowPage(PagesMain::Loading, 0.0f);
}

// ---------------------------------------------------------------- complete

int PageLevelComplete::CoinsEarned(TargetType type, int levelPayment, int coinsToDeduct) {
    // A coin target pays the level payment as it is; other targets pay ten per unit, less the
    // deduction. A payment of 12 with 30 to deduct gives 90, while 2 with 50 would give -30 and is
    // raised to 0.
    int coins = type == TargetType::Coins ? levelPayment : levelPayment * 10 - coinsToDeduct;
    return std::max(coins, 0);
}

// The chef is kept out of mAniUI because he slides instead of popping. His rest position is read
// here, before Entrance moves him.
SceneObject* PageLevelComplete::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "LevelComplete", true, &pop);
    auto* self = page->AddComponent<PageLevelComplete>();
    self->mManager = manager;
    // Rays behind the card.
    Circle(pop, "Shine", {120, 120}, 1100, {255, 240, 170, 120}, {255, 200, 90, 0}, false, false);
    LevelCard(pop, "LEVEL COMPLETE", Theme::kGreen, Theme::kGreenDark, &self->mTextLevel, self->mAniUI);
    StarRow(pop, self->mStars, self->mAniUI, 70);

    Image* coins = Panel(pop, "Coins", {120, -120}, {560, 130}, Theme::kBrown, Theme::kBrownDark, 65, false);
    Emoji(coins->Object(), "Coin", "🪙", {-190, 0}, 100);
    self->mTextCoinsLC = Label(coins->Object(), "Amount", "0", {50, 4}, 80, Theme::kYellow, Theme::kBrownDark, 7);
    self->mCoinsCount = self->mTextCoinsLC->Object()->AddComponent<EffectTextCount>();
    self->mCoinsCount->mText = self->mTextCoinsLC;
    self->mAniUI.push_back(coins->Object());

    Button* next = ButtonBox(pop, "Next", TextKey{"NEXT"}, {120, -290}, {420, 140},
                             Theme::kGreen, Theme::kGreenDark, [self] { self->FButtons(int(Buttons::Next)); }, 64);
    self->mAniUI.push_back(next->Object());

    SceneObject* chef = Node(pop, "Chef", {-560, -140});
    Emoji(chef, "Figure", "🧑‍🍳", {0, 0}, 360);
    self->mChef = chef;
    self->mChefRest = chef->LocalPosition();

    const Vec2 spots[] = {{-520, 300}, {640, 330}, {-200, 420}, {760, -80}};
    const std::vector<Color> palettes[] = {{Theme::kYellow, Theme::kOrange, Color::White()},
                                           {Theme::kRed, Theme::kYellow, Theme::kPurple},
                                           {Theme::kBlue, Color::White(), Theme::kGreen},
                                           {Theme::kPurple, Theme::kRed, Theme::kYellow}};
    // Spots and palettes are paired by index, so both need an entry for each of the four bursts.
    // The seeds run from 7 to 10, a different one per burst.
    for (int i = 0; i < 4; ++i)
        self->mFireWorksLevelComplete.push_back(MakeBurst(page, "Firework", spots[i], palettes[i], 46, 7u + i));
    SceneObject* confetti = MakeBurst(page, "Confetti", {120, 560}, {Theme::kRed, Theme::kYellow, Theme::kGreen,
                                                                     Theme::kBlue, Theme::kPurple}, 120, 99);
    // These settings replace the burst's defaults: the pieces start above the card and fall,
    // shrinking slightly from 26 to 18.
    if (auto* fx = confetti->GetComponent<ParticleEffect>()) {
        fx->mDirection = -90;
        fx->mSpread = 120;
        fx->mGravity = -500;
        fx->mLifetime = 2.4f;
        fx->mSizeStart = 26;
        fx->mSizeEnd = 18;
    }
    self->mConfetti = confetti;
    ShiftOrder(page, 400);
    page->SetActive(false);
    return page;
}

// The session's own confetti wins over the page's. Showing and hiding both ask here, so Next
// switches off the same object that was played.
SceneObject* PageLevelComplete::Confetti() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->mFxConfetti ? gm->mFxConfetti : mConfetti.Get();
}

void PageLevelComplete::ShowConfetti() {
    if (SceneObject* c = Confetti()) {
        c->SetActive(true);
        if (auto* fx = c->GetComponent<ParticleEffect>()) fx->Play();
    }
}

// With four bursts they go off at 1.25, 1.45, 1.65 and 1.85 seconds. Progress lives in
// mFireWorksBlasted, which FPageData must reset before starting the sequence, or the loop would
// find nothing left to fire.
Sequence PageLevelComplete::Fireworks() {
    co_await Wait(kFireworksDelay);
    while (mFireWorksBlasted < int(mFireWorksLevelComplete.size())) {
        SceneObject* f = mFireWorksLevelComplete[size_t(mFireWorksBlasted)];
        f->SetActive(true);
        if (auto* fx = f->GetComponent<ParticleEffect>()) fx->Play();
        ++mFireWorksBlasted;
        co_await Wait(kFireworksStep);
    }
}

void PageLevelComplete::FPageData() {
    mLeaving = false;
    StartSequence(Entrance(kChefTime, true));
    mFireWorksBlasted = 0;
    for (SceneObject* f : mFireWorksLevelComplete) f->SetActive(false);
    StartSequence(Fireworks());

    GameManager* gm = GameManager::Instance();
    // Without a game session the result falls back to a coin target with no payment, which comes
    // to 0 coins.
    TargetType type = gm ? gm->MSubLevel().mTargetType : TargetType::Coins;
    int coins = CoinsEarned(type, gm ? gm->mLevelPayment : 0, gm ? gm->mCoinsToDeduct : 0);
    Modules::FAddCoins(coins);
    // Display only: the full amount is already credited above, so leaving during the two-second
    // count loses nothing.
    if (mCoinsCount) mCoinsCount->ShowEffectInt(0, coins, 2.0f);

    SaveData& save = Modules::Save();
    const int level = Modules::mLevelNoCurrent;
    // Levels count from zero, so the completed count equals the index of the next new level. With
    // 3 completed, winning level 3 is a first completion and winning level 1 again is not. The
    // answer is kept because the count changes just below and the report further down still needs
    // it.
    const bool firstCompletion = level == save.mLevelsCompleted;
    if (firstCompletion) {
        save.mLevelsCompleted += 1;
        Modules::FDailyTask(DailyTasksType::CompleteLevels, 1);
    }
    if (level >= 0 && level < Modules::mTotalLevels) {
        // The record grows with zeros up to this level. This must come before the reference is
        // taken, since a resize can move the elements and leave the reference dangling.
        if (int(save.mSubLevelCompleted.size()) <= level) save.mSubLevelCompleted.resize(size_t(level) + 1, 0);
        int& stars = save.mSubLevelCompleted[size_t(level)];
        // One star per win up to the number of sub-levels. The star task is reported only on the
        // win that reaches that number; replaying a full level adds neither a star nor restaurant
        // progress.
        if (stars < Modules::mSubLevelsInEachLevel) {
            stars += 1;
            if (stars == Modules::mSubLevelsInEachLevel) Modules::FDailyTask(DailyTasksType::Achieve3Star, 1);
            Modules::FAddStarDataToRestaurant(level);
        }
        // Uses the updated count: with 2 stars the first two show in full colour and the third is
        // dimmed.
        for (size_t i = 0; i < mStars.size(); ++i)
            if (auto* img = mStars[i]->GetComponent<Image>())
                img->mColor = int(i) < stars ? Color::White() : Color{70, 60, 60, 150};
    }
    Modules::FDailyTask(DailyTasksType::EarnCoins, coins);

    if (auto* a = AudioManager::Instance()) {
        a->FStopAllMusic();
        a->FPlayAudioSfx(a->mClipLevelComplete);
    }
    // The count may have just gone up, so the first win of the sixth level, taking it from 5 to 6,
    // already shows the ad.
    if (save.mLevelsCompleted > 5) ResultReports::ShowLevelCompletedInterstitialAd();
    ResultReports::SetReachedPage(ResultReports::PageName("level_completed_", level, gm ? gm->mSubLevelNo : 0));
    GamesServiceReports::LevelWon(coins);
    // Passes the raised count, so the very first level reports 1.
    if (firstCompletion) ResultReports::LevelCompletedFirstTime(save.mLevelsCompleted);
    ShowLevelCaption(mTextLevel);
    // Comes last so that listeners find coins, stars and level count already updated.
    Modules::ELevelResult.Invoke();
}

// The click sounds even for a tap that is then ignored. The menu flags are written before
// GoToLoading because they tell the next scene what to open.
void PageLevelComplete::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (button != int(Buttons::Next) || mLeaving) return;
    if (SceneObject* c = Confetti()) c->SetActive(false);
    Modules::mOpenLevelTarget = true;
    Modules::mOpenSpecialPageMenu = true;
    Modules::mOpenMenuPage = kLevelSelectionPage;
    Modules::mLoadSceneName = SceneName::mGameMenu;
    GoToLoading();
}

// ---------------------------------------------------------------- fail

SceneObject* PageLevelFail::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "LevelFail", true, &pop);
    auto* self = page->AddComponent<PageLevelFail>();
    self->mManager = manager;
    // The ribbon and level caption come first, followed by face, message, Retry and Home, which is
    // the order they pop in.
    LevelCard(pop, "LEVEL FAILED", Theme::kRed, Theme::kRedDark, &self->mTextLevel, self->mAniUI);
    Image* face = Circle(pop, "Face", {120, 40}, 250, {255, 236, 214, 255}, {250, 210, 180, 255}, true);
    Emoji(face->Object(), "Sad", "😢", {0, 0}, 190);
    self->mAniUI.push_back(face->Object());
    // This text remains only when there is no game session; otherwise FPageData replaces it with
    // the one from MessageKey.
    Text* msg = Label(pop, "Message", TextKey{"So close! Try again?"},
                      {120, -140}, 50, Theme::kBrown, Theme::kCream, 0);
    self->mTextMessage = msg;
    self->mAniUI.push_back(msg->Object());
    Button* retry = ButtonBox(pop, "Retry", TextKey{"RETRY"}, {-60, -290}, {340, 136},
                              Theme::kGreen, Theme::kGreenDark, [self] { self->FButtons(int(Buttons::Retry)); }, 60);
    Button* home = ButtonBox(pop, "Home", TextKey{"HOME"}, {320, -290}, {340, 136},
                             Theme::kOrange, Theme::kOrangeDark, [self] { self->FButtons(int(Buttons::Home)); }, 60);
    self->mAniUI.push_back(retry->Object());
    self->mAniUI.push_back(home->Object());
    SceneObject* chef = Node(pop, "Chef", {-560, -140});
    Emoji(chef, "Figure", "🧑‍🍳", {0, 0}, 360);
    Emoji(chef, "Sweat", "😓", {140, 120}, 120);
    self->mChef = chef;
    self->mChefRest = chef->LocalPosition();
    ShiftOrder(page, 400);
    page->SetActive(false);
    return page;
}

// Doubling the reached amount avoids the rounding of halving the target: for a target of 5,
// reaching 2 gives 4 < 5 and "Good start!", where 5 / 2 = 2 would already count as half. A target
// of 0 or less skips that test, so any progress reads "So close!".
const char* PageLevelFail::MessageKey(int reached, int target) {
    if (reached <= 0) return "Not this time. Try again?";
    if (target > 0 && reached * 2 < target) return "Good start! Try again?";
    return "So close! Try again?";
}

void PageLevelFail::FPageData() {
    mLeaving = false;
    if (GameManager* g = GameManager::Instance(); g && mTextMessage)
        UITextObserver::Attach(mTextMessage, MessageKey(g->mLevelPayment, g->MSubLevel().mTarget));
    StartSequence(Entrance(kChefTime, false));
    if (auto* a = AudioManager::Instance()) {
        a->FStopAllMusic();
        a->FPlayAudioSfx(a->mClipLevelFail);
    }
    // A failed level leaves the count alone, so the ad needs six levels completed beforehand.
    if (Modules::Save().mLevelsCompleted > 5) ResultReports::ShowLevelFailedInterstitialAd();
    GameManager* gm = GameManager::Instance();
    ResultReports::SetReachedPage(
        ResultReports::PageName("level_failed_", Modules::mLevelNoCurrent, gm ? gm->mSubLevelNo : 0));
    ShowLevelCaption(mTextLevel);
    Modules::ELevelResult.Invoke();
}

void PageLevelFail::FButtons(int button) {
    AudioManager::PlayButtonClick();
    // Once a button has chosen the way out, later taps on the closing page change nothing.
    if (mLeaving) return;
    // The scene name decides the way out: Retry loads the main game scene again, Home the menu on
    // its level selection page. An unknown button id falls through and leaves mLeaving false, so
    // the page stays usable.
    if (button == int(Buttons::Retry)) {
        // The same choice again; the free power-ups the level added to it stay free.
        LevelHandOver::FPrepareRetry();
        Modules::mLoadSceneName = SceneName::mGameMain;
        GoToLoading();
    } else if (button == int(Buttons::Home)) {
        // Unlike Next on the complete page, Home asks for the recommended power-up and does not
        // set mOpenLevelTarget.
        Modules::mOpenSpecialPageMenu = true;
        Modules::mShowRecommendedPowerUp = true;
        Modules::mOpenMenuPage = kLevelSelectionPage;
        Modules::mLoadSceneName = SceneName::mGameMenu;
        GoToLoading();
    }
}

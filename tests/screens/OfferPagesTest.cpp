// The level's offers, pause page and exit question on the real pages of a small headless level.
#include <algorithm>
#include <climits>
#include <functional>

#include "LevelScreensFixture.h"
#include "engine/ui/UIInput.h"
#include "game/data/SceneName.h"
#include "game/presentation/AudioManager.h"
#include "game/ui/level/ItemPausePowerData.h"
#include "game/ui/level/ItemPowerController.h"
#include "game/ui/level/PageExitLevel.h"
#include "game/ui/level/ResultReports.h"
#include "game/ui/level/PageOffer.h"
#include "game/ui/level/PagePause.h"
#include "game/ui/widgets/ToastController.h"

using namespace level_test;

namespace {

// Records what it is told to play and makes no sound, so a test can read back clip, volume and
// playing state. A clip never ends by itself here: mPlaying stays true until Stop, which is what
// lets the music test find its effect still ringing. Pitch and Loop are constants, so nothing can
// be checked through them.
struct SilentVoice : AudioVoice {
    std::string mClip;
    float mVolume = 0;
    bool mPlaying = false;
    void Play(const std::string& clip, float volume, float, bool, float) override {
        mClip = clip, mVolume = volume, mPlaying = true;
    }
    void Stop() override { mPlaying = false; }
    void SetVolume(float v) override { mVolume = v; }
    bool IsPlaying() const override { return mPlaying; }
    const std::string& Clip() const override { return mClip; }
    float Volume() const override { return mVolume; }
    float Pitch() const override { return 1; }
    bool Loop() const override { return true; }
};

// The customer count of 4 is matched by Reach(..., 4) in the payment test, which marks all of this
// level's customers as called and gone. The target of 100 coins stays unmet, since these tests
// earn nothing.
LevelData CustomersLevel() { return MakeLevel(MakeSub(LevelType::Customers, TargetType::Coins, 100, Customers(4))); }
// The last argument, 60, is the play time; the payment test waits up to 61 seconds for it to run
// out.
LevelData TimerLevel() { return MakeLevel(MakeSub(LevelType::Timer, TargetType::Coins, 100, Customers(2), 60)); }

class OfferPagesTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        // The controller gets a bare object as its toast, which is enough for messages to be
        // queued and read back by Toasted.
        SceneObject* canvas = SceneObject::Create("ToastCanvas");
        mToasts = canvas->AddComponent<ToastController>();
        mToasts->mToast = SceneObject::Create("Toast", canvas);
    }
    void TearDown() override {
        // The time scale is global and the pause and exit tests can end with it at 0. Without this
        // the next test would start with its game clock frozen.
        Time::SetTimeScale(1);
        LevelScreensTest::TearDown();
    }
    // Play runs with `called` customers already called and gone.
    void Reach(LevelData level, int called) {
        BuildScreens(std::move(level));
        StartPlay();
        // Equal counters leave nobody counted as still inside. They are written after play has
        // started, so nothing done by the start can overwrite them.
        gm->mCustomersIn = gm->mCustomersOut = called;
    }
    // Reads the queue and not the toast object, so a message counts from the moment it is queued.
    // The tests ask after Settle, so it must still be queued half a second later.
    bool Toasted() const { return !mToasts->mToastMessages.empty(); }
    template <class T>
    T* Page_(PagesMain p) const { return PageOf<T>(p); }
    bool Shown(PagesMain p) const { return ui->FIsPageOpen(p); }
    // Half a second lets a page finish popping in or out. The steps go on while the time scale is
    // 0, which the tests on the pause page depend on.
    void Settle() { RunFor(0.5f); }

    ToastController* mToasts = nullptr;
};

}  // namespace

// Each row sets stock and diamonds, plays until the offer appears and presses Add once. The price
// is 200: with no stock, 199 diamonds are refused and stay 199, while 250 leave 50. With stock 2
// and 500 diamonds, one item goes and the diamonds are untouched.
TEST_F(OfferPagesTest, MoreCustomersAndMoreTimeTakeStockFirstThenDiamonds) {
    struct Case {
        PowerUp power;
        int stock, diamonds;
        bool paid;
        int stockAfter, diamondsAfter;
        // True exactly in the rows without stock, because the price panel is hidden while an owned
        // item can pay.
        bool priceShown;
    } cases[] = {
        {PowerUp::MoreCustomers, 1, 0, true, 0, 0, false},
        {PowerUp::MoreCustomers, 0, 199, false, 0, 199, true},
        {PowerUp::MoreCustomers, 0, 200, true, 0, 0, true},
        {PowerUp::MoreTime, 2, 500, true, 1, 500, false},
        {PowerUp::MoreTime, 0, 250, true, 0, 50, true},
        {PowerUp::MoreTime, 0, 10, false, 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.power)) + " stock " + std::to_string(c.stock) + " diamonds " +
                     std::to_string(c.diamonds));
        // GoogleTest has already run SetUp before the body and will run TearDown after it, so
        // tearing down first keeps the calls paired. Each row then starts from a fresh level and
        // no toast or diamond carries over from the row before.
        TearDown();
        SetUp();
        mSave.mPowerUpsAvailable[size_t(c.power)] = c.stock;
        mSave.mTotalDiamonds = c.diamonds;
        const bool customers = c.power == PowerUp::MoreCustomers;
        const PagesMain page = customers ? PagesMain::MoreCustomers : PagesMain::MoreTime;
        Reach(customers ? CustomersLevel() : TimerLevel(), 4);
        // The timer level reaches its offer by letting its own clock run out. The customer level
        // has all its customers gone already, so its result is asked for directly.
        if (!customers) RunUntil([&] { return Shown(page); }, 61);
        else gm->FShowResult();
        Settle();
        ASSERT_TRUE(Shown(page));
        auto* offer = Page_<PageAddMore>(page);
        EXPECT_EQ(offer->mPanelCost->ActiveSelf(), c.priceShown);
        // The text is filled in even when the panel holding it is hidden, so this check needs no
        // condition.
        EXPECT_EQ(offer->mTextCost->mText, "200");

        ui->FButtonsPage(page, int(PageAddMore::Buttons::Add));
        Settle();
        EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(c.power)], c.stockAfter);
        EXPECT_EQ(mSave.mTotalDiamonds, c.diamondsAfter);
        EXPECT_EQ(Toasted(), !c.paid);
        EXPECT_EQ(Shown(page), !c.paid) << "a refused payment keeps the offer open";
        EXPECT_EQ(Achievement(customers ? AchievementsTypes::UseMoreCustomers : AchievementsTypes::UseMoreTime),
                  c.paid ? 1 : 0);
        // A refusal must not end the level, as the player can still answer the offer. The checks
        // below hold only for a paid offer.
        if (!c.paid) {
            EXPECT_FALSE(gm->mLevelEnded);
            continue;
        }
        if (customers) {
            // The purchase takes three off the departures: 4 - 3 = 1. The calls are checked only
            // as a lower bound, because customers may already have been called again during
            // Settle.
            EXPECT_EQ(gm->mCustomersOut, 1) << "three more departures are needed";
            EXPECT_TRUE(gm->mCustomersIn >= 1) << "the last records are called again";
        } else {
            EXPECT_TRUE(gm->mIsPlay);
            EXPECT_TRUE(gm->mCountDown);
            // The clock restarts from 30 seconds and has been running for the half second of
            // Settle, so about 29.5 remain.
            EXPECT_NEAR(gm->mCountDownTimer, 30.0f - 0.5f, 0.05f);
        }
        // Used the last one: the next offer shows the price.
        if (c.stockAfter == 0) {
            // Filling the page again by hand shows what the next opening would read. It matters
            // most for the row that began with stock 1, where the panel was hidden until that item
            // was used.
            offer->FPageData();
            EXPECT_TRUE(offer->mPanelCost->ActiveSelf());
        }
    }
}

// Each delay is bracketed by a tenth of a second on both sides. For MoreCustomers, with 1.0, the
// fail page must be absent at 0.9 and present at 1.1. The offer itself has to be gone during the
// wait.
TEST_F(OfferPagesTest, DecliningAnOfferFailsAfterItsDelay) {
    struct Case {
        PagesMain page;
        float delay;
        // Whether declining makes the customers in the room walk out while the delay runs.
        bool sendsAway;
    } cases[] = {{PagesMain::MoreCustomers, 1.0f, false},
                 {PagesMain::MoreTime, 3.5f, true},
                 {PagesMain::SecondChance, 3.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.page));
        TearDown();
        SetUp();
        Reach(c.page == PagesMain::MoreTime ? TimerLevel() : CustomersLevel(), 0);
        RunFor(3.0f);  // two customers walk in
        ASSERT_FALSE(gm->FCustomersInRoom().empty());
        // The three offers are reached in different ways: by a broken condition, by the result of
        // an unmet target, and by opening the page directly.
        if (c.page == PagesMain::SecondChance) gm->FAskSecondChance(Condition::NoBurning);
        else if (c.page == PagesMain::MoreTime) gm->FShowResult();
        else ui->FShowPage(PagesMain::MoreCustomers);
        Settle();
        ASSERT_TRUE(Shown(c.page));
        // One number serves all three pages, so their button lists must keep Close at the same
        // position.
        ui->FButtonsPage(c.page, 2);  // Close
        RunFor(c.delay - 0.1f);
        EXPECT_FALSE(Shown(PagesMain::LevelFail));
        EXPECT_FALSE(Shown(c.page));
        // A single customer who stays turns this false. An empty room would leave it true, which
        // is why the room is checked for customers before the offer opens.
        bool leaving = true;
        for (CustomerController* cc : gm->FCustomersInRoom()) leaving &= cc->mLeaving;
        EXPECT_EQ(leaving, c.sendsAway);
        RunFor(0.2f);
        EXPECT_TRUE(Shown(PagesMain::LevelFail));
        EXPECT_TRUE(gm->mLevelEnded);
    }
}

TEST_F(OfferPagesTest, SecondChanceIsPaidInDiamondsOnly) {
    Reach(CustomersLevel(), 0);
    mSave.mTotalDiamonds = 59;
    // Nine of every power-up are on hand, so a payment that fell back on stock would show up as a
    // changed count.
    mSave.mPowerUpsAvailable.assign(Modules::mTotalPowerUps, 9);
    gm->FAskSecondChance(Condition::NoThrow);
    Settle();
    auto* offer = Page_<PageSecondChance>(PagesMain::SecondChance);
    // The title depends on the condition that was broken; the one for NoBurning is checked at the
    // end without opening the page.
    EXPECT_EQ(offer->mTitleSecondChance->mText, "Ooops! You\nthrown food!");
    EXPECT_EQ(offer->mTextCostSecondChance->mText, "60");
    ui->FButtonsSecondChance(int(PageSecondChance::Buttons::Ok));
    Settle();
    EXPECT_TRUE(Toasted());
    EXPECT_TRUE(Shown(PagesMain::SecondChance));
    EXPECT_FALSE(gm->mIsPlay);
    EXPECT_EQ(mSave.mPowerUpsAvailable, std::vector<int>(Modules::mTotalPowerUps, 9)) << "no stock stands in";

    mSave.mTotalDiamonds = 60;
    // The same open page is pressed again after the diamonds reach the price of 60. A refused
    // payment must leave the offer usable without being reopened.
    ui->FButtonsSecondChance(int(PageSecondChance::Buttons::Ok));
    Settle();
    EXPECT_EQ(mSave.mTotalDiamonds, 0);
    EXPECT_FALSE(Shown(PagesMain::SecondChance));
    EXPECT_TRUE(gm->mIsPlay);
    EXPECT_EQ(PageSecondChance::FTitle(Condition::NoBurning), "Ooops! You\nburned food!");
}

TEST_F(OfferPagesTest, PauseStopsTheGameSilentlyAndBackContinues) {
    Reach(CustomersLevel(), 0);
    UIInput::BackKey();  // Escape: the level's own back action opens the pause page
    RunFor(0.05f);
    ASSERT_TRUE(Shown(PagesMain::Pause));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double frozen = Time::GameTimeExact();
    RunFor(1.0f);
    // Exact equality is intended: at a time scale of 0 a whole second of steps may add nothing at
    // all to the game clock.
    EXPECT_EQ(Time::GameTimeExact(), frozen);
    auto* pause = Page_<PagePause>(PagesMain::Pause);
    EXPECT_EQ(pause->mTextLevelNo->mText, "1-1");
    // The page popped in and the discard panel dropped into place on real time.
    EXPECT_NEAR(pause->mPauseDiscard->LocalPosition().y, pause->mPauseDiscardRest.y, 0.01f);

    // On the pause page itself the back key acts as Continue: it closes the page and sets the time
    // scale back to 1.
    UIInput::BackKey();
    RunFor(0.5f);
    EXPECT_FALSE(Shown(PagesMain::Pause));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_GT(Time::GameTimeExact(), frozen);
    EXPECT_TRUE(gm->mIsPlay);

    // Each opening reads the save again: two sub-levels of this level done, the one played is the
    // third; the boosters show the stock held now.
    mSave.mSubLevelCompleted[0] = 2;
    // This pointer and the page pointer are taken at the first opening and used again after the
    // second, so the page has to refresh its existing items and not build new ones.
    ItemPausePowerData* first = pause->mPowerUps[0];
    mSave.mPowerUpsUnlocked[size_t(first->mPowerUp)] = 1;
    mSave.mPowerUpsAvailable[size_t(first->mPowerUp)] = 7;
    UIInput::BackKey();
    RunFor(0.05f);
    ASSERT_TRUE(Shown(PagesMain::Pause));
    EXPECT_EQ(pause->mTextLevelNo->mText, "1-3");
    EXPECT_EQ(first->mTextCount->mText, "7");
}

TEST_F(OfferPagesTest, SwitchesAndDiscardModeAreSaved) {
    Reach(CustomersLevel(), 0);
    mSave.mVolumeMusic = 1;
    mSave.mVolumeSound = 0.4f;
    // The discard mode is held both in the save and in Modules. Both start at 2 here and each
    // press must change them together.
    mSave.mDiscardCount = 2;
    Modules::mDiscardCount = 2;
    ui->FShowPage(PagesMain::Pause);
    Settle();
    auto* pause = Page_<PagePause>(PagesMain::Pause);
    EXPECT_FALSE(pause->mMusicOff->ActiveSelf());
    EXPECT_FALSE(pause->mSoundOff->ActiveSelf()) << "0.4 is not off";
    using B = PagePause::Buttons;
    ui->FButtonsPause(int(B::Music));
    ui->FButtonsPause(int(B::Sound));
    EXPECT_EQ(mSave.mVolumeMusic, 0.0f);
    EXPECT_EQ(mSave.mVolumeSound, 0.0f);
    EXPECT_TRUE(pause->mMusicOff->ActiveSelf());
    EXPECT_TRUE(pause->mSoundOff->ActiveSelf());
    // Switching on gives full volume, not the 0.4 that was set before the sound was switched off.
    ui->FButtonsPause(int(B::Sound));
    EXPECT_EQ(mSave.mVolumeSound, 1.0f);

    // From the starting value 2 the presses alternate between the two modes: 3, 2, 3.
    const int modes[] = {3, 2, 3};
    for (int m : modes) {
        ui->FButtonsPause(int(B::DiscardMode));
        EXPECT_EQ(mSave.mDiscardCount, m);
        EXPECT_EQ(Modules::mDiscardCount, m);
        EXPECT_EQ(pause->mTextDiscard->mText, std::to_string(m));
    }
    // Only the save is set to 5 while Modules still holds 3. The press must therefore go by the
    // saved value; going by 3 would have written 2.
    mSave.mDiscardCount = 5;  // not a mode: left alone
    ui->FButtonsPause(int(B::DiscardMode));
    EXPECT_EQ(mSave.mDiscardCount, 5);
}

TEST_F(OfferPagesTest, MusicSwitchedOnWhilePausedRestartsSilentlyUntilContinue) {
    // Created before the level is built, so the music begun at the level start already goes
    // through the silent voices.
    auto* audio = SceneObject::Create("Audio")->AddComponent<AudioManager>(
        2, 2, [] { return std::make_unique<SilentVoice>(); });
    mSave.mVolumeMusic = 1;
    mSave.mVolumeSound = 1;
    Reach(CustomersLevel(), 0);
    AudioVoice* music = audio->mComponentsSoundMusic[0].get();
    ASSERT_TRUE(music->IsPlaying()) << "the room's music plays from the level start";
    audio->FPlayAudioSfx(audio->mClipNewOrder);  // a sound still ringing as the pause opens
    // Which voice the manager picks for the effect is left to it, so the one now playing is
    // searched for.
    AudioVoice* sfx = nullptr;
    for (auto& v : audio->mComponentsSoundSfx)
        if (v->IsPlaying()) sfx = v.get();
    ASSERT_NE(sfx, nullptr);
    ui->FShowPage(PagesMain::Pause);
    Settle();
    EXPECT_EQ(music->Volume(), 0.0f) << "paused: silent";
    EXPECT_EQ(sfx->Volume(), 0.0f) << "the sound too";
    using B = PagePause::Buttons;
    // The first press stops the voice and the second starts it again. The restart must keep to the
    // paused volume of 0, or the music would sound out over the pause page.
    ui->FButtonsPause(int(B::Music));
    EXPECT_FALSE(music->IsPlaying());
    ui->FButtonsPause(int(B::Music));
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), audio->mClipGamePlayBG[0]);
    EXPECT_EQ(music->Volume(), 0.0f) << "still paused";
    ui->FButtonsPause(int(B::Continue));
    // Checked without a step in between, so the volume has to return within the Continue press
    // itself. It returns to 1, the value the Music switch put back in the save.
    EXPECT_EQ(music->Volume(), 1.0f);
}

// Picks wait in mPowerUpsAdded while the page is open. Continue moves them to mPowerUpsSelected
// and empties the list; they are active and one of each is paid for by the time the page has
// closed.
TEST_F(OfferPagesTest, PowerUpsPickedOnPauseWorkFromContinueAndCostOnlyThen) {
    mSave.mPowerUpsUnlocked[size_t(PowerUp::HelpingHand)] = 0;
    mSave.mPowerUpsAvailable[size_t(PowerUp::InstantCook)] = 0;
    Modules::mPowerUpsSelected = {PowerUp::NoOverCook};
    Reach(CustomersLevel(), 0);
    // Copied after the level has started, so anything taken by the start itself does not count as
    // a cost of picking.
    const std::vector<int> stockAtStart = mSave.mPowerUpsAvailable;
    // Looks an item up by its power, so this test does not depend on the order of the items on the
    // page.
    auto pick = [&](PowerUp p) -> ItemPausePowerData* {
        for (ItemPausePowerData* i : Page_<PagePause>(PagesMain::Pause)->mPowerUps)
            if (i->mPowerUp == p) return i;
        return nullptr;
    };
    ui->FShowPage(PagesMain::Pause);
    Settle();
    ItemPausePowerData* chosen = pick(PowerUp::NoOverCook);
    EXPECT_TRUE(chosen->mIsActive);
    EXPECT_TRUE(chosen->mSelection->ActiveSelf());
    chosen->FButtonPower();  // chosen before the level: cannot be dropped
    EXPECT_TRUE(chosen->mSelection->ActiveSelf());
    pick(PowerUp::HelpingHand)->FButtonPower();  // locked
    pick(PowerUp::InstantCook)->FButtonPower();  // no stock
    EXPECT_TRUE(pick(PowerUp::HelpingHand)->mIconLock->ActiveSelf());
    EXPECT_TRUE(Modules::mPowerUpsAdded.empty());
    pick(PowerUp::DoublePay)->FButtonPower();
    pick(PowerUp::ComboExtender)->FButtonPower();
    pick(PowerUp::ComboExtender)->FButtonPower();  // twice: dropped again
    // Three presses on ComboExtender add, drop and add it again. It ends up behind DoublePay, as
    // the list keeps the order of picking.
    pick(PowerUp::ComboExtender)->FButtonPower();
    EXPECT_EQ(Modules::mPowerUpsAdded, (std::vector<PowerUp>{PowerUp::DoublePay, PowerUp::ComboExtender}));
    EXPECT_EQ(mSave.mPowerUpsAvailable, stockAtStart) << "picking takes nothing yet";
    EXPECT_FALSE(gm->FIsPowerUp(PowerUp::DoublePay));

    ui->FButtonsPause(int(PagePause::Buttons::Continue));
    // The second press must not add the picks again or pay twice: DoublePay is counted once in the
    // selection and its stock falls by exactly one.
    ui->FButtonsPause(int(PagePause::Buttons::Continue));  // a second press on the closing page
    // Taps on the page while it pops out pick nothing and drop nothing: a new pick would never be
    // activated nor paid, yet be revealed at the level's start; a dropped one was already paid.
    mSave.mPowerUpsAvailable[size_t(PowerUp::InstantCook)] = 2;
    pick(PowerUp::InstantCook)->FButtonPower();
    pick(PowerUp::DoublePay)->FButtonPower();
    EXPECT_TRUE(Modules::mPowerUpsAdded.empty());
    EXPECT_EQ(std::count(Modules::mPowerUpsSelected.begin(), Modules::mPowerUpsSelected.end(), PowerUp::InstantCook), 0);
    EXPECT_EQ(std::count(Modules::mPowerUpsSelected.begin(), Modules::mPowerUpsSelected.end(), PowerUp::DoublePay), 1);
    RunFor(1.5f);
    EXPECT_FALSE(gm->FIsPowerUp(PowerUp::InstantCook));
    EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(PowerUp::InstantCook)], 2);
    EXPECT_TRUE(gm->FIsPowerUp(PowerUp::DoublePay));
    EXPECT_TRUE(gm->FIsPowerUp(PowerUp::ComboExtender));
    EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(PowerUp::DoublePay)], stockAtStart[size_t(PowerUp::DoublePay)] - 1);
    EXPECT_EQ(mSave.mPowerUpsAvailable[size_t(PowerUp::ComboExtender)],
              stockAtStart[size_t(PowerUp::ComboExtender)] - 1);
    EXPECT_EQ(ui->mBoosterTimeInterval, 10.0f);
    EXPECT_TRUE(hud->mIconPowerUp[size_t(PowerUp::DoublePay)]->Object()->ActiveSelf());
    EXPECT_TRUE(hud->mIconPowerUp[size_t(PowerUp::DoublePay)]->mIconPower->ActiveSelf()) << "revealed";

    // Opened again: the list starts empty and the added ones are now the level's own.
    ui->FShowPage(PagesMain::Pause);
    Settle();
    EXPECT_TRUE(Modules::mPowerUpsAdded.empty());
    // DoublePay now has the standing NoOverCook had at the first opening, as a power-up already in
    // use by the level.
    EXPECT_TRUE(pick(PowerUp::DoublePay)->mIsActive);
}

TEST_F(OfferPagesTest, ExitLeavesForTheMapWithNothingSpentOrRefunded) {
    mSave.mTotalEnergy = 2;
    Reach(CustomersLevel(), 0);
    const std::vector<int> stock = mSave.mPowerUpsAvailable;
    ui->FShowPage(PagesMain::Pause);
    Settle();
    // Picked but never confirmed with Continue, so leaving must drop the pick without touching the
    // stock.
    Page_<PagePause>(PagesMain::Pause)->mPowerUps[1]->FButtonPower();  // DoublePay picked...
    ui->FButtonsPause(int(PagePause::Buttons::Exit));
    Settle();
    ASSERT_TRUE(Shown(PagesMain::ExitLevel));
    EXPECT_EQ(Page_<PageExitLevel>(PagesMain::ExitLevel)->mTextExitLevelNo->mText, "1-1");
    UIInput::BackKey();  // back on the question: No, the pause page stays
    Settle();
    EXPECT_FALSE(Shown(PagesMain::ExitLevel));
    EXPECT_TRUE(Shown(PagesMain::Pause));

    ui->FButtonsPause(int(PagePause::Buttons::Exit));
    Settle();
    ui->FButtonsExitLevel(int(PageExitLevel::Buttons::Yes));
    RunFor(0.1f);
    EXPECT_EQ(Modules::mLoadSceneName, SceneName::mGameMenu);
    EXPECT_TRUE(Modules::mOpenSpecialPageMenu);
    EXPECT_EQ(Modules::mOpenMenuPage, 1);
    EXPECT_TRUE(Shown(PagesMain::Loading));
    // The scale is still 0 when this test ends; TearDown puts it back to 1.
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the menu starts the game again";
    EXPECT_EQ(mSave.mTotalEnergy, 2);
    EXPECT_EQ(mSave.mPowerUpsAvailable, stock) << "...and never paid for";
}

// Home from the pause page is a level end for the interstitial rule: after five levels only.
TEST_F(OfferPagesTest, LeavingFromThePauseAsksForTheInterstitialOnlyAfterFiveLevels) {
    // The two values sit on either side of the limit: 5 completed levels ask for nothing, 6 ask
    // once.
    for (int completed : {5, 6}) {
        SCOPED_TRACE(completed);
        TearDown();
        SetUp();
        int asked = 0;
        // The hook is static and holds a reference to a local of this loop pass. It is cleared
        // below before that local goes away, or a later call would write to a dead variable.
        ResultReports::mShowPauseToHomeInterstitialAd = [&asked] { ++asked; };
        mSave.mLevelsCompleted = completed;
        Reach(CustomersLevel(), 0);
        ui->FShowPage(PagesMain::Pause);
        Settle();
        ui->FButtonsPause(int(PagePause::Buttons::Exit));
        Settle();
        ui->FButtonsExitLevel(int(PageExitLevel::Buttons::Yes));
        ui->FButtonsExitLevel(int(PageExitLevel::Buttons::Yes));  // a second tap while leaving
        RunFor(0.1f);
        ResultReports::mShowPauseToHomeInterstitialAd = nullptr;
        EXPECT_EQ(asked, completed > 5 ? 1 : 0);
    }
}

TEST_F(OfferPagesTest, BackOnAnOfferWithoutItsOwnActionPausesOverItAndContinueReturnsToIt) {
    Reach(TimerLevel(), 0);
    gm->FShowResult();  // below target: more time is offered, play stopped
    Settle();
    ASSERT_TRUE(Shown(PagesMain::MoreTime));
    UIInput::BackKey();
    Settle();
    EXPECT_TRUE(Shown(PagesMain::Pause)) << "the action below the offer is the level's pause";
    UIInput::BackKey();
    Settle();
    EXPECT_FALSE(Shown(PagesMain::Pause));
    EXPECT_TRUE(Shown(PagesMain::MoreTime)) << "the offer still waits for an answer";
    // Continue returns to the state before the pause, and there the offer had already stopped
    // play. Starting play here would run the level behind an open offer.
    EXPECT_FALSE(gm->mIsPlay);
    EXPECT_FALSE(gm->mLevelEnded);
}

// A page the level opens over another draws over all of it, and so takes the taps where they overlap:
// the HUD and its flying coins under the offers, the offers under the pause page, the pause page under
// the exit question.
TEST_F(OfferPagesTest, EachLevelPageDrawsOverThePagesItOpensOver) {
    // No page is opened: the drawing orders are read from the built object trees as they stand.
    BuildScreens(CustomersLevel());
    using P = PagesMain;
    // Starts inverted, with the low end at the highest integer, so the first object visited sets
    // both ends.
    struct Range {
        int lo = INT_MAX, hi = INT_MIN;
    };
    // Held in a std::function because the lambda has to call itself by name to walk down through
    // the children.
    std::function<void(const SceneObject*, Range&)> collect = [&collect](const SceneObject* o, Range& r) {
        r.lo = std::min(r.lo, o->Order());
        r.hi = std::max(r.hi, o->Order());
        for (const auto& c : o->Children()) collect(c.get(), r);
    };
    auto range = [&](PagesMain p) {
        Range r;
        collect(ui->mPages[size_t(p)].Get(), r);
        return r;
    };
    // The pairs build up a stack: the game screen, then the offers, then the pause page, then the
    // exit question.
    const std::pair<P, P> stacks[] = {
        {P::GamePlay, P::MoreCustomers}, {P::GamePlay, P::MoreTime}, {P::GamePlay, P::SecondChance},
        {P::MoreCustomers, P::Pause},    {P::SecondChance, P::Pause}, {P::Pause, P::ExitLevel},
    };
    for (const auto& [under, over] : stacks) {
        SCOPED_TRACE(std::to_string(int(under)) + " under " + std::to_string(int(over)));
        // The topmost object below must be strictly under the lowest object above. Comparing only
        // the page roots would miss a child that reaches into the next page's range.
        EXPECT_LT(range(under).hi, range(over).lo);
    }
}

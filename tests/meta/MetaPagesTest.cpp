/*
 * Plays the menu's meta pages as a player would. A test prepares mSave, opens a page, presses its
 * buttons or calls the methods behind them, runs frames, and then compares the widgets with the
 * save, the toasts and the back-key stack. The save is filled in before a page opens because
 * opening is when the page reads it. Static hooks and settings outlive a page, so the tests that
 * change them put them back. Other tests hold the guide to the shipped levels and look for empty
 * captions on the pages.
 */
#include "MetaPagesFixture.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/data/EnumNames.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/meta/DailyBonus.h"
#include "game/data/meta/ProfileUnlocks.h"
#include "game/data/meta/StoredTime.h"
#include "game/ui/meta/ItemAchievement.h"
#include "game/ui/meta/ItemTask.h"
#include "game/ui/meta/PageAchievements.h"
#include "game/ui/meta/PageCupCake.h"
#include "game/ui/meta/PageDailyBonus.h"
#include "game/ui/meta/PageDailyTasks.h"
#include "game/ui/meta/GuideEntries.h"
#include "game/ui/meta/PageGuide.h"
#include "game/ui/meta/PageProfile.h"
#include "game/ui/meta/PageSettings.h"
#include "game/ui/meta/PageShield.h"
#include "game/ui/meta/PageWorld.h"
#include "game/ui/meta/ProfileBadge.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"

namespace {

// ---------------------------------------------------------------- daily bonus

class DailyBonusPageTest : public MetaPagesTest {
protected:
    // The hook is static and may capture a local of the test that set it, so it must not outlast
    // that test.
    void TearDown() override {
        PageDailyBonus::sShowDoubleRewardVideo = nullptr;
        MetaPagesTest::TearDown();
    }
    PageDailyBonus* Page() const { return PageOf<PageDailyBonus>(PagesMenu::DailyBonus); }
};

TEST_F(DailyBonusPageTest, CollectPaysOnceClosesAfterAMomentAndGivesTheMapBack) {
    ASSERT_TRUE(DailyBonus::FIsDailyBonus());  // the map entry of a new save
    ui->FShowPage(PagesMenu::DailyBonus, 0.5f);
    Run(1.0f);
    ASSERT_TRUE(IsOpen(PagesMenu::DailyBonus));
    EXPECT_FALSE(Modules::mInputLevelSelection);
    EXPECT_EQ(Page()->mCells[0].mTextDay->mText, "DAY 1");
    EXPECT_TRUE(Page()->mCells[0].mIconHighlighter->ActiveSelf());
    EXPECT_TRUE(Page()->mCells[1].mIconLock->ActiveSelf());
    EXPECT_FALSE(Page()->mButtonX2DB->Object()->ActiveSelf()) << "no video layer: no doubled collect offered";

    Page()->mButtonCollectDB->Click();
    // Coins are compared only after both clicks, so a second payment would show as 350 instead of
    // 300.
    Page()->mButtonCollectDB->Click();  // a second tap on the fading page
    EXPECT_EQ(mSave.mTotalCoins, 250 + 50);
    EXPECT_EQ(LastToast(), "50 Coins Added Successfully");
    // The map takes input again at once on collecting, while the page is still on screen.
    EXPECT_TRUE(Modules::mInputLevelSelection);
    Run(1.0f);
    EXPECT_TRUE(IsOpen(PagesMenu::DailyBonus)) << "stays 1.5 s for the tick to be seen";
    Run(1.0f);
    EXPECT_FALSE(IsOpen(PagesMenu::DailyBonus));
    EXPECT_EQ(BackActions(), 0u);
}

TEST_F(DailyBonusPageTest, TheDoubledCollectPaysTwiceAndLocksCollect) {
    int videos = 0;
    // Counts the call and, through the comma operator, returns true. No reward is given here: the
    // test reports the finished video itself, so it can look at the balance in between.
    PageDailyBonus::sShowDoubleRewardVideo = [&videos] { return ++videos, true; };
    // Grants day one first; without a granted day there would be nothing to double.
    DailyBonus::FIsDailyBonus();
    Open(PagesMenu::DailyBonus);
    ASSERT_TRUE(Page()->mButtonX2DB->Object()->ActiveSelf());
    Page()->mButtonX2DB->Click();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(mSave.mTotalCoins, 250) << "nothing is paid before the video completes";
    PageDailyBonus::FDoubleRewardGranted();
    EXPECT_EQ(mSave.mTotalCoins, 250 + 100);
    // Collect and the repeated report both come after the doubled payment, and neither may add to
    // the 350 coins.
    Page()->mButtonCollectDB->Click();
    PageDailyBonus::FDoubleRewardGranted();  // a late second report of the same video
    EXPECT_EQ(mSave.mTotalCoins, 250 + 100);
}

TEST_F(DailyBonusPageTest, TheBackKeyInCollectModeLeavesTheDayDue) {
    DailyBonus::FIsDailyBonus();
    Open(PagesMenu::DailyBonus);
    ASSERT_EQ(BackActions(), 1u);
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    Run(0.5f);
    EXPECT_FALSE(IsOpen(PagesMenu::DailyBonus));
    EXPECT_EQ(BackActions(), 0u);
    EXPECT_EQ(mSave.mTotalCoins, 250);
    // Leaving by the back key takes the grant back: the day returns to 0 and the stored time is
    // emptied, so the bonus is not lost.
    EXPECT_EQ(mSave.mDailyBonusDay, 0);
    // value_or covers both forms of no grant, a missing time and an empty text.
    EXPECT_FALSE(mSave.mDailyBonusCollectedTime.value_or("").size());
    EXPECT_TRUE(DailyBonus::FIsDailyBonus()) << "nothing was collected: the day is still due";
    // Collected, the grant stands: a withdrawal then changes nothing.
    Open(PagesMenu::DailyBonus);
    Page()->mButtonCollectDB->Click();
    DailyBonus::FWithdrawGrant();
    EXPECT_EQ(mSave.mDailyBonusDay, 1);
    EXPECT_EQ(mSave.mTotalCoins, 250 + 50);
}

TEST_F(DailyBonusPageTest, ViewModeCountsDownAndTurnsIntoCollectModeWhenTheDayComes) {
    DailyBonus::FIsDailyBonus();
    // 23 h after the grant one hour of the period is left, which the timer shows as 01:00:00.
    Move(hours(23));
    // The button opens the page to look at while no day is due; mButtonDailyBonus is true in this
    // mode.
    PageDailyBonus::FButtonDailyBonus();
    Run(0.5f);
    ASSERT_TRUE(IsOpen(PagesMenu::DailyBonus));
    EXPECT_TRUE(Page()->mButtonDailyBonus);
    EXPECT_EQ(Page()->mTextRewardTimer->mText, "01:00:00");
    EXPECT_TRUE(Page()->mCells[0].mIconTick->ActiveSelf());
    EXPECT_FALSE(Page()->mButtonsCollect->ActiveSelf());
    Move(minutes(59) + seconds(30));
    Run(0.1f);
    EXPECT_EQ(Page()->mTextRewardTimer->mText, "00:00:30");
    // The last 30 s complete the 24 h. The open page notices this in its own update, grants day 2
    // and swaps the countdown for the collect buttons without being opened again.
    Move(seconds(30));
    Run(0.1f);
    EXPECT_FALSE(Page()->mButtonDailyBonus);
    EXPECT_EQ(mSave.mDailyBonusDay, 2);
    EXPECT_TRUE(Page()->mButtonsCollect->ActiveSelf());
    EXPECT_TRUE(Page()->mCells[1].mIconHighlighter->ActiveSelf());
    // Kept from before the collect, because the fade is judged by comparing the icon's alpha with
    // it.
    const uint8_t shown = Page()->mCells[1].mIcon->mColor.a;
    Page()->mButtonCollectDB->Click();
    // Day 2 pays 100. Day 1 was granted but not collected here, so the balance is 350 and not 400.
    EXPECT_EQ(mSave.mTotalCoins, 250 + 100);
    EXPECT_LT(Page()->mCells[1].mIcon->mColor.a, shown) << "the day just taken fades";
}

TEST_F(DailyBonusPageTest, TheButtonOnANewSaveGrantsTheFirstDayInsteadOfCountingFromNothing) {
    // FIsDailyBonus is deliberately not called first: the button itself has to find the day due
    // and grant it.
    PageDailyBonus::FButtonDailyBonus();
    Run(0.5f);
    EXPECT_FALSE(Page()->mButtonDailyBonus);
    EXPECT_EQ(mSave.mDailyBonusDay, 1);
    EXPECT_TRUE(Page()->mButtonsCollect->ActiveSelf());
}

// ---------------------------------------------------------------- daily tasks

TEST_F(MetaPagesTest, ATaskStartedCountedAndCollectedPaysThroughTheRewardPageOnce) {
    Open(PagesMenu::DailyTasks);
    auto* board = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks);
    ASSERT_EQ(board->mTasksCreated.size(), 4u);
    // The same card is used to the end of the test, since opening the page again updates the cards
    // it has.
    ItemTask* card = board->mTasksCreated[0];
    EXPECT_EQ(card->mTextStatus->mText, "START");
    EXPECT_TRUE(card->mButtonSwitch->Object()->ActiveSelf());
    card->mButtonStart->Click();
    EXPECT_EQ(card->mTextStatus->mText, "ACTIVE");
    EXPECT_TRUE(card->mButtonSwitch->Object()->ActiveSelf()) << "a running task may still be switched";
    Modules::FDailyTask(DailyTasksType::CompleteLevels, 3);  // level play raises it
    Open(PagesMenu::DailyTasks);                              // the board is read again on opening
    EXPECT_EQ(card->mTextStatus->mText, "COLLECT");
    EXPECT_EQ(card->mTextData->mText, "3/3");
    card->mButtonStart->Click();
    Run(0.5f);
    ASSERT_TRUE(IsOpen(PagesMenu::Reward));
    EXPECT_TRUE(IsOpen(PagesMenu::DailyTasks)) << "the board stays under its reward";
    // The reward is paid here and not by the card's own button. The second click lands on a page
    // already closing and must add nothing: 2 diamonds become 3.
    Click(PagesMenu::Reward, "Pop/Card/Collect");
    Click(PagesMenu::Reward, "Pop/Card/Collect");
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 1);
    Run(1.0f);
    EXPECT_FALSE(IsOpen(PagesMenu::Reward));
    EXPECT_EQ(card->mTextStatus->mText, "ACHIEVED");
    EXPECT_FALSE(card->mButtonSwitch->Object()->ActiveSelf()) << "a paid task offers no switch";
    // One task is collected, and the gift needs three.
    EXPECT_FALSE(board->mButtonGiftBox->mInteractable);
}

TEST_F(MetaPagesTest, TheGiftOpensAfterThreeTasksAndPaysThree) {
    Open(PagesMenu::DailyTasks);
    auto* board = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks);
    // Sets three of the four collected marks directly. They are not the first three slots, so this
    // also shows that the gift goes by the count and not by position.
    mSave.mDailyTasksCollected = {1, 1, 0, 1};
    Open(PagesMenu::DailyTasks);
    ASSERT_TRUE(board->mButtonGiftBox->mInteractable);
    // The covers are lifted by the number collected, so the third one is gone although the task in
    // the third slot is not done.
    for (SceneObject* cover : {board->mTasksLocked[0].Get(), board->mTasksLocked[2].Get()}) EXPECT_FALSE(cover->ActiveSelf());
    board->mButtonGiftBox->Click();
    EXPECT_FALSE(board->mButtonGiftBox->mInteractable);
    Run(0.5f);
    Click(PagesMenu::Reward, "Pop/Card/Collect");
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 3);
}

// ---------------------------------------------------------------- achievements

TEST_F(MetaPagesTest, AchievementCardsTakeTheirRewardAndTheListScrollsToTheFirstReady) {
    // Index 29 is the last of the 30 achievements, so the list has to scroll its full length to
    // reach the ready card.
    mSave.mAchievementsCollectedData[29] = 6;
    Open(PagesMenu::Achievements);
    auto* page = PageOf<PageAchievements>(PagesMenu::Achievements);
    ASSERT_EQ(page->mAchievementsCreated, 30);
    EXPECT_TRUE(page->mAutoScrollAchievements);
    Run(3.0f);
    EXPECT_FALSE(page->mAutoScrollAchievements);
    // A vertical position of 0 is the bottom of the list.
    EXPECT_NEAR(page->mScrollBarAchievements->NormalizedPosition().y, 0.0f, 1e-4);
    ItemAchievement* last = page->mScrollBarAchievements->mContent->Children().back()->GetComponent<ItemAchievement>();
    ASSERT_EQ(last->mId, 29);
    ASSERT_TRUE(last->mButtonTakeReward->ActiveSelf());
    last->mButtonTakeReward->GetComponent<Button>()->Click();
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 5);
    EXPECT_TRUE(last->mButtonTakeReward->ActiveSelf()) << "6 also passes the next target of 5";
    last->mButtonTakeReward->GetComponent<Button>()->Click();
    // The rewards are 5 and then 10 diamonds, which makes 15 on top of the 2 held at the start.
    EXPECT_EQ(mSave.mTotalDiamonds, 2 + 15);
    EXPECT_TRUE(last->mBar->ActiveSelf());
    // The third target is 9 and the count is still 6, so the card shows its bar again instead of
    // the button.
    EXPECT_EQ(last->mTextCollectedData->mText, "6/9");
    Open(PagesMenu::Achievements);  // opened again: the cards are not made twice
    EXPECT_EQ(page->mScrollBarAchievements->mContent->Children().size(), 30u);
}

// ---------------------------------------------------------------- cupcakes

TEST_F(MetaPagesTest, TheCupcakePagePaysADueRefillOnceAndRunsTheCountdown) {
    // Slot 8 of the power-up lists holds the cupcakes.
    mSave.mPowerUpsUnlocked[8] = 1;
    mSave.mLevelCupCake = 2;
    mSave.mPowerUpsAvailable[8] = 1;
    mSave.mCupCakeTime = StoredTime::FromNow(-3 * 24 * 3600);  // due while the game was closed
    Open(PagesMenu::CupCake);
    auto* page = PageOf<PageCupCake>(PagesMenu::CupCake);
    // One refill adds 5 to the 1 left. Three days hold eighteen periods of 4 h, yet only a single
    // refill is paid for them.
    EXPECT_EQ(mSave.mPowerUpsAvailable[8], 6);
    EXPECT_EQ(page->mTextTotalCupCakes->mText, "6/10");
    // With 6 of 10 the box still has room, so a new 4 h countdown starts at once.
    EXPECT_TRUE(page->mShowTimerCupCake);
    EXPECT_EQ(page->mTextTimerCupCakes->mText, "04:00:00");
    Move(hours(1));
    Run(0.1f);
    EXPECT_EQ(page->mTextTimerCupCakes->mText, "03:00:00");
    Move(hours(3));
    Run(0.1f);
    // A refill of 5 would make 11; the box stops at its storage of 10.
    EXPECT_EQ(page->mTextTotalCupCakes->mText, "10/10");
    // A full box has nothing to wait for or to buy, so both the timer and the button are off.
    EXPECT_FALSE(page->mShowTimerCupCake);
    EXPECT_FALSE(page->mButtonGetCupCakes->mInteractable);

    // Taking 6 from 10 leaves 4, and the countdown begins with a full 4 h because none was
    // running.
    Modules::FDeductPowerUp(PowerUp::CupCake, 6);  // used in a level, from a full box
    Open(PagesMenu::CupCake);
    EXPECT_EQ(page->mTextTimerCupCakes->mText, "04:00:00");
    Click(PagesMenu::CupCake, "Pop/Card/Get");
    EXPECT_EQ(mSave.mPowerUpsAvailable[8], 4) << "2 diamonds do not buy a refill";
    EXPECT_EQ(LastToast(), "Not Enough Diamonds");
    ASSERT_TRUE(BackButtonHandler::FPressBack());
    Run(0.5f);
    EXPECT_FALSE(IsOpen(PagesMenu::CupCake));
    EXPECT_FALSE(page->mShowTimerCupCake) << "the countdown stops with the page";
}

TEST_F(MetaPagesTest, TheCakeButtonFollowsTheUnlock) {
    SceneObject* parts = SceneObject::Create("Parts");
    Button* button = SceneObject::Create("Cake")->AddComponent<Button>();
    Text* count = SceneObject::Create("Count")->AddComponent<Text>();
    // The call sets the button, the count and the listed parts from the save as it is now. It has
    // to be repeated after the unlock for them to change.
    PageCupCake::FCupCakeButton(button, count, {parts});
    EXPECT_FALSE(button->mInteractable);
    EXPECT_FALSE(parts->ActiveSelf());
    mSave.mPowerUpsUnlocked[8] = 1;
    PageCupCake::FCupCakeButton(button, count, {parts});
    EXPECT_TRUE(button->mInteractable);
    EXPECT_TRUE(parts->ActiveSelf());
    EXPECT_EQ(count->mText, "3/5");
}

// ---------------------------------------------------------------- profile

TEST_F(MetaPagesTest, ProfileChoicesWaitForSaveAndALockedTileNamesItsLevel) {
    // Three completed levels open the second avatar, while the third waits for level 6.
    mSave.mLevelsCompleted = 3;
    Open(PagesMenu::Profile);
    auto* page = PageOf<PageProfileController>(PagesMenu::Profile);
    EXPECT_TRUE(page->mAvatarData[0].mTick->ActiveSelf());
    EXPECT_FALSE(page->mAvatarData[1].mLock->ActiveSelf()) << "opened by three completed levels";
    EXPECT_TRUE(page->mAvatarData[2].mLock->ActiveSelf());

    page->FAvatarClick(2);
    Run(0.1f);
    ASSERT_TRUE(page->mDialog->ActiveSelf());
    EXPECT_EQ(page->mDialog->GetComponentInChildren<Text>(true)->mText, "Unlocks at Level 6");
    // A tap on a locked tile opens the dialog and leaves the choice as it was.
    EXPECT_EQ(page->mChangedAvatar, 0);

    // The avatar and the name are held by the page until Save; closing the page drops them both.
    page->FAvatarClick(1);
    page->mNameInput->SetText("Anna");
    Click(PagesMenu::Profile, "Pop/Card/Close");
    Run(0.5f);
    EXPECT_EQ(mSave.mAvatar, 0);
    EXPECT_EQ(*mSave.mNameProfile, "You");

    Open(PagesMenu::Profile);
    EXPECT_EQ(page->mNameInput->TextValue(), "") << "dropped changes are reset from the save; no name yet: the placeholder";
    EXPECT_EQ(page->mNameProfile->mText, "You");
    // Saving with the field left empty keeps the default name and takes the avatar.
    page->FAvatarClick(1);
    Click(PagesMenu::Profile, "Pop/Card/Preview/Save");
    EXPECT_EQ(mSave.mAvatar, 1);
    EXPECT_EQ(*mSave.mNameProfile, "You");
    EXPECT_EQ(LastToast(), "");
    page->mNameInput->SetText("  Anna  ");
    Click(PagesMenu::Profile, "Pop/Card/Preview/Save");
    EXPECT_EQ(mSave.mAvatar, 1);
    // The spaces around the name are cut off before it is stored.
    EXPECT_EQ(*mSave.mNameProfile, "Anna");
    // Only spaces leave no name after trimming. Save then refuses, keeps the stored name and
    // writes it back into the field, unlike the untouched empty field above, which passes without
    // a toast.
    page->mNameInput->SetText("   ");
    Click(PagesMenu::Profile, "Pop/Card/Preview/Save");
    EXPECT_EQ(*mSave.mNameProfile, "Anna");
    EXPECT_EQ(LastToast(), "Please enter a name");
    EXPECT_EQ(page->mNameInput->TextValue(), "Anna");
}

// ---------------------------------------------------------------- reading direction

// In Arabic the boards and grids read from the right, as the language does: the first of each row
// stands right of the second, a card's own parts (the trophy, the title, the button) swap sides, and
// a task's bar grows from the right. The same pages in English read from the left.
TEST_F(MetaPagesTest, BoardsAndGridsReadFromTheRightInArabic) {
    // The two objects are looked up by a function and not stored, so that they are read after
    // their page has been opened.
    struct Pair {
        const char* what;
        PagesMenu page;
        std::function<std::pair<SceneObject*, SceneObject*>()> firstAndNext;
    };
    // The first achievement card stands for the others. Two lambdas, the table entry and the fill
    // check below, go through it.
    auto achievement = [this]() -> ItemAchievement* {
        auto cards = PageOf<PageAchievements>(PagesMenu::Achievements)->Object()->GetComponentsInChildren<ItemAchievement>();
        return cards.empty() ? nullptr : cards[0];
    };
    // Each pair is given in reading order: the first object is expected left of the second in
    // English and right of it in Arabic.
    const Pair pairs[] = {
        {"task cards", PagesMenu::DailyTasks,
         [this] {
             auto* p = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks);
             return std::make_pair(p->mTasksCreated[0]->Object(), p->mTasksCreated[1]->Object());
         }},
        {"a task's title and its start button", PagesMenu::DailyTasks,
         [this] {
             ItemTask* t = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks)->mTasksCreated[0];
             return std::make_pair(t->mTitle->Object(), t->mButtonStart->Object());
         }},
        {"the bar and the gift it leads to", PagesMenu::DailyTasks,
         [this] {
             auto* p = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks);
             return std::make_pair(p->mFillTaskBar->Object(), p->mGiftBox.Get());
         }},
        {"an achievement's trophy and its reward", PagesMenu::Achievements,
         [&] { return std::make_pair(achievement()->mCups[0].Get(), achievement()->mReward.Get()); }},
        {"days of the bonus", PagesMenu::DailyBonus,
         [this] {
             auto* p = PageOf<PageDailyBonus>(PagesMenu::DailyBonus);
             return std::make_pair(p->mCells[0].mRoot.Get(), p->mCells[1].mRoot.Get());
         }},
        {"avatars", PagesMenu::Profile,
         [this] {
             auto* p = PageOf<PageProfileController>(PagesMenu::Profile);
             return std::make_pair(p->mAvatarData[0].mTile.Get(), p->mAvatarData[1].mTile.Get());
         }},
        {"a recipe's first ingredient and its dish", PagesMenu::Guide,
         [this] {
             SceneObject* row = PageOf<PageGuide>(PagesMenu::Guide)->mEntries[0].mDetail.Get();
             return std::make_pair(row->Find("Ingredient"), row->Find("DishPicture"));
         }},
        {"cupcake storage levels", PagesMenu::CupCake,
         [this] {
             auto* p = PageOf<PageCupCake>(PagesMenu::CupCake);
             return std::make_pair(p->mStorageLevel[0].Get(), p->mStorageLevel[1].Get());
         }},
        {"the storage now and after its upgrade", PagesMenu::CupCake,
         [this] {
             auto* p = PageOf<PageCupCake>(PagesMenu::CupCake);
             return std::make_pair(p->mTextStorageCurrent->Object(), p->mTextStorageUpdate->Object());
         }},
        {"restaurants", PagesMenu::World,
         [this] {
             auto* p = PageOf<PageWorldController>(PagesMenu::World);
             return std::make_pair(p->mWorldData[0].mWorld.Get(), p->mWorldData[1].mWorld.Get());
         }},
    };
    // The pages are built once, in SetUp, so changing the language has to turn round pages that
    // already exist. English runs first and shows that the pairs stand in the normal order before
    // they are mirrored.
    for (const char* language : {"English", "Arabic"}) {
        const bool rtl = std::string(language) == "Arabic";
        LanguageHandler::SetLanguageIndex(language);
        for (const Pair& p : pairs) {
            SCOPED_TRACE(std::string(language) + ": " + p.what);
            Open(p.page);
            // Looked up while the page is open, so the positions compared are those of the layout
            // for this language.
            auto [first, next] = p.firstAndNext();
            ASSERT_TRUE(first && next);
            if (rtl) EXPECT_GT(first->Position().x, next->Position().x) << "the first stands on the right";
            else EXPECT_LT(first->Position().x, next->Position().x);
            ui->FClosePage(p.page);
            Run(0.5f);
        }
        Open(PagesMenu::DailyTasks);
        auto* tasks = PageOf<PageDailyTasksController>(PagesMenu::DailyTasks);
        // Bars have to fill from the side where reading starts.
        const FillOrigin reading = rtl ? FillOrigin::Right : FillOrigin::Left;
        EXPECT_EQ(tasks->mTasksCreated[0]->mFillData->ReadingFillOrigin(), reading) << language;
        EXPECT_EQ(tasks->mFillTaskBar->ReadingFillOrigin(), reading) << language;
        ui->FClosePage(PagesMenu::DailyTasks);
        Run(0.5f);
        Open(PagesMenu::Guide);
        EXPECT_EQ(PageOf<PageGuide>(PagesMenu::Guide)->mEntries[0].mDetail->Find("Arrow")->GetComponent<Image>()->mSprite.mEmoji,
                  rtl ? "⬅️" : "➡️")
            << "the arrow points from the ingredients to the dish";
        ui->FClosePage(PagesMenu::Guide);
        Run(0.5f);
        Open(PagesMenu::Achievements);
        EXPECT_EQ(achievement()->mFillBar->ReadingFillOrigin(), reading) << language;
        ui->FClosePage(PagesMenu::Achievements);
        Run(0.5f);
        // The world list opens on the first restaurant wherever it stands, and an arrow moves the list
        // the way it points: in Arabic the left one goes on to the second restaurant.
        Open(PagesMenu::World);
        auto* world = PageOf<PageWorldController>(PagesMenu::World);
        // Brings mFocus up to date with where the list stands before it is compared.
        world->FScrolling();
        EXPECT_EQ(world->mFocus, 0) << language;
        // The focused card must be in the middle of the list's view, to within one unit. Comparing
        // mFocus alone would miss a list whose number is right but which shows another card.
        EXPECT_NEAR(world->mWorldData[0].mWorld->Position().x, world->mScrollbar->Object()->Position().x, 1) << language;
        // FStep takes the side the arrow points to, -1 for left, so in Arabic the step to the next
        // restaurant is the negative one.
        world->FStep(rtl ? -1 : 1);
        Run(0.2f);
        world->FScrolling();
        EXPECT_EQ(world->mFocus, 1) << language;
        EXPECT_NEAR(world->mWorldData[1].mWorld->Position().x, world->mScrollbar->Object()->Position().x, 1) << language;
        ui->FClosePage(PagesMenu::World);
        Run(0.5f);
    }
}

// A frame is taken as soon as it is tapped (no Save needed); a locked one is only tried on in the preview.
TEST_F(MetaPagesTest, AnOpenFrameIsTakenAtOnceALockedOneOnlyPreviewed) {
    mSave.mLevelsCompleted = 15;
    // The level count was written by hand, so the unlocks that follow from it have to be worked
    // out before the page reads them.
    ProfileUnlocks::FUnlockByProgress();
    Open(PagesMenu::Profile);
    auto* page = PageOf<PageProfileController>(PagesMenu::Profile);
    ASSERT_EQ(page->mAvatarFramesData.size(), 6u) << "a tile for each frame";
    page->FPanelFramesClick();
    EXPECT_FALSE(page->mPanelAvatars->ActiveSelf()) << "one tab's tiles at a time";
    EXPECT_TRUE(page->mPanelAvatarFrames->ActiveSelf());
    EXPECT_TRUE(page->mAvatarFramesData[0].mTick->ActiveSelf());
    page->FFrameClick(1);
    // The save changes on the tap alone, unlike an avatar, which waits for Save.
    EXPECT_EQ(mSave.mAvatarFrame, 1);
    EXPECT_TRUE(page->mAvatarFramesData[1].mTick->ActiveSelf());
    EXPECT_FALSE(page->mAvatarFramesData[0].mTick->ActiveSelf());
    page->FFrameClick(2);
    EXPECT_EQ(mSave.mAvatarFrame, 1) << "frame 2 opens at level 40";
    EXPECT_TRUE(page->mAvatarFramesData[1].mTick->ActiveSelf());
    // The locked frame is shown in the preview while the save and the tick stay with frame 1.
    EXPECT_EQ(page->mPreviewFrame, 2);
    page->FPanelFramesClick();  // the tab shows the frame held again
    EXPECT_EQ(page->mPreviewFrame, 1);
}

// ---------------------------------------------------------------- world and guide

TEST_F(MetaPagesTest, WorldCardsShowProgressAndTheCardInFocusGrows) {
    // These lists have one entry for each of the six restaurants, in the order of the cards.
    mSave.mRestaurantsUnlocked = {1, 1, 0, 0, 0, 0};
    mSave.mStarsEarnedInEachRestaurant = {20, 4, 0, 0, 0, 0};
    mSave.mTotalTickets = 9;
    Open(PagesMenu::World);
    auto* page = PageOf<PageWorldController>(PagesMenu::World);
    EXPECT_TRUE(page->mWorldData[1].mUnlocked->ActiveSelf());
    EXPECT_TRUE(page->mWorldData[2].mLocked->ActiveSelf());
    EXPECT_EQ(page->mWorldData[0].mTextStarsEarned->mText, "20/45");
    EXPECT_EQ(page->mWorldData[1].mTextTickets->mText, "9/14");
    // A locked card counts the player's tickets towards its target, as the open ones do.
    EXPECT_EQ(page->mWorldData[2].mTextTicketsLocked->mText, "9/" + std::to_string(Modules::mTargetLocker[2]));
    // Locks the second restaurant again, to see the same target of 14 on a locked card and with no
    // tickets.
    mSave.mRestaurantsUnlocked = {1, 0, 0, 0, 0, 0};
    mSave.mTotalTickets = 0;
    // Reads the save again into the cards without closing and opening the page.
    page->FCallStart();
    EXPECT_EQ(page->mWorldData[1].mTextTicketsLocked->mText, "0/14");
    EXPECT_FLOAT_EQ(page->mWorldData[0].mWorld->LocalScale().x, 1.0f);
    // Cards out of focus are drawn at mSize, and the one in focus at full size.
    EXPECT_FLOAT_EQ(page->mWorldData[3].mWorld->LocalScale().x, PageWorldController::mSize);
    // Six cards share the range from 0 to 1 equally: 0.55 * 6 = 3.3, which falls on card 3, the
    // fourth.
    page->mScrollbar->SetNormalizedPosition({0.55f, 0});
    Run(0.5f);
    EXPECT_FLOAT_EQ(page->mWorldData[3].mWorld->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(page->mWorldData[0].mWorld->LocalScale().x, PageWorldController::mSize);
    page->FStep(1);
    page->FStep(1);
    Run(0.5f);
    EXPECT_EQ(page->mFocus, 5) << "two steps on from the fourth card: the last";
    // A step beyond the last card has no effect; the position still belongs to card 5.
    page->FStep(1);
    EXPECT_EQ(PageWorldController::FocusOf(page->mScrollbar->NormalizedPosition().x, 6), 5);
    // Six steps back from card 5 are one more than needed, so the first end is tried as well.
    for (int i = 0; i < 6; ++i) page->FStep(-1);
    Run(0.5f);
    EXPECT_EQ(page->mFocus, 0);
    // At either end of the strip its end card stands in the middle of the view.
    auto offCentre = [page](int card) {
        // Measures the card's visible face against the view, both by their centres on the canvas;
        // 0 means the card is exactly in the middle.
        Image* face = page->mWorldData[size_t(card)].mWorld->Find("Face")->GetComponent<Image>();
        return face->CanvasCenter().x - page->mScrollbar->CanvasCenter().x;
    };
    page->mScrollbar->SetNormalizedPosition({0, 0});
    Run(0.1f);
    EXPECT_NEAR(offCentre(0), 0, 1);
    page->mScrollbar->SetNormalizedPosition({1, 0});
    Run(0.1f);
    EXPECT_NEAR(offCentre(5), 0, 1);
    struct Case { float value; int focus; };
    // A boundary lies at each sixth: 0.16 * 6 = 0.96 is still card 0, and 0.17 * 6 = 1.02 is card
    // 1. The value 1 would give 6 and is held to the last card, 5.
    for (Case c : {Case{0, 0}, Case{0.16f, 0}, Case{0.17f, 1}, Case{0.99f, 5}, Case{1, 5}})
        EXPECT_EQ(PageWorldController::FocusOf(c.value, 6), c.focus) << c.value;
}

TEST_F(MetaPagesTest, GuideEntriesOfALockedRestaurantAreHiddenAndIgnored) {
    Open(PagesMenu::Guide);
    auto* page = PageOf<PageGuide>(PagesMenu::Guide);
    EXPECT_TRUE(page->mEntries[1].mItem->ActiveSelf());   // hot dog: burger shop
    EXPECT_FALSE(page->mEntries[4].mItem->ActiveSelf());  // barbecue: locked
    // FButtons counts from 1, so 1 + 1 asks for the entry at index 1.
    page->FButtons(1 + 1);
    EXPECT_EQ(page->mShown, 1);
    EXPECT_EQ(page->mTitleGuide->mText, "Hot Dog");
    page->FButtons(1 + 4);
    EXPECT_EQ(page->mShown, 1) << "a locked restaurant's entry does nothing";
    // The open entries fill the list from its top edge to its bottom edge, no gap above the first.
    std::vector<float> ys;
    for (const auto& e : page->mEntries)
        if (e.mItem->ActiveSelf()) ys.push_back(e.mItem->LocalPosition().y);
    ASSERT_GE(ys.size(), 2u);
    // The distance between two neighbours is the height of a row, taken from the layout itself so
    // that no fixed size is needed here.
    const float row = ys[0] - ys[1];
    // An item's parent is the list's content and the parent above that is the scroll view, which
    // knows the height of the content.
    const float height = page->mEntries[0].mItem->Parent()->Parent()->GetComponent<ScrollView>()->mContentSize.y;
    EXPECT_GT(row, 0);
    // Positions are measured from the middle of the content, so its top edge is at height / 2 and
    // the first item's centre lies half a row below that.
    EXPECT_NEAR(ys.front() + row / 2, height / 2, 1);
    EXPECT_NEAR(ys.back() - row / 2, -height / 2, 1);
}

// The guide against the shipped levels: every dish a level orders has an entry under the restaurant
// whose level orders it, no entry explains a dish its restaurant never serves, and every entry's texts
// read in every language (an entry filed under the wrong kitchen showed the player a recipe they would
// not meet there, and hid one they would).
TEST(GuideContent, EveryOrderedDishIsExplainedUnderItsRestaurant) {
    std::string error;
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    ASSERT_FALSE(Modules::mLevelData.empty());
    // Restaurant and dish are kept together, because the same dish may be ordered in more than one
    // restaurant and needs an entry under each.
    std::set<std::pair<Restaurant, Dishes>> ordered, explained;
    for (const LevelData& level : Modules::mLevelData)
        for (const SubLevelData& sub : level.mSubLevelData)
            for (const CustomerData& customer : sub.mCustomerData)
                for (const DishData& dish : customer.mDishData) ordered.insert({level.mRestaurant, dish.mDishes});
    Localization::TextReader table;
    ASSERT_TRUE(table.LoadResource(SIZZLE_CONTENT_DIR));
    for (const GuideDetails& e : GuideEntries()) {
        SCOPED_TRACE(e.mName);
        // insert reports false in second when the pair is already in the set, which reveals a
        // repeated entry.
        EXPECT_TRUE(explained.insert({e.mRestaurant, e.mServes}).second) << "two entries for one dish";
        EXPECT_TRUE(ordered.count({e.mRestaurant, e.mServes})) << "its restaurant never serves it";
        EXPECT_FALSE(e.mIngredients.empty());
        for (const auto& lang : table.allLanguages)
            for (const std::string& key : {e.mName, e.mDescription})
                EXPECT_TRUE(lang.HasKey(key)) << lang.name << ": " << key;
    }
    // The loop above went from entries to orders; this one goes from orders to entries. Together
    // they require both sets to be equal.
    for (const auto& [restaurant, dish] : ordered)
        EXPECT_TRUE(explained.count({restaurant, dish}))
            << EnumName(dish) << " of " << EnumName(restaurant) << " has no guide entry";
}

// ---------------------------------------------------------------- settings

TEST_F(MetaPagesTest, SettingsWriteTheSaveAsTheyChangeAndTheBackKeyClosesOnce) {
    // Both settings start away from the values chosen below, so each change is certain to be
    // visible in the save.
    mSave.mVolumeMusic = 1.0f;
    mSave.mVibrationStatus = true;
    Open(PagesMenu::Settings);
    auto* page = PageOf<PageSettingsController>(PagesMenu::Settings);
    EXPECT_FLOAT_EQ(page->mSliderMusic->Value(), 1.0f);
    page->mSliderMusic->SetValue(0.0f);
    EXPECT_FLOAT_EQ(mSave.mVolumeMusic, 0.0f);
    page->mToggleVibration->SetIsOn(false);
    EXPECT_FALSE(mSave.mVibrationStatus);
    EXPECT_FALSE(page->mLoginButton->ActiveSelf()) << "no social layer yet";
    EXPECT_EQ(page->mTextLanguage->mText, "English");
    // One open page has put exactly one action on the stack; after the back key it must be gone,
    // or the next press would go to a closed page.
    ASSERT_EQ(BackActions(), 1u);
    BackButtonHandler::FPressBack();
    Run(0.5f);
    EXPECT_FALSE(IsOpen(PagesMenu::Settings));
    EXPECT_EQ(BackActions(), 0u);
    EXPECT_TRUE(Modules::mInputLevelSelection);
    // The language changed elsewhere (the login page's own picker): the next opening names it.
    LanguageHandler::SetLanguageIndex("German");
    Open(PagesMenu::Settings);
    // A language is listed under its own name for itself, so German reads Deutsch.
    EXPECT_EQ(page->mTextLanguage->mText, "Deutsch");
    EXPECT_EQ(page->mDropdownLanguage->Value(), LanguageHandler::currentLanguageIndex());
}

// The service doors: each button presses its own hook; a door without a hook has no button, and the
// ones left close up in the middle.
TEST_F(MetaPagesTest, SettingsServiceDoorsPressTheirHooksAndHideWithoutOne) {
    struct Door {
        const char* mName;
        // A pointer to the member that holds the hook, so one table can both set the hooks and
        // name the buttons.
        std::function<void()> PageSettingsController::ServiceDoors::*mHook;
    };
    const Door doors[] = {
        {"Rate", &PageSettingsController::ServiceDoors::mRate},
        {"PromoCode", &PageSettingsController::ServiceDoors::mPromoCode},
        {"MoreGames", &PageSettingsController::ServiceDoors::mMoreGames},
        {"GamesAchievements", &PageSettingsController::ServiceDoors::mGamesAchievements},
        {"GamesLeaderboards", &PageSettingsController::ServiceDoors::mGamesLeaderboards},
    };
    // Clears the static hooks when the test ends, also when an ASSERT leaves it early. They refer
    // to the local list of presses and must not be called after it.
    struct Unhook {
        ~Unhook() { PageSettingsController::sServiceDoors = {}; }
    } unhook;
    std::vector<std::string> pressed;
    // Each hook notes its own name, so a button wired to another door's hook is found by the name
    // it leaves.
    for (const Door& d : doors) PageSettingsController::sServiceDoors.*d.mHook = [&pressed, d] { pressed.push_back(d.mName); };
    PageSettingsController::sServiceDoors.mMoreGames = nullptr;  // a layer without the maker's other games
    Open(PagesMenu::Settings);
    SceneObject* row = ui->FPageObject(PagesMenu::Settings)->Find("Pop/Card/Services");
    ASSERT_NE(row, nullptr);
    std::vector<float> xs;
    for (const Door& d : doors) {
        SCOPED_TRACE(d.mName);
        SceneObject* b = row->Find(d.mName);
        ASSERT_NE(b, nullptr);
        const bool hooked = std::string(d.mName) != "MoreGames";
        EXPECT_EQ(b->ActiveSelf(), hooked);
        // The hidden door still exists in the row, but it has no place in the centred layout and
        // is not pressed.
        if (!hooked) continue;
        xs.push_back(b->LocalPosition().x);
        b->GetComponent<Button>()->Click();
        ASSERT_FALSE(pressed.empty());
        EXPECT_EQ(pressed.back(), d.mName);
    }
    EXPECT_EQ(pressed.size(), 4u);
    ASSERT_EQ(xs.size(), 4u);
    // Positions are relative to the middle of the row, so a centred group has its first and last
    // door at equal distances on either side.
    EXPECT_FLOAT_EQ(xs.front(), -xs.back()) << "the shown doors sit centred";
}

// No teams exist to find: SEARCH says so and opens the tab to start one, info says what a team is
// for, and the badge picked stays picked the next time the page opens.
TEST_F(MetaPagesTest, ShieldSearchInfoAndBadgesAnswerThePlayer) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // directory. Anything left under that name is removed first, so that no earlier badge is read.
    const auto dir = std::filesystem::temp_directory_path() / ("sizzle-shield-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppInfo::SetDataPath(dir.string());
    // Read again after the path has changed, so that values held from the previous place are
    // dropped.
    Settings::Reload();
    // Puts the settings back when the test ends, by an early ASSERT too. The path is changed and
    // the settings reloaded before the directory is deleted, so they no longer depend on it.
    struct Restore {
        std::filesystem::path mDir;
        ~Restore() {
            AppInfo::SetDataPath("");
            Settings::Reload();
            std::filesystem::remove_all(mDir);
        }
    } restore{dir};

    Open(PagesMenu::Shield);
    auto* page = PageOf<PageShieldController>(PagesMenu::Shield);
    SceneObject* root = ui->FPageObject(PagesMenu::Shield);
    auto press = [root](const char* path) {
        SceneObject* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<Button>()->Click();
    };
    press("Pop/Card/Teams/Search");
    EXPECT_EQ(LastToast(), "No teams to join yet. Start your own!");
    EXPECT_TRUE(page->mPages[size_t(PageShieldController::ButtonsShield::CreateTeam)]->ActiveSelf());
    EXPECT_FALSE(page->mPages[size_t(PageShieldController::ButtonsShield::Teams)]->ActiveSelf());
    page->FButtons(int(PageShieldController::ButtonsShield::Teams));
    press("Pop/Card/Teams/Info");
    EXPECT_EQ(LastToast(), "A team shares tips and energy. Search for one or start your own.");

    page->FButtons(int(PageShieldController::ButtonsShield::CreateTeam));
    for (const auto& ring : page->mBadgePicked) EXPECT_FALSE(ring->ActiveSelf()) << "nothing picked yet";
    // The ring that marks a pick is a child of its badge, so the badge's button is found on the
    // ring's parent.
    page->mBadgePicked[3]->Parent()->GetComponent<Button>()->Click();
    // Goes through every badge, so that exactly the fourth is marked and no other.
    for (int i = 0; i < PageShieldController::kBadges; ++i) EXPECT_EQ(page->mBadgePicked[size_t(i)]->ActiveSelf(), i == 3) << i;
    press("Pop/Card/Close");
    Run(0.5f);
    Open(PagesMenu::Shield);
    // The page is opened anew, so the tab with the badges has to be chosen again before looking at
    // them.
    page->FButtons(int(PageShieldController::ButtonsShield::CreateTeam));
    EXPECT_TRUE(page->mBadgePicked[3]->ActiveSelf()) << "the pick is kept";
    // The default of -1 is no valid badge, so a setting that was not written could not pass for a
    // pick.
    EXPECT_EQ(Settings::GetInt(PageShieldController::kBadgeSetting, -1), 3);
}

TEST_F(MetaPagesTest, SettingsInALevelStopTheGameWhileOpen) {
    // The level's form of the page is built straight on the canvas and not handed to the menu's
    // manager, so the test has to show it and fill it in by hand.
    SceneObject* page = PageSettingsController::Build(canvas, PageSettingsController::Scene::Level);
    page->SetActive(true);
    page->GetComponent<PageSettingsController>()->FPageData();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    ASSERT_EQ(BackActions(), 1u);
    BackButtonHandler::FPressBack();
    // Checked without running frames: the back key must start time again and hide the page at
    // once.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_EQ(BackActions(), 0u);
}

}  // namespace

namespace {

// Every caption a page shows comes from the packaged table; a key missing there shows as an empty text,
// so no text the player can see may be empty. Run over the authored tasks and achievements.
TEST_F(MetaPagesTest, NoVisibleTextOfAnyPageIsEmpty) {
    std::string error;
    // The fixture's own tasks and achievements are removed first, so that the pages show the
    // authored ones.
    Modules::mDailyTasksData.clear();
    Modules::mAchievementsData.clear();
    ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
    mSave.mRestaurantsUnlocked = {1, 1, 1, 1, 1, 1};  // every guide entry and world card
    mSave.mPowerUpsUnlocked[8] = 1;
    mSave.mAchievements[3] = 3;                      // a complete card
    mSave.mAchievementsCollectedData[0] = 500;
    Modules::mRestaurantUnlocked = Restaurant::SeaFood;
    // Grants a day, so the bonus page has one to show.
    DailyBonus::FIsDailyBonus();
    for (const MetaPageName& n : MetaPageNames()) {
        SCOPED_TRACE(n.mName);
        Open(n.mPage);
        SceneObject* page = ui->FPageObject(n.mPage);
        // The argument true brings inactive texts too; those that are not visible are passed over
        // below, since a hidden text may be empty.
        std::vector<Text*> texts = page->GetComponentsInChildren<Text>(true);
        int shown = 0;
        for (Text* t : texts)
            if (t->Object()->ActiveInHierarchy()) {
                ++shown;
                EXPECT_FALSE(t->mText.empty()) << "empty text at " << t->Object()->Name();
            }
        // Without this count a page that showed no text at all would pass.
        EXPECT_GT(shown, 0);
        if (n.mPage == PagesMenu::Guide)
            for (int i = 1; i <= int(PageOf<PageGuide>(PagesMenu::Guide)->mEntries.size()); ++i) {
                // Entries are numbered from 1 here. Each one is opened in turn, because the page
                // shows the description of a single entry at a time.
                PageOf<PageGuide>(PagesMenu::Guide)->FButtons(i);
                EXPECT_FALSE(PageOf<PageGuide>(PagesMenu::Guide)->mDescriptionGuide->mText.empty()) << i;
            }
        ui->FClosePage(n.mPage);
        Run(0.5f);
    }
}

}  // namespace

namespace {

TEST_F(MetaPagesTest, TheMenuBarBadgeFollowsASavedNameAndGoesWithItsScene) {
    // The badge is built on the canvas beside the pages, so a saved name has to reach it from
    // another part of the screen.
    ProfileBadge* badge = ProfileBadge::Build(canvas, {-830, 470});
    EXPECT_EQ(badge->mName->mText, "You");
    Open(PagesMenu::Profile);
    auto* page = PageOf<PageProfileController>(PagesMenu::Profile);
    page->mNameInput->SetText("Mo");
    Click(PagesMenu::Profile, "Pop/Card/Preview/Save");
    EXPECT_EQ(badge->mName->mText, "Mo");
    badge->Object()->Destroy();
    // Gives the engine frames to finish the removal before the next save tries to refresh badges.
    Run(0.1f);
    page->mNameInput->SetText("Jo");
    Click(PagesMenu::Profile, "Pop/Card/Preview/Save");  // no badge left to refresh: nothing dangles
    EXPECT_EQ(*mSave.mNameProfile, "Jo");
}

}  // namespace

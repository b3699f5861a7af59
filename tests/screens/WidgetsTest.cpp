/*
 * Puts single widgets on bare scene objects, lets simulated time pass and checks what they leave
 * on a text, image or transform. Each test does by hand the wiring its widget needs, such as
 * mImage, mToast or mParent, before the first call that uses it. Run(seconds) then moves time to a
 * point between two expected changes, so the waits are chosen a little longer or shorter than the
 * nominal durations. Changing a duration in a widget therefore means working out these waits
 * again.
 */
#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/VerticalLayoutController.h"
#include "game/ui/widgets/DialogBoxController.h"
#include "game/ui/widgets/EffectFillAmount.h"
#include "game/ui/widgets/EffectTextCount.h"
#include "game/ui/widgets/ToastController.h"
#include "game/ui/widgets/UpdateData.h"

TEST_F(ScreensTest, CountersEndOnTheTargetWithTheirTag) {
    SceneObject* o = SceneObject::Create("Count");
    auto* text = o->AddComponent<Text>();
    auto* count = o->AddComponent<EffectTextCount>();
    count->ShowEffectInt(0, 250, 2);
    EXPECT_EQ(text->mText, "0");
    // Halfway through the 2 s, an even count from 0 to 250 stands near 125; the window of 100 to
    // 150 leaves room for frame rounding.
    Run(1.0f);
    int mid = std::stoi(text->mText);
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 150);
    // 2.1 s in total, past the end, so the text must be the exact target and not the last value
    // between.
    Run(1.1f);
    EXPECT_EQ(text->mText, "250");

    // The tag is attached from the first value on, not just at the end.
    count->ShowEffectInt(35, 60, 0.5f, "/300");
    EXPECT_EQ(text->mText, "35/300");
    Run(0.6f);
    EXPECT_EQ(text->mText, "60/300");

    // A new count replaces one still running.
    count->ShowEffectInt(0, 1000, 1.0f);
    // The count to 1000 still has 0.8 s to go here. If it were not replaced, it would end after
    // the 0.3 s float count and leave "1000" during the next Run.
    Run(0.2f);
    count->ShowEffectFloat(1.5f, 2.25f, 0.3f);
    Run(1.0f);
    EXPECT_EQ(text->mText, "2.25");

    auto* img = o->AddComponent<Image>();
    auto* fill = o->AddComponent<EffectFillAmount>();
    fill->mImage = img;
    fill->ShowFill(0.2f, 0.8f, 0.5f);
    EXPECT_FLOAT_EQ(img->mFillAmount, 0.2f);
    // Half of the 0.5 s gives 0.2 + 0.6 * 0.5 = 0.5. The fill moves 1.2 per second, so the
    // tolerance of 0.05 covers about 0.04 s of frame rounding.
    Run(0.25f);
    EXPECT_NEAR(img->mFillAmount, 0.5f, 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(img->mFillAmount, 0.8f);
}

TEST_F(ScreensTest, OrderIconsStackByCount) {
    SceneObject* bubble = SceneObject::Create("Bubble");
    auto* layout = bubble->AddComponent<VerticalLayoutController>();
    std::vector<SceneObject*> icons;
    for (int i = 0; i < 3; ++i) icons.push_back(SceneObject::Create("Icon", bubble));
    // Expected scale and y for each count: the stack is centred on 0, the first icon is lowest,
    // and the icons shrink as more share the bubble.
    struct Case {
        int n;
        float scale;
        std::vector<float> ys;
    } cases[] = {{1, 1.0f, {0}}, {2, 0.8f, {-0.5f, 0.5f}}, {3, 0.6f, {-0.7f, 0, 0.7f}}};
    for (const Case& c : cases) {
        std::vector<SceneObject*> some(icons.begin(), icons.begin() + c.n);
        layout->ArrangeLayout(some);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(some[i]->LocalPosition().y, c.ys[i], 1e-5f) << c.n << " icons, #" << i;
            EXPECT_FLOAT_EQ(some[i]->LocalPosition().x, 0);
            EXPECT_FLOAT_EQ(some[i]->LocalScale().x, c.scale);
        }
    }
    // One icon after three keeps the last offset but goes back to full size.
    layout->ArrangeLayout({icons[0]});
    // mOffSet is left over from the three-icon layout, so it cannot be read as the spacing of the
    // layout now on screen.
    EXPECT_FLOAT_EQ(layout->mOffSet, 0.7f);
    EXPECT_FLOAT_EQ(icons[0]->LocalScale().x, 1.0f);
}

TEST_F(ScreensTest, ToastsQueuedInOneFrameShowOneAfterAnother) {
    SceneObject* root = SceneObject::Create("Toasts");
    SceneObject* panel = SceneObject::Create("Panel", root);
    auto* text = panel->AddComponent<Text>();
    auto* toasts = root->AddComponent<ToastController>();
    toasts->mToast = panel;
    toasts->mTextDescription = text;
    panel->SetActive(false);

    // No frame runs between these calls: the first fills the panel at once and the other two wait
    // in mToastMessages.
    toasts->FShowToast("First");
    toasts->FShowToast("Second");
    toasts->FShowToast("Third");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(text->mText, "First");
    // Each message holds the panel for 1.15 s: check in the middle of each slot.
    const char* order[] = {"First", "Second", "Third"};
    // The slots are 0 to 1.15, 1.15 to 2.3 and 2.3 to 3.45 s, and the checks fall at 0.5, 1.65 and
    // 2.8 s. The loop ends at 3.95 s, after the last toast has closed.
    Run(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text->mText, order[i]) << "slot " << i;
        EXPECT_TRUE(panel->ActiveSelf());
        Run(1.15f);
    }
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(toasts->mToastMessages.empty());

    // Toasts keep running while the game is paused.
    Time::SetTimeScale(0);
    toasts->FShowToast("Paused");
    Run(1.2f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ScreensTest, AddedSuccessfullyToastsUseTheSelectedLanguageTemplate) {
    LanguageHandler::SetLanguageIndex(1);
    // The number is taken from the English message and put in both places where the French
    // template wants it.
    EXPECT_EQ(ToastController::Rewrite("50 Coins Added Successfully"), "50 pièces ajoutées, 50 !");
    LanguageHandler::SetLanguageIndex(0);
    EXPECT_EQ(ToastController::Rewrite("120 Coins Added Successfully"), "120 Coins Added Successfully");
    // A message without the "Added Successfully" ending comes back unchanged.
    EXPECT_EQ(ToastController::Rewrite("Not Enough Coins"), "Not Enough Coins");
}

TEST_F(ScreensTest, SpeechBubbleRestartsItsTimeWhenShownAgain) {
    SceneObject* home = SceneObject::Create("TopLayer");
    SceneObject* page = SceneObject::Create("Page");
    SceneObject* bubble = SceneObject::Create("Bubble", page);
    auto* text = bubble->AddComponent<Text>();
    auto* box = bubble->AddComponent<DialogBoxController>();
    box->mParent = home;
    bubble->SetLocalPosition({300, 100});
    page->SetLocalPosition({10, 20});
    box->FShowDialogBox("Locked");
    // Showing moves the bubble under mParent, and its local position has to change with the
    // parent: 10 + 300 = 310 stays the position on screen.
    EXPECT_EQ(bubble->Parent(), home);
    EXPECT_FLOAT_EQ(bubble->Position().x, 310);  // same place on screen
    EXPECT_EQ(box->mState, 1);
    Run(1.5f);
    box->FShowDialogBox("Other");
    EXPECT_EQ(text->mText, "Other");
    // 3.3 s after the first call but 1.8 s after the second, so the time must count from the
    // latest call. The next 0.3 s passes its end.
    Run(1.8f);
    EXPECT_EQ(box->mState, 1);
    Run(0.3f);
    // State 2 is the closing phase: the object stays active until that has finished, so mState and
    // ActiveSelf do not change together.
    EXPECT_EQ(box->mState, 2);
    EXPECT_TRUE(bubble->ActiveSelf());
    Run(0.5f);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(ScreensTest, ValueLabelListensOnlyWhileShown) {
    SceneObject* page = SceneObject::Create("Page");
    SceneObject* label = SceneObject::Create("Coins", page);
    auto* text = label->AddComponent<Text>();
    auto* data = label->AddComponent<UpdateData>(TextType::Coins);
    Modules::FTotalCoins(40);
    EXPECT_EQ(text->mText, "40");
    EXPECT_TRUE(data->IsSubscribed());
    // Hiding the parent is enough to end the subscription, though the label itself was not
    // switched off.
    page->SetActive(false);
    EXPECT_FALSE(data->IsSubscribed());
    Modules::FTotalCoins(90);
    EXPECT_EQ(text->mText, "40");
    page->SetActive(true);
    // The change to 90 was missed while hidden, so the label has to read the current value again
    // when it is shown.
    EXPECT_EQ(text->mText, "90");

    SceneObject* stock = SceneObject::Create("Stock");
    auto* stockText = stock->AddComponent<Text>();
    stock->AddComponent<UpdateData>(TextType::CupCake);
    Modules::FAddPowerUp(PowerUp::CupCake, 2);
    // Compared with the stock read back, so the test does not depend on how many were there before
    // the two were added.
    EXPECT_EQ(stockText->mText, std::to_string(Modules::FGetPowerUp(PowerUp::CupCake)));
}

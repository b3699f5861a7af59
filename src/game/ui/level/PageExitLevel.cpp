#include "game/ui/level/PageExitLevel.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRow.h"
#include "game/data/Modules.h"
#include "game/data/SceneName.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/UIManagerMain.h"
#include "game/ui/level/PagePause.h"
#include "game/ui/level/PopupArt.h"
#include "game/ui/level/ResultReports.h"
#include "game/ui/widgets/PageBuilder.h"

using namespace PageBuilder;

namespace {
constexpr int kExitOrder = 600;             // over the pause page
// A hand-kept copy of the enum value: reordering PagesMenu does not change it, and Yes would then
// open a different page.
constexpr int kLevelSelectionPage = 1;      // PagesMenu::LevelSelection
}  // namespace

SceneObject* PageExitLevel::Build(SceneObject* canvas, UIManagerMain* manager) {
    SceneObject* pop = nullptr;
    SceneObject* page = PageRoot(canvas, "ExitLevel", true, &pop);
    auto* self = page->AddComponent<PageExitLevel>();
    self->mManager = manager;
    SceneObject* card = PopupArt::Card(pop, TextKey{"QUIT LEVEL?"}, {0, -50}, {820, 600}, Theme::kRed, Theme::kRedDark);
    // The word and the number read as one caption in either direction, however long the word runs.
    SceneObject* levelRow = Node(card, "LevelRow", {0, 150});
    levelRow->AddComponent<TextRow>()->mGap = 18;
    Label(levelRow, "Level", TextKey{"LEVEL"}, {0, 0}, 50, Theme::kBrown, Theme::kCream, 0);
    self->mTextExitLevelNo = Label(levelRow, "LevelNo", "1-1", {0, 0}, 58, Theme::kOrange, Theme::kBrownDark, 5);
    Image* face = Circle(card, "Face", {0, 40}, 170, {255, 236, 214, 255}, {250, 210, 180, 255}, true);
    Emoji(face->Object(), "Sad", "😟", {0, 2}, 130);
    Text* note = Label(card, "Note", TextKey{"Your energy will not come back."}, {0, -85}, 40, Theme::kBrown,
                       Theme::kCream, 0);
    note->mSize = {700, 60};
    note->mBestFit = true;
    ButtonBox(card, "Yes", TextKey{"YES"}, {-175, -205}, {300, 126}, Theme::kRed, Theme::kRedDark,
              [self] { self->FButtons(int(Buttons::Yes)); }, 58);
    ButtonBox(card, "No", TextKey{"NO"}, {175, -205}, {300, 126}, Theme::kGreen, Theme::kGreenDark,
              [self] { self->FButtons(int(Buttons::No)); }, 58);
    ShiftOrder(page, kExitOrder);
    page->SetActive(false);
    return page;
}

void PageExitLevel::FPageData() {
    // The page object is reused, so without this reset a Yes from an earlier showing would leave
    // the button dead.
    mLeaving = false;
    if (mTextExitLevelNo) mTextExitLevelNo->mText = PagePause::FLevelLabel();
}

void PageExitLevel::FButtons(int button) {
    AudioManager::PlayButtonClick();
    if (button == int(Buttons::Yes)) {
        // One way out: a second tap while the loading page comes must not start a second load.
        if (mLeaving) return;
        mLeaving = true;
        if (auto* a = AudioManager::Instance()) {
            a->FStopAllSfx();
            a->FStopAllMusic();
        }
        // Leaving a level from its pause page is a level end too: the same interstitial rule.
        if (Modules::Save().mLevelsCompleted > 5) ResultReports::ShowPauseToHomeInterstitialAd();
        Modules::mOpenSpecialPageMenu = true;
        Modules::mOpenMenuPage = kLevelSelectionPage;
        Modules::mLoadSceneName = SceneName::mGameMenu;
        // The game stays paused: the menu sets its speed back when it starts.
        if (mManager) mManager->FShowPage(PagesMain::Loading, 0.0f);
    } else if (button == int(Buttons::No)) {
        if (mManager) mManager->FClosePage(PagesMain::ExitLevel, 0.0f);
    }
}

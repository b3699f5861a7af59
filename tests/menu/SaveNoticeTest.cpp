// The player is told on screen when their save could not be read: over the title, once a run, in their
// language, and the popup goes with OK or the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveDataHandler.h"
#include "game/data/SceneName.h"
#include "game/presentation/LanguageHandler.h"
#include "game/ui/framework/BackButtonHandler.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "interop/InteropRecords.h"
#include "platform/AppInfo.h"
#include "platform/FileStore.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// The save files are laid down before the menu's first scene reads them, so nothing owns the save yet.
class SaveNoticeTest : public GameTest {
protected:
    // With mSaveHandler off, each test lays down its files first and then calls
    // GameScene::EnsureSaveHandler() itself. The other way round, the handler would have read the
    // folder before the damage was there.
    SaveNoticeTest() {
        mGame.mFolder = "sizzle-savenotice";
        mGame.mSaveHandler = false;
    }
    void SetUp() override {
        GameTest::SetUp();
        fs::create_directories(mDir);
    }
    std::string SavePath() const { return (mDir / "SaveData.sd").string(); }
    // Writes three bytes that are no serialized save. withGoodCopy decides which notice follows:
    // with a valid record beside it as SaveData.sd.last-good the progress is restored, without one
    // the game starts again. An ASSERT in here leaves this helper but not the test that called it.
    void Damage(bool withGoodCopy) {
        ASSERT_TRUE(FileStore::WriteAtomically(SavePath(), std::vector<uint8_t>{'b', 'a', 'd'}));
        if (withGoodCopy) {
            ASSERT_TRUE(FileStore::WriteAtomically(SavePath() + ".last-good", SerializeSaveData(MakeInteropRecord("played"))));
        }
    }
    static void OpenMenu() {
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
        Engine::RunFrames(90);  // the loading cover lifts
    }
    // Gives null both when the popup does not exist and when it is inactive, so a test for a
    // closed notice holds whether closing destroys or hides it.
    static SceneObject* Notice() {
        SceneObject* o = Engine::FindObject("Canvas/SaveNotice");
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }
    // The "|" after each label keeps a searched phrase from matching across the end of one text
    // and the start of the next.
    static std::string Shown(SceneObject* notice) {
        std::string all;
        for (Text* t : notice->GetComponentsInChildren<Text>()) all += t->mText + "|";
        return all;
    }
    // Press and release each get a frame of their own, so the UI handles the press before the
    // release arrives.
    static void Tap(Vec2 canvas) {
        UIInput::PointerDownCanvas(canvas);
        Engine::Step(1.0f / 60);
        UIInput::PointerUpCanvas(canvas);
        Engine::Step(1.0f / 60);
    }
};

}  // namespace

TEST_F(SaveNoticeTest, RestoredProgressIsToldOverTheTitleOnceAndOkClosesIt) {
    Damage(true);
    GameScene::EnsureSaveHandler();
    // The coins match the record written as the good copy, which shows that the progress itself
    // came back and not just the message about it.
    EXPECT_EQ(Modules::Save().mTotalCoins, MakeInteropRecord("played").mTotalCoins);
    OpenMenu();
    SceneObject* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(Shown(notice).find("SAVE RESTORED"), std::string::npos) << Shown(notice);
    EXPECT_NE(Shown(notice).find("restored from the last good copy"), std::string::npos) << Shown(notice);
    // It reads in the player's language, and follows a change while open.
    LanguageHandler::SetLanguageIndex("French");
    Engine::RunFrames(2);
    EXPECT_NE(Shown(notice).find("SAUVEGARDE RESTAURÉE"), std::string::npos) << Shown(notice);
    LanguageHandler::SetLanguageIndex("English");
    Engine::RunFrames(2);

    SceneObject* ok = notice->Find("Pop/Card/Ok");
    ASSERT_NE(ok, nullptr);
    Tap(ok->GetComponent<Image>()->CanvasCenter());
    EXPECT_EQ(Notice(), nullptr);
    // The title underneath takes taps again, and the next visit of the menu tells nothing.
    OpenMenu();
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(SaveNoticeTest, AFreshStartAfterDamageIsToldAndTheBackKeyClosesIt) {
    Damage(false);
    GameScene::EnsureSaveHandler();
    EXPECT_EQ(SaveDataHandler::Instance()->StartNotice(), SaveDataHandler::Notice::StartedAgain);
    OpenMenu();
    SceneObject* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(Shown(notice).find("SAVE DAMAGED"), std::string::npos) << Shown(notice);
    EXPECT_NE(Shown(notice).find("the game starts again"), std::string::npos) << Shown(notice);
    // Counted while the notice is open, so it includes the notice's own back handler. Closing must
    // take exactly one entry off: one left behind would still be there for a later back press.
    const size_t stacked = BackButtonHandler::Instance()->functions.size();
    EXPECT_TRUE(BackButtonHandler::FPressBack());
    Engine::RunFrames(2);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(BackButtonHandler::Instance()->functions.size(), stacked - 1);
}

TEST_F(SaveNoticeTest, AGoodSaveShowsNoNotice) {
    // The folder holds no save file here, and a missing file must not be reported as a damaged
    // one.
    GameScene::EnsureSaveHandler();  // a first start
    OpenMenu();
    EXPECT_EQ(Notice(), nullptr);
    // Without this check the test would also pass if the menu had never loaded, since Notice() is
    // null then too.
    ASSERT_NE(UIManagerMenu::Instance(), nullptr);
}

// Pictures of both notices for eyeballing: SIZZLE_SHOTS=<dir> SIZZLE_NOTICE=restored|again
// SIZZLE_LANGUAGE=<name>; skipped without SIZZLE_SHOTS.
TEST_F(SaveNoticeTest, Picture) {
    const char* dir = std::getenv("SIZZLE_SHOTS");
    if (!dir) GTEST_SKIP() << "set SIZZLE_SHOTS to a folder to take the picture";
    const char* which = std::getenv("SIZZLE_NOTICE");
    const char* language = std::getenv("SIZZLE_LANGUAGE");
    // Anything but "again", an unset variable included, gives the restored notice.
    const bool copy = !which || std::string(which) != "again";
    FrontEnd front;
    FrontEndOptions fo;
    fo.mHeadless = true;
    ASSERT_TRUE(front.Open(fo)) << front.Error();
    Damage(copy);
    GameScene::EnsureSaveHandler();
    OpenMenu();
    // Set once the menu is open, so the picture relies on the popup following a language change;
    // the half second of frames below lets it settle.
    if (language) LanguageHandler::SetLanguageIndex(language);
    for (int i = 0; i < 30; ++i) Engine::Step(1.0f / 60);
    front.Render();
    // With SIZZLE_NOTICE=again and SIZZLE_LANGUAGE=French the file is
    // save_notice_again_French.png.
    EXPECT_TRUE(front.SaveScreenshot(std::string(dir) + "/save_notice_" + (copy ? "restored_" : "again_") +
                                     (language ? language : "English") + ".png"));
}

// A fixture for tests that play the real menu scene through a tap script (scenes/MenuScript.h): a fresh
// data folder, the shipped content, a fake wall clock, and Play() that fails the test at the script's line.
// SIZZLE_SHOTS=<dir> makes the script's shot steps write pictures.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Text.h"
#include "game/data/LoadDataHandler.h"
#include "game/data/Modules.h"
#include "game/data/SaveData.h"
#include "game/data/SceneName.h"
#include "game/ui/framework/UIManagerMenu.h"
#include "platform/AppInfo.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuScript.h"
#include "support/GameHarness.h"

class MenuSessionFixture : public GameTest {
protected:
    MenuSessionFixture() {
        mGame.mFolder = "sizzle-menu";
        if (const char* shots = std::getenv("SIZZLE_SHOTS")) {
            mShots = shots;
            mGame.mFrontEnd = true;
        }
    }
    void SetUp() override {
        GameTest::SetUp();
        if (HasFatalFailure()) return;
        SceneManager::Register(SceneName::mGameMain, [](Scene&) {});
    }
    // The map opened as a return from a level does it (the day's bonus, when due, opens by itself).
    UIManagerMenu* OpenMap() {
        Modules::mOpenSpecialPageMenu = true;
        Modules::mOpenMenuPage = int(PagesMenu::LevelSelection);
        SceneManager::Load(SceneName::mGameMenu);
        Engine::Step(0);
        return UIManagerMenu::Instance();
    }
    // Runs a script; a failed step fails the test with the script's own message.
    void Play(const std::string& script) {
        std::vector<MenuScriptStep> steps;
        std::string error;
        ASSERT_TRUE(MenuScript::Parse(script, steps, error)) << error;
        auto shot = [this](const std::string& name) {
            if (!mFront) return;
            mFront->Render();
            EXPECT_TRUE(mFront->SaveScreenshot(mShots + "/" + name)) << mFront->Error();
        };
        ASSERT_TRUE(MenuScript::Run(steps, error, shot)) << error;
    }
    // The error of a script that is expected to stop, or "" when it ran to its end.
    static std::string PlayError(const std::string& script) {
        std::vector<MenuScriptStep> steps;
        std::string error;
        if (MenuScript::Parse(script, steps, error)) MenuScript::Run(steps, error);
        return error;
    }
    static std::string Shown(const char* path) {
        SceneObject* o = Engine::FindObject(path);
        auto* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->mText : "";
    }

    std::string mShots;
};

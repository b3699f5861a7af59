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

class MenuSessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Modules::ResetState();
        mDir = std::filesystem::temp_directory_path() / ("sizzle-menu-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        AppInfo::SetDataPath(mDir.string());
        if (const char* shots = std::getenv("SIZZLE_SHOTS")) {
            mShots = shots;
            mFront = std::make_unique<FrontEnd>();
            FrontEndOptions fo;
            fo.mHeadless = true;
            ASSERT_TRUE(mFront->Open(fo)) << mFront->Error();
        }
        std::string error;
        ASSERT_TRUE(LoadDataHandler::LoadAll(SIZZLE_CONTENT_DIR, error)) << error;
        ASSERT_TRUE(RegisterMenuScene(SIZZLE_CONTENT_DIR, error)) << error;
        RegisterLoadingScene(SIZZLE_CONTENT_DIR);
        SceneManager::Register(SceneName::mGameMain, [](Scene&) {});
        Clock::SetFake(Clock::FromLocal({2026, 12, 23, 11, 0, 0}));
        GameScene::EnsureSaveHandler();
    }
    void TearDown() override {
        Engine::Reset();
        if (mFront) mFront->Close();
        mFront.reset();
        Clock::ClearFake();
        Modules::ResetState();
        AppInfo::SetDataPath("");
        std::filesystem::remove_all(mDir);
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

    std::filesystem::path mDir;
    std::string mShots;
    std::unique_ptr<FrontEnd> mFront;
};

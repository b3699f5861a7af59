// A clean engine, an English+French table and a fresh in-memory settings store for every test.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageSettings.h"
#include "game/presentation/Localization.h"

// Base for screen tests that need no real content: language settings live in memory and the text
// table is parsed from a string.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1);
        Modules::ResetState();
        // The raw pointer is taken before the move, because the installed settings own the object
        // afterwards. It must not be used once TearDown installs null.
        auto s = std::make_unique<MemoryLanguageSettings>("English");
        mSettings = s.get();
        LanguageSettings::Install(std::move(s));
        LanguageHandler::observers.clear();
        LanguageHandler::isSceneLoading = false;
        mReaderObj = SceneObject::Create("Reader");
        mReader = mReaderObj->AddComponent<Localization::TextReader>();
        mReader->Parse(
            "KEY\tEnglish\t French \n"
            "LEVEL\tLEVEL\tNIVEAU\n"
            "0 Coins Added Successfully\t0 Coins Added Successfully\t0 pièces ajoutées, 0 !\n"
            "COINS TO EARN:\tCOINS TO EARN:\tPIÈCES À GAGNER :\n");
    }
    void TearDown() override {
        // The engine is reset while the settings are still installed, so scene objects go before
        // the settings they may use.
        Engine::Reset();
        LanguageSettings::Install(nullptr);
        LanguageHandler::observers.clear();
    }
    // Steps frames of dt until at least `seconds` of game time have passed.
    static void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The cast truncates, so without the added half a quotient just under a whole number, such
        // as 5.9999, would lose a frame.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Engine::RunFrames(frames, dt);
    }

    MemoryLanguageSettings* mSettings = nullptr;
    SceneObject* mReaderObj = nullptr;
    Localization::TextReader* mReader = nullptr;
};

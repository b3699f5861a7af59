// The social layer over a scripted network, on the services' test set-up: the network is the test's
// double, made when the services start, and the connection is up. Tests script its answers.
#pragma once

#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/widgets/ToastController.h"
#include "platform/social/ScriptedSocialNetwork.h"
#include "services/ServicesFixture.h"
#include "social/FacebookHandler_Torvane.h"
#include "social/PageFriendsController.h"

// The friends page on a canvas of its own, shown (its opening reads the lists when the test says so).
inline PageFriendsController* ShowFriendsPage() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    PageFriendsController::Build(canvas)->SetActive(true);
    return PageFriendsController::Instance();
}

class SocialTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        FacebookHandler_Torvane::sMakeNetwork = [this] {
            auto n = std::make_unique<ScriptedSocialNetwork>();
            net = n.get();
            return n;
        };
        StartServices();
        plugin->isInternetAvailable = true;
    }
    void TearDown() override {
        FacebookHandler_Torvane::sMakeNetwork = nullptr;
        ServicesTest::TearDown();
    }
    // The newest toast, or "" when none was queued.
    static std::string LastToast() {
        auto* t = ToastController::Instance();
        return t && !t->mToastMessages.empty() ? t->mToastMessages.back() : "";
    }

    ScriptedSocialNetwork* net = nullptr;
};

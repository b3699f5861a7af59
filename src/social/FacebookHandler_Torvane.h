// The game's end of the social network: login, the player's name and picture, the friends who play,
// app requests between players and the energy they carry, the share page and app events. It owns the
// SocialNetwork for the run (the desktop's Graph client unless a test installs its own).
//
//   if (auto* fb = FacebookHandler_Torvane::Instance()) fb->Login([] { reload(); });
//   FacebookHandler_Torvane::LogEvent("level_start_3_1");   // analytics' hook; a no-op without the layer
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "platform/social/GraphRecords.h"
#include "platform/social/SocialNetwork.h"
#include "services/rewards/BridgeManager_Torvane.h"

class FacebookHandler_Torvane : public Singleton<FacebookHandler_Torvane> {
public:
    static inline std::function<std::unique_ptr<SocialNetwork>()> sMakeNetwork;
    // Shows the device-login code while the player confirms it elsewhere; called with null to hide it.
    static inline std::function<void(const DeviceLoginCode*)> sDeviceCodeView;
    static constexpr const char* kAppRequestMessage = "Come play this great game!";
    static constexpr const char* kInviteTitle = "Vudirir Irid!";

    std::unique_ptr<SocialNetwork> mNetwork;
    bool isInitialized = false;
    std::string userName;
    std::function<void()> loginCallBack;
    std::function<void(LoginType, bool)> OnAuthenticate;
    std::function<void(const std::string&)> LoadPicture;  // encoded picture bytes
    std::function<void(const std::string&)> LoadName;

    void OnCreate() override;
    void OnFrame(float dt) override;

    void Initialize();
    void SetUpActions(std::function<void(LoginType, bool)> onAuthenticate, std::function<void(const std::string&)> loadPicture,
                      std::function<void(const std::string&)> loadName);
    void Login(std::function<void()> callback);
    void SignOut(std::function<void()> callback);
    bool IsLoggedIn() const { return mNetwork && mNetwork->IsLoggedIn(); }
    void LoadProfilePicture();
    void LoadProfilePicture(const std::string& userId, std::function<void(const std::string&)> pictureCallback);
    void LoadProfileName();
    void Facebookshare();
    static void LogEvent(const std::string& page);
    static void LogEvent(const std::string& page, int levelNo);

    // --- what the friends page asks of the network (each answer on the game thread) ---
    void ReadFriends(std::function<void(std::optional<AppFriends>)> done);
    void ReadAppRequests(std::function<void(std::optional<AppRequests>)> done);
    void loadAppRequests();
    // "ask" to these friends; done(sent). An empty list is a request to nobody.
    void AskEnergy(const std::vector<std::string>& friendIds, std::function<void(bool)> done);
    void InviteFriends(std::function<void(bool)> done);
    // Answers an "ask" with a "give" and removes the ask; done(removed).
    void SendEnergy(const AppRequest& ask, std::function<void(bool)> done);
    // Takes the energy of a "give" while there is room for it; done(claimed).
    void ClaimEnergy(const AppRequest& give, std::function<void(bool)> done);

private:
    void LoginAnswer(SocialLoginResult result, const std::string& error);
    void RemoveRequest(const std::string& id, std::function<void(bool)> done);
    static bool Online();
};

// The desktop's social network: the Graph HTTP API at a configured host, through WebClient (https to
// configured hosts only, size caps, worker threads). A desktop has no social app to hand the login to,
// so it logs in the way TV and console apps do: the game shows a short code and an address, the
// player confirms on another device, and the game polls until the code is confirmed, denied or
// expired. The access token lives only in TokenFile; it travels in an Authorization header, never in
// an address, and is never logged.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/social/SocialNetwork.h"
#include "platform/social/TokenFile.h"

class GraphSocialNetwork : public SocialNetwork {
public:
    struct Config {
        std::string mGraphHost;    // "host" or "host:port"; empty: the network is off
        std::string mPictureHost;  // where picture addresses point (may equal mGraphHost)
        std::string mApiVersion = "v19.0";
        std::string mAppId;
        std::string mClientToken;
        std::string mSharePage;    // web share page; the shared link is appended, encoded
    };
    // Stored-settings keys of the configuration.
    static constexpr const char* kGraphHostKey = "social_graph_host";
    static constexpr const char* kPictureHostKey = "social_picture_host";
    static constexpr const char* kAppIdKey = "social_app_id";
    static constexpr const char* kClientTokenKey = "social_client_token";
    static constexpr const char* kSharePageKey = "social_share_page";
    static constexpr const char* kTokenFileName = "social_token";
    static Config FromSettings();

    static constexpr int kMaxPages = 20;
    static constexpr size_t kMaxListItems = 5000;
    static constexpr size_t kMaxPictureBytes = 1024 * 1024;

    explicit GraphSocialNetwork(Config config);
    ~GraphSocialNetwork() override;

    // Seconds on a steady clock; tests drive it by hand.
    std::function<double()> mNow;
    // Opens a page in the browser (the share page); unset: sharing fails.
    std::function<bool(const std::string&)> mOpenUrl;

    bool IsAvailable() const override;
    bool IsLoggedIn() const override { return !mToken.empty(); }
    std::string AccessToken() const override { return mToken; }
    void LogIn(const std::vector<std::string>& permissions, std::function<void(const DeviceLoginCode&)> showCode,
               std::function<void(SocialLoginResult, const std::string&)> done) override;
    void CancelLogIn() override;
    void LogOut() override;
    void Api(const std::string& path, const std::string& method, ApiCallback done) override;
    void FetchPicture(const std::string& url, std::function<void(bool, const std::string&)> done) override;
    void AppRequest(const AppRequestDialog& dialog, std::function<void(const AppRequestResult&)> done) override;
    void Share(const std::string& link, std::function<void(bool, const std::string&)> done) override;
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void Pump() override;

    // The path with any access_token parameter taken out of its query (exposed for tests).
    static std::string WithoutToken(const std::string& path);
    static std::string Encode(const std::string& text);

private:
    struct Login;
    std::string GraphUrl(const std::string& path) const;
    std::string AppToken() const { return mConfig.mAppId + "|" + mConfig.mClientToken; }
    void Poll();
    void FinishLogin(SocialLoginResult result, const std::string& error);
    void GetPage(const std::string& url, std::shared_ptr<struct PageCollector> collector);

    Config mConfig;
    TokenFile mTokenFile{kTokenFileName};
    std::string mToken;
    std::unique_ptr<Login> mLogin;
    // Completions that arrive after this object is gone find the flag expired and do nothing.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

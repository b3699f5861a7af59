// The social network as the game sees it: a login, Graph API requests by path, app requests between
// players, pictures, the share page and app events. The desktop speaks the Graph HTTP API itself
// (GraphSocialNetwork); tests use ScriptedSocialNetwork. Every callback runs on the game thread.
//
//   net.Api("me?fields=name", "GET", [](const GraphAnswer& a) { if (a.mOk) show(a.mBody); });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct GraphAnswer {
    bool mOk = false;
    std::string mBody;   // the answer's JSON text (a list answer holds every page's "data" in one)
    std::string mError;  // the network's or the service's reason; never carries the access token
};

// What the player must type and where, while a device login waits for them.
struct DeviceLoginCode {
    std::string mUserCode;
    std::string mVerificationUri;
    int mExpiresInSeconds = 0;
};

enum class SocialLoginResult { Confirmed, Denied, Expired, Failed };

struct AppRequestDialog {
    std::string mMessage;
    std::vector<std::string> mTo;  // user ids; empty with a filter lets the service choose
    std::string mFilter;           // "app_non_users" for invitations
    std::string mData;             // "ask", "give", "request"
    std::string mTitle;
};

struct AppRequestResult {
    bool mCancelled = false;
    std::string mRawResult;  // the service's answer as it came, for the log
    std::string mError;
};

class SocialNetwork {
public:
    using ApiCallback = std::function<void(const GraphAnswer&)>;
    virtual ~SocialNetwork() = default;

    // False when the network is not configured on this machine; nothing is then ever sent.
    virtual bool IsAvailable() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // The logged-in player's token ("" when logged out). Callers put it only into Graph paths.
    virtual std::string AccessToken() const = 0;

    // Starts a login with these read permissions: `showCode` gets the code to show, `done` the end.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void(const DeviceLoginCode&)> showCode,
                       std::function<void(SocialLoginResult, const std::string& error)> done) = 0;
    virtual void CancelLogIn() = 0;
    virtual void LogOut() = 0;

    // A Graph request by path ("me?fields=name", "/me/friends/?access_token=..."), method GET or DELETE.
    virtual void Api(const std::string& path, const std::string& method, ApiCallback done) = 0;
    // The bytes of a picture at an address a Graph answer gave.
    virtual void FetchPicture(const std::string& url, std::function<void(bool ok, const std::string& bytes)> done) = 0;
    virtual void AppRequest(const AppRequestDialog& dialog, std::function<void(const AppRequestResult&)> done) = 0;
    virtual void Share(const std::string& link, std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;

    // Called every frame on the game thread: waits and polls of a running login.
    virtual void Pump() {}
};

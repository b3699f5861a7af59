/*
 * Carries login, profile, friend and app-request calls to one SocialNetwork and turns its answers
 * into callbacks, toasts, log lines and energy. OnCreate chooses the network and OnFrame pumps it.
 * The handler may be destroyed before an answer comes, so callbacks that go on to use it check a
 * Ref first. An ask is answered by sending a give and then deleting the ask, while a give is
 * claimed by deleting it and then adding energy; both paths end in RemoveRequest.
 */
#include "social/FacebookHandler_Torvane.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Browser.h"
#include "game/data/Modules.h"
#include "game/presentation/LanguageHandler.h"
#include "platform/social/GraphSocialNetwork.h"
#include "services/bridge/PluginManager.h"
#include "services/config/ServerDataHandler.h"

namespace {
std::string T(const char* key) { return LanguageHandler::GetCurrentLanguageText(key); }
const char* kPicturePath = "/picture?g&width=128&height=128&redirect=false";
}  // namespace

// A missing PluginManager counts as offline.
bool FacebookHandler_Torvane::Online() {
    PluginManager* p = PluginManager::Instance();
    return p && p->isInternetAvailable;
}

void FacebookHandler_Torvane::OnCreate() {
    Singleton<FacebookHandler_Torvane>::OnCreate();
    if (IsDestroyed()) return;
    if (Object()) SceneManager::DontDestroyOnLoad(Object());
    // The factory is read only here, so it must be installed before the handler is created.
    if (sMakeNetwork) {
        mNetwork = sMakeNetwork();
    } else {
        auto graph = std::make_unique<GraphSocialNetwork>(GraphSocialNetwork::FromSettings());
        graph->mOpenUrl = [](const std::string& url) { return Browser::Open(url); };
        mNetwork = std::move(graph);
    }
}

void FacebookHandler_Torvane::OnFrame(float) {
    if (mNetwork) mNetwork->Pump();
}

void FacebookHandler_Torvane::Initialize() {
    // Our network client needs no start of its own: activation is reported at once.
    if (mNetwork) mNetwork->LogAppEvent("fb_mobile_activate_app", {});
    isInitialized = true;
}

// Replaces all three hooks together. Passing an empty function clears that hook, since each one is
// tested before it is called.
void FacebookHandler_Torvane::SetUpActions(std::function<void(LoginType, bool)> onAuthenticate,
                                           std::function<void(const std::string&)> loadPicture,
                                           std::function<void(const std::string&)> loadName) {
    OnAuthenticate = std::move(onAuthenticate);
    LoadPicture = std::move(loadPicture);
    LoadName = std::move(loadName);
}

// The callback is kept in loginCallBack, replacing an earlier one, and runs from LoginAnswer after
// a confirmed login. Having no connection or no usable network ends in a toast, without a call to
// OnAuthenticate.
void FacebookHandler_Torvane::Login(std::function<void()> callback) {
    loginCallBack = std::move(callback);
    if (!Online()) {
        PluginManager::ShowToast(T("Internet Not Available"));
        return;
    }
    if (!mNetwork || !mNetwork->IsAvailable()) {
        PluginManager::ShowToast(T("Social login is not set up on this device"));
        return;
    }
    if (IsLoggedIn()) return;
    Ref<FacebookHandler_Torvane> self(this);
    mNetwork->LogIn({"public_profile", "email", "user_friends"},
                    [](const DeviceLoginCode& code) {
                        if (sDeviceCodeView) sDeviceCodeView(&code);
                    },
                    [self](SocialLoginResult result, const std::string& error) {
                        // Hiding the code comes before the Ref check, so the panel does not stay
                        // up when the handler is gone.
                        if (sDeviceCodeView) sDeviceCodeView(nullptr);
                        if (FacebookHandler_Torvane* fb = self.Get()) fb->LoginAnswer(result, error);
                    });
}

// A confirmed result counts only if the network also reports a login; otherwise OnAuthenticate
// gets false and nothing more happens. On success OnAuthenticate hears first, then the picture and
// name are requested, and the login callback runs last without waiting for either.
void FacebookHandler_Torvane::LoginAnswer(SocialLoginResult result, const std::string& error) {
    if (!error.empty()) Log::Error("Facebook Error::::::%s", error.c_str());
    if (result != SocialLoginResult::Confirmed || !IsLoggedIn()) {
        if (OnAuthenticate) OnAuthenticate(LoginType::FACEBOOK, false);
        return;
    }
    if (OnAuthenticate) OnAuthenticate(LoginType::FACEBOOK, true);
    if (Online()) {
        LoadProfilePicture();
        LoadProfileName();
    }
    if (loginCallBack) {
        // The callback is moved out and the member cleared before the call, so it runs once, and a
        // Login started from inside it can store a new callback that is not wiped afterwards.
        auto callback = std::move(loginCallBack);
        loginCallBack = nullptr;
        callback();
    }
}

void FacebookHandler_Torvane::SignOut(std::function<void()> callback) {
    // IsLoggedIn is false without a network, so mNetwork needs no null check of its own below.
    if (!IsLoggedIn()) return;
    mNetwork->LogOut();
    userName.clear();
    if (callback) callback();
}

void FacebookHandler_Torvane::LoadProfilePicture() {
    // A plain this is enough here: the overload calls back only after its own Ref has shown the
    // handler to be alive.
    LoadProfilePicture("me", [this](const std::string& bytes) {
        if (LoadPicture) LoadPicture(bytes);
    });
}

// Works in two steps. With redirect=false the Graph API answers with a record holding the
// picture's URL instead of the image, and FetchPicture then gets the bytes; for "me" the path
// starts with /me/picture. The callback runs only on success, so the caller should have a
// placeholder in place.
void FacebookHandler_Torvane::LoadProfilePicture(const std::string& userId, std::function<void(const std::string&)> pictureCallback) {
    if (!mNetwork || userId.empty()) return;
    SocialNetwork* net = mNetwork.get();
    Ref<FacebookHandler_Torvane> self(this);
    mNetwork->Api("/" + userId + kPicturePath, "GET", [self, net, pictureCallback](const GraphAnswer& a) {
        // The handler owns the network behind the raw net pointer, so this check has to come
        // before net is used.
        if (!self.Get()) return;
        if (!a.mOk) {
            Log::Error("Facebook picture: %s", a.mError.c_str());
            return;
        }
        const std::string url = GraphRecords::ParsePictureUrl(a.mBody).value_or("");
        if (url.empty()) return;
        net->FetchPicture(url, [self, pictureCallback](bool ok, const std::string& bytes) {
            if (ok && self.Get() && pictureCallback) pictureCallback(bytes);
        });
    });
}

void FacebookHandler_Torvane::LoadProfileName() {
    if (!mNetwork) return;
    Ref<FacebookHandler_Torvane> self(this);
    mNetwork->Api("me?fields=name", "GET", [self](const GraphAnswer& a) {
        FacebookHandler_Torvane* fb = self.Get();
        if (!fb || !a.mOk) return;
        auto name = GraphRecords::ParseName(a.mBody);
        if (!name) return;
        // Stored before LoadName is called, so a listener that reads userName sees the new name.
        fb->userName = *name;
        if (fb->LoadName) fb->LoadName(*name);
    });
}

void FacebookHandler_Torvane::Facebookshare() {
    if (!mNetwork) return;
    std::string link;
    // Without server data the link stays empty and is passed to Share as it is.
    if (auto* s = ServerDataHandler::Instance(); s && s->BaseData.Share) link = s->BaseData.Share->FacebookShare;
    mNetwork->Share(link, [](bool ok, const std::string& error) {
        if (ok) {
            if (auto* b = BridgeManager_Torvane::Instance()) b->OnFacebookShare();
        } else {
            Log::Error("Facebook share: %s", error.c_str());
        }
    });
}

void FacebookHandler_Torvane::LogEvent(const std::string& page) {
    FacebookHandler_Torvane* fb = Instance();
    if (fb && fb->mNetwork) fb->mNetwork->LogAppEvent(page, {});
}

void FacebookHandler_Torvane::LogEvent(const std::string& page, int levelNo) {
    FacebookHandler_Torvane* fb = Instance();
    if (fb && fb->mNetwork) fb->mNetwork->LogAppEvent(page, {{"level", std::to_string(levelNo)}});
}

// --- friends and requests ---

void FacebookHandler_Torvane::ReadFriends(std::function<void(std::optional<AppFriends>)> done) {
    // Here done runs inside this call, before ReadFriends returns; callers must be ready for both
    // an immediate and a later answer.
    if (!IsLoggedIn()) return done(std::nullopt);
    mNetwork->Api("/me/friends/?access_token=" + mNetwork->AccessToken(), "GET", [done](const GraphAnswer& a) {
        if (!a.mOk) Log::Error("Facebook friends: %s", a.mError.c_str());
        // A failed request gives nullopt, which the caller can tell apart from a valid list with
        // no friends in it.
        done(a.mOk ? GraphRecords::ParseAppFriends(a.mBody) : std::nullopt);
    });
}

void FacebookHandler_Torvane::ReadAppRequests(std::function<void(std::optional<AppRequests>)> done) {
    if (!IsLoggedIn()) return done(std::nullopt);
    mNetwork->Api("/me/apprequests/?access_token=" + mNetwork->AccessToken(), "GET", [done](const GraphAnswer& a) {
        if (!a.mOk) Log::Error("Facebook requests: %s", a.mError.c_str());
        done(a.mOk ? GraphRecords::ParseAppRequests(a.mBody) : std::nullopt);
    });
}

// Only for the log: the answer is cut to its first 2048 bytes and changes no state.
void FacebookHandler_Torvane::loadAppRequests() {
    if (!mNetwork) return;
    mNetwork->Api("/me/apprequests/", "GET", [](const GraphAnswer& a) {
        Log::Info("Facebook requests: %s", a.mOk ? a.mBody.substr(0, 2048).c_str() : a.mError.c_str());
    });
}

namespace {
// A request went out: neither closed by the player nor refused by the service. The raw answer is logged.
bool Sent(const AppRequestResult& r) {
    Log::Info("Facebook app request: %s", r.mRawResult.c_str());
    if (!r.mError.empty()) Log::Error("Facebook Error::::::%s", r.mError.c_str());
    return !r.mCancelled && r.mError.empty();
}
}  // namespace

void FacebookHandler_Torvane::AskEnergy(const std::vector<std::string>& friendIds, std::function<void(bool)> done) {
    if (!mNetwork) return done(false);
    // The fourth field marks the kind of request: "ask" here, "request" for an invitation and
    // "give" for a gift.
    mNetwork->AppRequest({kAppRequestMessage, friendIds, "", "ask", ""}, [done](const AppRequestResult& r) {
        const bool sent = Sent(r);
        if (sent) PluginManager::ShowToast(T("Invitations Sent"));
        done(sent);
    });
}

void FacebookHandler_Torvane::InviteFriends(std::function<void(bool)> done) {
    if (!mNetwork) return done(false);
    // No recipients are named; the app_non_users filter stands for people who do not have the app
    // yet.
    mNetwork->AppRequest({kAppRequestMessage, {}, "app_non_users", "request", kInviteTitle}, [done](const AppRequestResult& r) {
        const bool sent = Sent(r);
        if (sent) Modules::FDailyTask(DailyTasksType::InviteFriends, 1);
        done(sent);
    });
}

// Sends a give to the person who asked, then deletes the ask. After a sent gift, done gets the
// outcome of the deletion, so false can also mean that the gift went out while the ask is still
// there.
void FacebookHandler_Torvane::SendEnergy(const AppRequest& ask, std::function<void(bool)> done) {
    if (!mNetwork || ask.from.id.empty()) return done(false);
    Ref<FacebookHandler_Torvane> self(this);
    // Copied because ask is a reference and the row that holds it may be gone when the answer
    // comes.
    const std::string id = ask.id;
    mNetwork->AppRequest({kAppRequestMessage, {ask.from.id}, "", "give", ""}, [self, id, done](const AppRequestResult& r) {
        if (!Sent(r)) return done(false);
        // The energy went out even if the ask cannot be removed now: the task counts the gift.
        Modules::FDailyTask(DailyTasksType::SendEnergy, 1);
        FacebookHandler_Torvane* fb = self.Get();
        if (!fb) return done(false);
        fb->RemoveRequest(id, done);
    });
}

void FacebookHandler_Torvane::ClaimEnergy(const AppRequest& give, std::function<void(bool)> done) {
    // Tested before anything is deleted: at 5 of 5 energy, for example, the gift stays on the
    // network and can be claimed later.
    if (Modules::FTotalEnergy() >= Modules::mTotalEnergy) {
        PluginManager::ShowToast(T("Energy Is Full"));
        return done(false);
    }
    // The request is removed first and the energy given only then, so one gift is never paid twice.
    RemoveRequest(give.id, [done](bool removed) {
        if (removed) {
            // The total is read afresh because it may have changed while the deletion was under
            // way; a total of 3 now becomes 4.
            Modules::FTotalEnergy(Modules::FTotalEnergy() + 1);
            PluginManager::ShowToast(T("Energy Added Successfully"));
        }
        done(removed);
    });
}

void FacebookHandler_Torvane::RemoveRequest(const std::string& id, std::function<void(bool)> done) {
    // The id alone is the path of the DELETE call, so an empty one would name nothing to remove.
    if (!mNetwork || id.empty()) return done(false);
    mNetwork->Api(id, "DELETE", [done](const GraphAnswer& a) {
        if (!a.mOk) Log::Error("Facebook request not removed: %s", a.mError.c_str());
        done(a.mOk);
    });
}

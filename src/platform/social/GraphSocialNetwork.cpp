#include "platform/social/GraphSocialNetwork.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Settings.h"
#include "platform/net/NetPolicy.h"
#include "platform/net/WebClient.h"

using nlohmann::json;

namespace {

// Graph's device-login answers while the code waits (error_subcode).
constexpr int kPending = 1349174;
constexpr int kSlowDown = 1349172;
constexpr int kExpired = 1349152;

// Does not throw. A bare true is valid JSON but no object and gives nullopt, which is why Api
// compares the body's text as well.
std::optional<json> ParseObject(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A string over the limit reads as empty and is not cut, since part of a token or address would be
// a wrong value.
std::string StringAt(const json& j, const char* key, size_t maxLen = 512) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return "";
    std::string s = it->get<std::string>();
    return s.size() > maxLen ? "" : s;
}

// The fallback also covers numbers in quotes, fractions and values beyond a thousand million
// either way, so the result fits an int.
int IntAt(const json& j, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<long long>();
    return v < -1000000000LL || v > 1000000000LL ? fallback : static_cast<int>(v);
}

// "Graph error 190: ..." from an error object; "" when the answer carries none.
std::string GraphError(const json& j) {
    auto it = j.find("error");
    if (it == j.end()) return "";
    // Must not be empty, because GetPage takes "" to mean that the answer carries no error.
    if (!it->is_object()) return "Graph error";
    std::string message = StringAt(*it, "message", 300);
    return "Graph error " + std::to_string(IntAt(*it, "code", 0)) + (message.empty() ? "" : ": " + message);
}

// Keeps control characters out of what the player is shown. Where char is signed, bytes of
// non-ASCII text compare below a space and are refused too.
bool Printable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c != 127; });
}

std::string BearerHeader(const std::string& token) { return "Authorization: Bearer " + token; }

// A service's explanation may quote the credentials it refused; they never go further than here.
std::string Scrub(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // An empty token, as when logged out, would match everywhere and the search would never
        // end. With four characters or more, each replacement by three stars shortens the text, so
        // the inner loop finishes.
        if (secret.size() < 4) continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace

// State of one login attempt. Requests keep its address and act on an answer only while mLogin
// still holds it.
struct GraphSocialNetwork::Login {
    std::function<void(const DeviceLoginCode&)> mShowCode;
    std::function<void(SocialLoginResult, const std::string&)> mDone;
    std::string mCode;        // the device code the polls name; empty until the code arrived
    // This and mNextPoll are seconds on the mNow clock.
    double mExpiresAt = 0;
    double mNextPoll = 0;
    // Seconds between polls; the service's answer sets it and a slow-down answer raises it.
    int mInterval = 5;
    bool mWaiting = false;    // a request is out
};

// Shared by the successive page requests of one GET, so items gathered from earlier pages survive
// until the last one.
struct PageCollector {
    json mItems = json::array();
    // Zero tells GetPage that it is looking at the first answer, which may be a single object and
    // not a list.
    int mPages = 0;
    SocialNetwork::ApiCallback mDone;
};

// Leaves mApiVersion as Config initialises it; the other fields used here come from the settings.
GraphSocialNetwork::Config GraphSocialNetwork::FromSettings() {
    Config c;
    c.mGraphHost = Settings::GetString(kGraphHostKey);
    c.mPictureHost = Settings::GetString(kPictureHostKey);
    c.mAppId = Settings::GetString(kAppIdKey);
    c.mClientToken = Settings::GetString(kClientTokenKey);
    c.mSharePage = Settings::GetString(kSharePageKey);
    return c;
}

GraphSocialNetwork::GraphSocialNetwork(Config config) : mConfig(std::move(config)) {
    // A steady clock, so that changing the system time neither expires a code early nor keeps it
    // alive.
    mNow = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    // Restores the login of an earlier run; without a stored token mToken stays empty.
    if (auto t = mTokenFile.Read()) mToken = *t;
}

// Defined here because destroying mLogin needs the complete Login type.
GraphSocialNetwork::~GraphSocialNetwork() = default;

// The share page is not required here; Share checks that itself.
bool GraphSocialNetwork::IsAvailable() const {
    return !mConfig.mGraphHost.empty() && !mConfig.mAppId.empty() && !mConfig.mClientToken.empty();
}

// Percent-encodes byte by byte: a space becomes %20 and a UTF-8 é becomes %C3%A9. The bytes are
// unsigned because a negative value would index outside the digit table.
std::string GraphSocialNetwork::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Removes the token parameter, as the token travels in a header.
// "/me/friends?limit=5&access_token=T&after=A" becomes "/me/friends?limit=5&after=A", and if
// nothing else was in the query the question mark goes too.
std::string GraphSocialNetwork::WithoutToken(const std::string& path) {
    const size_t q = path.find('?');
    if (q == std::string::npos) return path;
    std::string kept;
    size_t start = q + 1;
    // start may equal the size, after a trailing "?" or "&"; that gives one empty part, which is
    // dropped, and the loop ends.
    while (start <= path.size()) {
        size_t amp = path.find('&', start);
        if (amp == std::string::npos) amp = path.size();
        std::string part = path.substr(start, amp - start);
        if (!part.empty() && part.rfind("access_token=", 0) != 0 && part != "access_token") {
            kept += kept.empty() ? "" : "&";
            kept += part;
        }
        start = amp + 1;
    }
    return path.substr(0, q) + (kept.empty() ? "" : "?" + kept);
}

// Adds a leading slash if the path lacks one. The path is not encoded here, so callers must encode
// any text they put into it.
std::string GraphSocialNetwork::GraphUrl(const std::string& path) const {
    std::string p = path.empty() || path[0] != '/' ? "/" + path : path;
    const bool loopback = NetPolicy::AllowLoopbackHttp() && mConfig.mGraphHost.rfind("127.0.0.1", 0) == 0;
    return std::string(loopback ? "http://" : "https://") + mConfig.mGraphHost + "/" + mConfig.mApiVersion + p;
}

// --- login ---

void GraphSocialNetwork::LogIn(const std::vector<std::string>& permissions,
                               std::function<void(const DeviceLoginCode&)> showCode,
                               std::function<void(SocialLoginResult, const std::string&)> done) {
    if (!IsAvailable()) {
        if (done) done(SocialLoginResult::Failed, "the social network is not configured");
        return;
    }
    // Replaces a login still in progress, whose done callback is then not called.
    mLogin = std::make_unique<Login>();
    mLogin->mShowCode = std::move(showCode);
    mLogin->mDone = std::move(done);
    // Holds Pump back until the device code has arrived.
    mLogin->mWaiting = true;
    std::string scope;
    for (const auto& p : permissions) scope += (scope.empty() ? "" : ",") + p;
    WebRequest r;
    r.mUrl = GraphUrl("/device/login");
    r.mMethod = "POST";
    r.mPostFields = "access_token=" + Encode(AppToken()) + "&scope=" + Encode(scope);
    r.mMaxBytes = 16 * 1024;
    // Graph explains a refusal in the body of the failed answer, which GraphError needs.
    r.mKeepErrorBody = true;
    Login* login = mLogin.get();
    std::weak_ptr<int> alive = mAlive;
    WebClient::Send(std::move(r), [this, alive, login](const WebResponse& a) {
        // The alive check must come first, since reading mLogin needs this object to exist.
        if (alive.expired() || mLogin.get() != login) return;
        login->mWaiting = false;
        auto j = a.Ok() ? ParseObject(a.mBody) : std::nullopt;
        if (!j) {
            std::optional<json> err = ParseObject(a.mBody);
            FinishLogin(SocialLoginResult::Failed, err ? GraphError(*err) : a.mError.empty() ? "malformed answer" : a.mError);
            return;
        }
        DeviceLoginCode code;
        code.mUserCode = StringAt(*j, "user_code", 32);
        code.mVerificationUri = StringAt(*j, "verification_uri", 256);
        code.mExpiresInSeconds = IntAt(*j, "expires_in", 0);
        login->mCode = StringAt(*j, "code", 1024);
        // Both texts must be present and printable, and the lifetime must lie between one second
        // and one hour.
        if (code.mUserCode.empty() || code.mVerificationUri.empty() || login->mCode.empty() ||
            !Printable(code.mUserCode) || !Printable(code.mVerificationUri) || code.mExpiresInSeconds <= 0 ||
            code.mExpiresInSeconds > 3600) {
            FinishLogin(SocialLoginResult::Failed, "malformed device code");
            return;
        }
        // A missing interval gives 5, 0 is raised to 1 and 300 is lowered to 60.
        login->mInterval = std::clamp(IntAt(*j, "interval", 5), 1, 60);
        const double now = mNow();
        login->mExpiresAt = now + code.mExpiresInSeconds;
        // The first poll waits a full interval, since the player has only just received the code.
        login->mNextPoll = now + login->mInterval;
        if (login->mShowCode) login->mShowCode(code);
    });
}

// Does not call done. An answer that arrives afterwards finds mLogin empty and is ignored.
void GraphSocialNetwork::CancelLogIn() { mLogin.reset(); }

void GraphSocialNetwork::FinishLogin(SocialLoginResult result, const std::string& error) {
    // Moved out first, so that done can start a new login without it being overwritten, and so
    // that the Login outlives the call to its own callback. Callers must not use their login
    // pointer after this.
    auto login = std::move(mLogin);
    if (login && login->mDone) login->mDone(result, Scrub(error, {mToken, mConfig.mClientToken}));
}

// Needs to be called regularly, as nothing else starts a poll. While one is out it returns at
// once, even past the expiry time, so an answer on its way can still confirm the login.
void GraphSocialNetwork::Pump() {
    if (!mLogin || mLogin->mWaiting || mLogin->mCode.empty()) return;
    const double now = mNow();
    if (now >= mLogin->mExpiresAt) {
        FinishLogin(SocialLoginResult::Expired, "the code expired");
        return;
    }
    if (now >= mLogin->mNextPoll) Poll();
}

void GraphSocialNetwork::Poll() {
    Login* login = mLogin.get();
    login->mWaiting = true;
    WebRequest r;
    r.mUrl = GraphUrl("/device/login_status");
    r.mMethod = "POST";
    r.mPostFields = "access_token=" + Encode(AppToken()) + "&code=" + Encode(login->mCode);
    r.mMaxBytes = 16 * 1024;
    r.mKeepErrorBody = true;
    std::weak_ptr<int> alive = mAlive;
    WebClient::Send(std::move(r), [this, alive, login](const WebResponse& a) {
        if (alive.expired() || mLogin.get() != login) return;
        login->mWaiting = false;
        // Counted from the answer, not from the sending: with an interval of 5, an answer at
        // second 103 allows the next poll at 108.
        login->mNextPoll = mNow() + login->mInterval;
        auto j = ParseObject(a.mBody);
        if (!j) return;  // no answer or a garbled one: ask again at the next poll until the code expires
        const std::string token = StringAt(*j, "access_token", 4096);
        if (a.Ok() && !token.empty()) {
            std::string error;
            // The file is written before mToken changes, so a failed write ends the login and
            // leaves the token in memory as it was.
            if (!mTokenFile.Write(token, &error)) {
                FinishLogin(SocialLoginResult::Failed, error);
                return;
            }
            mToken = token;
            FinishLogin(SocialLoginResult::Confirmed, "");
            return;
        }
        auto e = j->find("error");
        const int sub = e != j->end() && e->is_object() ? IntAt(*e, "error_subcode", 0) : 0;
        if (sub == kPending) return;
        if (sub == kSlowDown) {
            // An interval of 5 becomes 10, up to 60 at most. The next poll is set again because
            // the time above used the old interval.
            login->mInterval = std::min(login->mInterval + 5, 60);
            login->mNextPoll = mNow() + login->mInterval;
            return;
        }
        if (sub == kExpired) {
            FinishLogin(SocialLoginResult::Expired, "the code expired");
            return;
        }
        // Any other error ends the login as denied. An answer with neither token nor error leaves
        // it running until the code expires.
        if (e != j->end()) FinishLogin(SocialLoginResult::Denied, GraphError(*j));
    });
}

// Forgets the token here and on disk only; no request is sent to Graph.
void GraphSocialNetwork::LogOut() {
    mLogin.reset();
    mToken.clear();
    mTokenFile.Remove();
}

// --- Graph requests ---

void GraphSocialNetwork::Api(const std::string& path, const std::string& method, ApiCallback done) {
    if (!IsAvailable()) {
        if (done) done(GraphAnswer{false, "", "the social network is not configured"});
        return;
    }
    // Reads go through GetPage because the answer may be a list spread over several pages.
    if (method == "GET") {
        auto collector = std::make_shared<PageCollector>();
        collector->mDone = std::move(done);
        GetPage(GraphUrl(WithoutToken(path)), collector);
        return;
    }
    WebRequest r;
    r.mUrl = GraphUrl(WithoutToken(path));
    // Anything but GET and DELETE is sent as POST. No body is set, so parameters must be part of
    // the path.
    r.mMethod = method == "DELETE" ? "DELETE" : "POST";
    r.mKeepErrorBody = true;
    if (!mToken.empty()) r.mHeaders.push_back(BearerHeader(mToken));
    std::weak_ptr<int> alive = mAlive;
    // Copied now, since mToken may have changed by the time the answer arrives and the error text
    // has to be scrubbed of the token that was sent.
    const std::vector<std::string> secrets{mToken, mConfig.mClientToken};
    WebClient::Send(std::move(r), [alive, done, secrets](const WebResponse& a) {
        if (alive.expired() || !done) return;
        GraphAnswer out;
        auto j = ParseObject(a.mBody);
        // Graph answers a DELETE with {"success":true} (older versions with a bare true).
        const bool success = a.Ok() && (a.mBody == "true" || (j && j->contains("success") && (*j)["success"] == true));
        out.mOk = success;
        out.mBody = success ? a.mBody : "";
        out.mError = success ? "" : j ? GraphError(*j) : a.mError.empty() ? "malformed answer" : a.mError;
        // Reached when the answer is an object without an error, such as {"success":false}.
        if (!success && out.mError.empty()) out.mError = "not removed";
        out.mError = Scrub(out.mError, secrets);
        done(out);
    });
}

// One page of a GET; a list answer ("data" an array with "paging"."next") is followed page by page on
// the Graph host and handed over as one {"data": [...]}.
void GraphSocialNetwork::GetPage(const std::string& url, std::shared_ptr<PageCollector> collector) {
    WebRequest r;
    r.mUrl = url;
    r.mKeepErrorBody = true;
    if (!mToken.empty()) r.mHeaders.push_back(BearerHeader(mToken));
    std::weak_ptr<int> alive = mAlive;
    WebClient::Send(std::move(r), [this, alive, collector](const WebResponse& a) {
        if (alive.expired()) return;
        // Ends the whole GET: items from earlier pages are not handed over with a failure.
        auto fail = [&](const std::string& why) {
            if (collector->mDone) collector->mDone(GraphAnswer{false, "", Scrub(why, {mToken, mConfig.mClientToken})});
        };
        std::optional<json> j = ParseObject(a.mBody);
        if (!a.Ok() || !j) {
            const std::string why = j ? GraphError(*j) : "";
            return fail(!why.empty() ? why : !a.mError.empty() ? a.mError : "malformed answer");
        }
        // An error object counts as a failure even when the HTTP status was fine.
        if (std::string why = GraphError(*j); !why.empty()) return fail(why);
        auto data = j->find("data");
        if (data == j->end() || !data->is_array()) {
            // A first answer without a list is a single object and is passed on unchanged; after a
            // list page it means the sequence broke.
            if (collector->mPages > 0) return fail("malformed page");
            if (collector->mDone) collector->mDone(GraphAnswer{true, a.mBody, ""});
            return;
        }
        for (auto& item : *data) {
            if (collector->mItems.size() >= kMaxListItems) break;
            collector->mItems.push_back(std::move(item));
        }
        ++collector->mPages;
        std::string next;
        if (auto p = j->find("paging"); p != j->end() && p->is_object()) next = StringAt(*p, "next", 2048);
        const auto parts = next.empty() ? std::nullopt : NetPolicy::Parse(next);
        // The token header goes only to the Graph host: a next page anywhere else ends the list.
        const bool follow = parts && parts->Authority() == mConfig.mGraphHost && collector->mPages < kMaxPages &&
                            collector->mItems.size() < kMaxListItems;
        // When a limit stops the paging, the items gathered so far are still reported as a
        // success, just as at the natural end.
        if (follow) {
            GetPage(WithoutToken(next), collector);
            return;
        }
        // Built anew from the items, so "paging" and other fields of the pages are not in the
        // result.
        if (collector->mDone) collector->mDone(GraphAnswer{true, json{{"data", collector->mItems}}.dump(), ""});
    });
}

void GraphSocialNetwork::FetchPicture(const std::string& url, std::function<void(bool, const std::string&)> done) {
    WebRequest r;
    r.mUrl = url;
    r.mMaxBytes = kMaxPictureBytes;
    r.mPicture = true;
    std::weak_ptr<int> alive = mAlive;
    WebClient::Send(std::move(r), [alive, done](const WebResponse& a) {
        if (alive.expired() || !done) return;
        done(a.Ok() && !a.mBody.empty(), a.Ok() ? a.mBody : "");
    });
}

void GraphSocialNetwork::AppRequest(const AppRequestDialog& dialog, std::function<void(const AppRequestResult&)> done) {
    // The desktop has no friend picker: a request to nobody is a dialog closed without choosing.
    if (!IsAvailable() || !IsLoggedIn() || (dialog.mTo.empty() && dialog.mFilter.empty())) {
        AppRequestResult r;
        r.mCancelled = true;
        if (done) done(r);
        return;
    }
    std::string to;
    for (const auto& id : dialog.mTo) to += (to.empty() ? "" : ",") + id;
    WebRequest r;
    r.mUrl = GraphUrl("/me/apprequests");
    r.mMethod = "POST";
    r.mPostFields = "message=" + Encode(dialog.mMessage) + "&data=" + Encode(dialog.mData) + "&to=" + Encode(to) +
                    "&filters=" + Encode(dialog.mFilter) + "&title=" + Encode(dialog.mTitle);
    r.mHeaders.push_back(BearerHeader(mToken));
    r.mMaxBytes = 64 * 1024;
    r.mKeepErrorBody = true;
    std::weak_ptr<int> alive = mAlive;
    const std::vector<std::string> secrets{mToken, mConfig.mClientToken};
    WebClient::Send(std::move(r), [alive, done, secrets](const WebResponse& a) {
        if (alive.expired() || !done) return;
        AppRequestResult out;
        auto j = ParseObject(a.mBody);
        out.mRawResult = Scrub(a.mBody.substr(0, 2048), secrets);
        // The "request" id is the sign of success; a good status without it is treated as a
        // failure.
        if (!a.Ok() || !j || StringAt(*j, "request", 256).empty()) {
            const std::string why = j ? GraphError(*j) : "";
            out.mError = Scrub(!why.empty() ? why : !a.mError.empty() ? a.mError : "malformed answer", secrets);
        }
        done(out);
    });
}

void GraphSocialNetwork::Share(const std::string& link, std::function<void(bool, const std::string&)> done) {
    if (mConfig.mSharePage.empty() || !mOpenUrl) {
        if (done) done(false, "sharing is not configured");
        return;
    }
    // The link is appended directly, so the configured page must end where the value belongs, for
    // instance in "?u=". A true result says that the browser opened, not that anything was shared.
    const bool ok = mOpenUrl(mConfig.mSharePage + Encode(link));
    if (done) done(ok, ok ? "" : "the browser did not open");
}

void GraphSocialNetwork::LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    if (!IsAvailable() || name.empty()) return;
    // Event "win" with level 3 is sent as [{"_eventName":"win","level":"3"}]; parameter values
    // remain strings.
    json event = {{"_eventName", name}};
    for (const auto& [k, v] : parameters) event[k] = v;
    WebRequest r;
    r.mUrl = GraphUrl("/" + Encode(mConfig.mAppId) + "/activities");
    r.mMethod = "POST";
    r.mPostFields = "event=CUSTOM_APP_EVENTS&application_tracking_enabled=0&advertiser_tracking_enabled=0"
                    "&custom_events=" + Encode(json::array({event}).dump()) + "&access_token=" + Encode(AppToken());
    r.mMaxBytes = 16 * 1024;
    // Nobody waits for the answer, so a failed event is dropped without notice and no mAlive check
    // is needed.
    WebClient::Send(std::move(r), nullptr);
}

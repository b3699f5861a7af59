/*
 * Resolves service host names, preferring an override for this run to the stored setting, and
 * builds full addresses from them. Url and Expand work from the current names, whereas Apply hands
 * NetPolicy a list made at that moment. A host changed later therefore needs another Apply before
 * the policy knows of it.
 */
#include "services/config/ServiceHosts.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Settings.h"
#include "platform/net/NetPolicy.h"

namespace {
// Guards both overrides below. The getters release it before they read Settings, so it is not held
// during that call.
std::mutex gMutex;
// While a pair is set, both WebHost and FileHost answer from it, even where one half is empty
// text.
std::optional<std::pair<std::string, std::string>> gOverride;
// Empty text means that no override is in force.
std::string gAttributionOverride;
}  // namespace

std::string ServiceHosts::WebHost() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return gOverride->first;
    }
    return Settings::GetString(kWebHostKey);
}

std::string ServiceHosts::FileHost() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return gOverride->second;
    }
    return Settings::GetString(kFileHostKey);
}

std::string ServiceHosts::AttributionHost() {
    {
        std::lock_guard lock(gMutex);
        if (!gAttributionOverride.empty()) return gAttributionOverride;
    }
    return Settings::GetString(kAttributionHostKey);
}

void ServiceHosts::SetAttributionOverride(const std::string& host) {
    std::lock_guard lock(gMutex);
    gAttributionOverride = host;
}

void ServiceHosts::SetOverride(const std::string& webHost, const std::string& fileHost) {
    std::lock_guard lock(gMutex);
    gOverride = std::make_pair(webHost, fileHost);
}

void ServiceHosts::ClearOverride() {
    std::lock_guard lock(gMutex);
    gOverride.reset();
    gAttributionOverride.clear();
}

void ServiceHosts::Apply() {
    std::vector<std::string> hosts;
    // The social network's Graph and picture hosts are settings of their own (GraphSocialNetwork). The
    // picture host serves pictures and nothing else: no token or report may be sent there.
    for (const std::string& h : {WebHost(), FileHost(), AttributionHost(), Settings::GetString("social_graph_host")})
        if (!h.empty()) hosts.push_back(h);
    NetPolicy::SetHosts(hosts);
    const std::string pictures = Settings::GetString("social_picture_host");
    NetPolicy::SetPictureHosts(pictures.empty() ? std::vector<std::string>{} : std::vector<std::string>{pictures});
}

std::string ServiceHosts::Url(const std::string& host, const std::string& path) {
    if (host.empty()) return "";
    const bool loopback = NetPolicy::AllowLoopbackHttp() && host.rfind("127.0.0.1", 0) == 0;
    return std::string(loopback ? "http://" : "https://") + host + path;
}

std::string ServiceHosts::Expand(const std::string& link) {
    struct Token {
        const char* mText;
        std::string mHost;
    };
    for (const Token& t : {Token{"{web}", WebHost()}, Token{"{files}", FileHost()}}) {
        const std::string token = t.mText;
        // Only a token at the very start counts. For "{web}/time.php" the five characters of the
        // token are cut off, and "/time.php" is passed to Url.
        if (link.rfind(token, 0) == 0) return t.mHost.empty() ? "" : Url(t.mHost, link.substr(token.size()));
    }
    return link;
}

/*
 * Splits a URL into its parts and decides from the configured hosts whether it may be contacted.
 * Check drives this: it parses, requires https or the loopback exception, then looks for the host
 * in the general list and after it in the picture list. The setters replace a list under the same
 * mutex Check holds while deciding, so a decision sees an old list or a new one, not a mixture.
 * Names are lowercased when stored and when parsed, so plain string comparison ignores case. With
 * both lists empty, no address passes.
 */
#include "platform/net/NetPolicy.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {
// Not recursive: code that holds it, such as Check, must not call a locking member like Hosts or
// AllowLoopbackHttp.
std::mutex gMutex;
std::vector<std::string> gHosts;
std::vector<std::string> gPictureHosts;
bool gLoopbackHttp = false;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool HostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}
}  // namespace

std::optional<UrlParts> NetPolicy::Parse(const std::string& url) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return std::nullopt;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
    UrlParts p;
    p.mScheme = Lower(url.substr(0, sep));
    for (char c : p.mScheme)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    const size_t start = sep + 3;
    size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
    // A bracketed IPv6 address does not pass: its brackets fail either the digit test or HostChar.
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // The five-digit cap comes before stoi, so the largest value converted is 99999 and cannot
        // overflow.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return std::nullopt;
        p.mPort = std::stoi(port);
        if (p.mPort < 1 || p.mPort > 65535) return std::nullopt;
        authority.resize(colon);
    }
    if (authority.empty() || !std::all_of(authority.begin(), authority.end(), HostChar)) return std::nullopt;
    p.mHost = Lower(authority);
    if ((p.mScheme == "https" && p.mPort == 443) || (p.mScheme == "http" && p.mPort == 80)) p.mPort = -1;
    p.mPath = end < url.size() ? url.substr(end) : "/";
    if (p.mPath[0] != '/') p.mPath = "/" + p.mPath;
    return p;
}

void NetPolicy::SetHosts(const std::vector<std::string>& hosts) {
    std::lock_guard lock(gMutex);
    gHosts.clear();
    for (const std::string& h : hosts)
        if (!h.empty()) gHosts.push_back(Lower(h));
}

void NetPolicy::SetPictureHosts(const std::vector<std::string>& hosts) {
    std::lock_guard lock(gMutex);
    gPictureHosts.clear();
    for (const std::string& h : hosts)
        if (!h.empty()) gPictureHosts.push_back(Lower(h));
}

std::vector<std::string> NetPolicy::Hosts() {
    std::lock_guard lock(gMutex);
    return gHosts;
}

bool NetPolicy::AnyHost() {
    std::lock_guard lock(gMutex);
    return !gHosts.empty();
}

void NetPolicy::SetAllowLoopbackHttp(bool allow) {
    std::lock_guard lock(gMutex);
    gLoopbackHttp = allow;
}

bool NetPolicy::AllowLoopbackHttp() {
    std::lock_guard lock(gMutex);
    return gLoopbackHttp;
}

bool NetPolicy::Check(const std::string& url, std::string* why, Use use) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason + ": " + ForLog(url);
        return false;
    };
    const auto p = Parse(url);
    if (!p) return fail("not a web address");
    std::lock_guard lock(gMutex);
    const bool loopbackHttp = gLoopbackHttp && p->mScheme == "http" && p->mHost == "127.0.0.1";
    if (p->mScheme != "https" && !loopbackHttp) return fail("only https is allowed");
    const std::string authority = p->Authority();
    auto listed = [&](const std::vector<std::string>& hosts) {
        for (const std::string& h : hosts)
            if (h == authority || (p->mPort < 0 && h == p->mHost)) return true;
        return false;
    };
    // The general list comes first, so a host on both lists serves every use.
    if (listed(gHosts)) return true;
    if (listed(gPictureHosts)) return use == Use::Picture ? true : fail("host is for pictures only");
    return fail("host is not configured");
}

// Takes no lock and does not parse, so Check can call it under the mutex and for text that Parse
// refused.
std::string NetPolicy::ForLog(const std::string& url) {
    const size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?...";
}

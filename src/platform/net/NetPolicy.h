// Which addresses the game may contact. Nothing leaves the machine unless its host is configured, and
// only over https with the certificate checked; a plain-http loopback exception exists for the tests'
// own server and nothing else.
//
//   NetPolicy::SetHosts({"time.example.org"});
//   std::string why;
//   if (!NetPolicy::Check("https://time.example.org/time.php", &why)) Log::Error("%s", why.c_str());
//
// Thread-safe: worker threads check every redirect target again.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct UrlParts {
    std::string mScheme;  // lower case
    std::string mHost;    // lower case, without the port
    int mPort = -1;       // -1: the scheme's default
    std::string mPath;    // from the first '/', query included; "/" when absent
    // "host" or "host:port" as hosts are configured.
    std::string Authority() const { return mPort < 0 ? mHost : mHost + ":" + std::to_string(mPort); }
};

class NetPolicy {
public:
    // Parses scheme://host[:port][/path]; nullopt for anything else (user info, spaces, bad ports).
    static std::optional<UrlParts> Parse(const std::string& url);

    // What a request is for. A picture download may also go to the picture-only hosts.
    enum class Use { Any, Picture };

    // Hosts ("host" or "host:port", case-insensitive) that may be contacted; replaces the list. A host
    // named without a port stands for the scheme's default port only, one with a port for that port only.
    static void SetHosts(const std::vector<std::string>& hosts);
    static std::vector<std::string> Hosts();
    // Hosts that only picture downloads may contact (a social network's picture servers): no token,
    // report or service call can be sent or redirected there. Replaces the list.
    static void SetPictureHosts(const std::vector<std::string>& hosts);
    static bool AnyHost();
    // Tests only: plain http to 127.0.0.1 (still only to configured hosts).
    static void SetAllowLoopbackHttp(bool allow);
    static bool AllowLoopbackHttp();

    // True when the URL may be requested for `use`; otherwise `why` says what is wrong (without the query,
    // which may carry a key).
    static bool Check(const std::string& url, std::string* why = nullptr, Use use = Use::Any);
    // The URL without its query and fragment, for log lines.
    static std::string ForLog(const std::string& url);
};

// Where the maker's services live. Host names are settings (stored-settings keys "service_web_host" and
// "service_file_host", "host" or "host:port"); with neither set, nothing is ever contacted and every
// network step of the game takes its offline path. Links in the packaged configuration name the hosts
// as "{web}" and "{files}", so no address of a service is built into the game.
//
//   ServiceHosts::Apply();                                   // at start: the hosts NetPolicy permits
//   ServiceHosts::Url(ServiceHosts::WebHost(), "/time.php"); // "" without a web host
//   ServiceHosts::Expand("{files}/allicons/");   // "https://files.host/allicons/", "" without a file host
#pragma once

#include <string>

class ServiceHosts {
public:
    static constexpr const char* kWebHostKey = "service_web_host";
    static constexpr const char* kFileHostKey = "service_file_host";
    // The attribution service's HTTP interface (analytics events); off when unset.
    static constexpr const char* kAttributionHostKey = "service_attribution_host";

    static std::string WebHost();
    static std::string FileHost();
    static std::string AttributionHost();
    // Tests: the attribution host for this run only (empty text clears it; the setting applies again).
    static void SetAttributionOverride(const std::string& host);
    // Tests and tools: hosts for this run only (empty text clears the override; the setting applies again).
    static void SetOverride(const std::string& webHost, const std::string& fileHost);
    static void ClearOverride();
    // Hands the configured hosts to NetPolicy.
    static void Apply();
    static bool AnyConfigured() { return !WebHost().empty() || !FileHost().empty(); }

    // scheme://host + path; the scheme is https except for the tests' plain loopback server.
    static std::string Url(const std::string& host, const std::string& path);
    // A link that starts with "{web}" or "{files}" gets that host's base address in its place; "" when that host
    // is not configured. Other links are returned as they are (and checked by NetPolicy when used).
    static std::string Expand(const std::string& link);
};

// The attribution service on the desktop: its HTTP interface at the configured attribution host. Each
// event is one small JSON POST to "/inappevent/<app id>" carrying only the event name and its
// parameters, with the developer key in a header (never in the address, never in a log). Without a
// host or a key nothing leaves the machine. Events made before tracking starts wait (a few) for it.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/analytics/AttributionService.h"
#include "platform/analytics/ReportSender.h"

class HttpAttributionService : public AttributionService {
public:
    // `baseUrl`: "https://host[:port]", "" for none (then every event is dropped).
    HttpAttributionService(std::string baseUrl, ReportSender::Options options = {});

    void Start(const std::string& devKey, const std::string& appId) override;
    void StartTracking() override;
    void TrackEvent(const std::string& name, const Parameters& parameters) override;

    ReportSender& Sender() { return *mSender; }
    static constexpr size_t kMaxEarlyEvents = 32;

private:
    void Send(const std::string& name, const Parameters& parameters);

    std::string mBaseUrl, mDevKey, mAppId;
    bool mTracking = false;
    std::vector<std::pair<std::string, Parameters>> mEarly;
    std::unique_ptr<ReportSender> mSender;
};

// Test double of the attribution service: records every call as it arrives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AttributionService.h"

// Stores the keys, the tracking flag and the events in public members for a test to read. Events
// are kept in call order, duplicates included, whether or not StartTracking has been called.
class RecordingAttributionService : public AttributionService {
public:
    std::string mDevKey, mAppId;
    bool mTracking = false;
    std::vector<std::pair<std::string, Parameters>> mEvents;

    void Start(const std::string& devKey, const std::string& appId) override {
        mDevKey = devKey;
        mAppId = appId;
    }
    void StartTracking() override { mTracking = true; }
    void TrackEvent(const std::string& name, const Parameters& parameters) override {
        mEvents.emplace_back(name, parameters);
    }
};

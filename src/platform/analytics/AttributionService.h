// The install-attribution service: started once with the developer key and this app's package id, then
// told to track; afterwards each in-app event is a name with text parameters. Answers are never read.
#pragma once

#include <map>
#include <string>

class AttributionService {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartTracking() = 0;
    virtual void TrackEvent(const std::string& name, const Parameters& parameters) = 0;
};

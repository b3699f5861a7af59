/*
 * Turns each in-app event into a JSON POST and hands it to a ReportSender, whose worker does the
 * network part. Start must come before StartTracking, because the waiting events are sent right
 * there and Send drops them without a key or an app id.
 */
#include "platform/analytics/HttpAttributionService.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

HttpAttributionService::HttpAttributionService(std::string baseUrl, ReportSender::Options options)
    : mBaseUrl(std::move(baseUrl)), mSender(std::make_unique<ReportSender>(options)) {}

void HttpAttributionService::Start(const std::string& devKey, const std::string& appId) {
    mDevKey = devKey;
    mAppId = appId;
    if (mBaseUrl.empty()) Log::Info("attribution: no host configured; events stay on this device");
    else if (mDevKey.empty()) Log::Info("attribution: no developer key configured; events stay on this device");
}

void HttpAttributionService::StartTracking() {
    mTracking = true;
    auto early = std::move(mEarly);
    mEarly.clear();
    for (const auto& [name, parameters] : early) Send(name, parameters);
}

void HttpAttributionService::TrackEvent(const std::string& name, const Parameters& parameters) {
    if (!mTracking) {
        // Once 32 events wait, later ones are dropped: the first ones survive, unlike in
        // ReportSender's queue, which gives up its oldest.
        if (mEarly.size() < kMaxEarlyEvents) mEarly.emplace_back(name, parameters);
        return;
    }
    Send(name, parameters);
}

void HttpAttributionService::Send(const std::string& name, const Parameters& parameters) {
    if (mBaseUrl.empty() || mDevKey.empty() || mAppId.empty()) return;
    nlohmann::json body;
    body["eventName"] = name;
    // Set up front so that an event without parameters carries an empty object instead of lacking
    // the field.
    body["eventValue"] = nlohmann::json::object();
    for (const auto& [key, value] : parameters) body["eventValue"][key] = value;
    WebRequest request;
    request.mUrl = mBaseUrl + "/inappevent/" + mAppId;
    request.mMethod = "POST";
    request.mPostFields = body.dump();
    request.mHeaders = {"Content-Type: application/json", "authentication: " + mDevKey};
    mSender->Post(std::move(request));
}

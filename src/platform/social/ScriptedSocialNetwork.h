// A social network for tests: logins, Graph answers and app-request results are set by the test and
// answered at once; every call is recorded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/social/SocialNetwork.h"

// Answers each request inside the call itself, from fields the test fills beforehand, so a
// callback has run before the caller's next statement. Pictures are the exception: while
// mHoldPictures is set, their answers queue until ReleasePictures() runs them. LogIn() and
// LogOut() set mLoggedIn, which in turn decides whether AccessToken() gives out mToken. What was
// asked piles up in mCalls, mRequests, mShared and mEvents in call order, and nothing here empties
// those lists.
class ScriptedSocialNetwork : public SocialNetwork {
public:
    bool mAvailable = true;
    bool mLoggedIn = false;
    SocialLoginResult mLoginResult = SocialLoginResult::Confirmed;
    std::string mToken = "scripted-token";
    // Answers by path (without its query); a missing path answers with an error.
    std::map<std::string, GraphAnswer> mAnswers;
    std::map<std::string, std::string> mPictures;  // url -> bytes
    // Held pictures answer only at ReleasePictures(), as a slow download would.
    bool mHoldPictures = false;
    std::vector<std::function<void()>> mHeldPictures;
    AppRequestResult mRequestResult;
    bool mShareOk = true;

    std::vector<std::string> mCalls;  // "GET me?fields=name", "DELETE 123"
    std::vector<AppRequestDialog> mRequests;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> mEvents;
    std::vector<std::string> mShared;

    bool IsAvailable() const override { return mAvailable; }
    bool IsLoggedIn() const override { return mLoggedIn; }
    std::string AccessToken() const override { return mLoggedIn ? mToken : ""; }
    void LogIn(const std::vector<std::string>& permissions, std::function<void(const DeviceLoginCode&)> showCode,
               std::function<void(SocialLoginResult, const std::string&)> done) override {
        std::string p;
        // Joined with commas: "a" and "b" are recorded as "LOGIN a,b", an empty list as "LOGIN "
        // with its trailing space.
        for (const auto& s : permissions) p += (p.empty() ? "" : ",") + s;
        mCalls.push_back("LOGIN " + p);
        if (showCode) showCode(DeviceLoginCode{"ABCD-1234", "https://login.example/device", 300});
        // Set before done runs, so that callback already sees the new state. A result other than
        // Confirmed also ends an earlier login.
        mLoggedIn = mLoginResult == SocialLoginResult::Confirmed;
        if (done) done(mLoginResult, mLoggedIn ? "" : "refused");
    }
    void CancelLogIn() override { mCalls.push_back("CANCEL"); }
    void LogOut() override {
        mCalls.push_back("LOGOUT");
        mLoggedIn = false;
    }
    void Api(const std::string& path, const std::string& method, ApiCallback done) override {
        mCalls.push_back(method + " " + path);
        // Without a '?' find() gives npos and the whole path is the key. "me?fields=name" looks up
        // "me"; a leading slash stays, so "/me" needs its own entry.
        const std::string key = path.substr(0, path.find('?'));
        auto it = mAnswers.find(key);
        GraphAnswer a = it != mAnswers.end() ? it->second : GraphAnswer{false, "", "no answer for " + key};
        if (done) done(a);
    }
    void FetchPicture(const std::string& url, std::function<void(bool, const std::string&)> done) override {
        mCalls.push_back("PICTURE " + url);
        auto it = mPictures.find(url);
        const bool found = it != mPictures.end();
        // The bytes are copied here, so a held answer keeps what mPictures had at the time of the
        // call.
        std::function<void()> answer = [done, found, bytes = found ? it->second : std::string()] {
            if (done) done(found, bytes);
        };
        if (mHoldPictures) mHeldPictures.push_back(std::move(answer));
        else answer();
    }
    void ReleasePictures() {
        // Taken out first: a callback that fetches another picture while holding is on appends to
        // mHeldPictures, which could invalidate a loop running over it. That new answer waits for
        // the next release.
        auto held = std::move(mHeldPictures);
        mHeldPictures.clear();
        for (auto& answer : held) answer();
    }
    void AppRequest(const AppRequestDialog& dialog, std::function<void(const AppRequestResult&)> done) override {
        mRequests.push_back(dialog);
        if (done) done(mRequestResult);
    }
    void Share(const std::string& link, std::function<void(bool, const std::string&)> done) override {
        mShared.push_back(link);
        if (done) done(mShareOk, mShareOk ? "" : "cancelled");
    }
    void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        mEvents.emplace_back(name, parameters);
    }
};

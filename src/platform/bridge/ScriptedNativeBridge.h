// Test double of the native class: every call is recorded as one line ("showMessage Internet Not
// Available"), isAppInstalled answers from mInstalled, and Answer() sends a callback as the native side
// would.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/bridge/NativeBridge.h"

// Writes the game's native calls down as text, so a test can compare whole lines. The recording
// methods append their name and arguments to mCalls in call order, and the list only grows unless
// the test empties it. Replies go the other way: Answer passes them straight to the receiver
// stored by Initilize, on the calling thread.
class ScriptedNativeBridge : public NativeBridge {
public:
    std::vector<std::string> mCalls;
    std::set<std::string> mInstalled;
    Receiver mReceiver;

    void Answer(const std::string& method, const std::string& argument) {
        // Before Initilize there is no receiver, and the answer is dropped.
        if (mReceiver) mReceiver(method, argument);
    }
    // Needs the complete line, arguments included: "showMessage" alone does not match "showMessage
    // Hello".
    bool Called(const std::string& line) const {
        for (const auto& c : mCalls)
            if (c == line) return true;
        return false;
    }

    void Initilize(const std::string& object, Receiver receiver) override {
        mReceiver = std::move(receiver);
        mCalls.push_back("Initilize " + object);
    }
    void createNotificationChannel(const std::string& n, const std::string& d, const std::string& id) override {
        mCalls.push_back("createNotificationChannel " + n + " " + d + " " + id);
    }
    // Leaves no line in mCalls, so Called cannot tell whether the game asked.
    bool isAppInstalled(const std::string& p) override { return mInstalled.count(p) > 0; }
    void showMessage(const std::string& m) override { mCalls.push_back("showMessage " + m); }
    void showLoading(const std::string& t, const std::string& m) override { mCalls.push_back("showLoading " + t + " " + m); }
    void dismissLoading() override { mCalls.push_back("dismissLoading"); }
    void nativeShare(const std::string& p, const std::string& t) override { mCalls.push_back("nativeShare " + p + " " + t); }
    void nativeIntentShare(const std::string& u) override { mCalls.push_back("nativeIntentShare " + u); }
    // Starts with the same word as the overload without a link, whose line is just "showWebView".
    void showWebView(const std::string& l, const std::string& o) override { mCalls.push_back("showWebView " + l + " " + o); }
    void showWebView() override { mCalls.push_back("showWebView"); }
    void hideWebView() override { mCalls.push_back("hideWebView"); }
    void showAlertDialog(const std::string& t, const std::string& m, const std::string& y, const std::string& n,
                         bool field) override {
        // Bars keep the fields apart even where the texts contain spaces, as in "showAlertDialog
        // Quit|Are you sure?|Yes|No|false".
        mCalls.push_back("showAlertDialog " + t + "|" + m + "|" + y + "|" + n + "|" + (field ? "true" : "false"));
    }
    void SetNotification(int32_t id, int64_t ms, const std::string&, const std::string& m, const std::string&,
                         const std::string&, const std::string&, const std::string& ch) override {
        // Title, icons and package name are left out, and the channel comes before the message: id
        // 7, 60000 ms, channel "daily" and text "Hi" give "SetNotification 7 60000 daily Hi".
        mCalls.push_back("SetNotification " + std::to_string(id) + " " + std::to_string(ms) + " " + ch + " " + m);
    }
    void CancelNotification(int32_t id) override { mCalls.push_back("CancelNotification " + std::to_string(id)); }
    void openUrl(const std::string& u) override { mCalls.push_back("openUrl " + u); }
};

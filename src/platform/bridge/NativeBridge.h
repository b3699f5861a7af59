// The companion native class of the maker's service layer: dialogs, toasts, the loading indicator,
// sharing, the exit web view and local notifications. The game reaches it only through
// TorvaneLibHandler_Torvane; answers come back as (method, argument) pairs to the receiver given to
// Initilize ("AlertCallback" "yes"/"no", "PromoCallback" text, "WebViewCallback" text,
// "OnShareAppNotFound" package id), always on the game thread.
//
// The desktop implementation draws dialogs and toasts as in-game pages and opens share and web pages
// in the browser; ScriptedNativeBridge records calls for tests and sends answers when told.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class NativeBridge {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& argument)>;
    virtual ~NativeBridge() = default;

    // "Initilize": callbacks go to the object named `callbackObject` through `receiver`.
    virtual void Initilize(const std::string& callbackObject, Receiver receiver) = 0;
    virtual void createNotificationChannel(const std::string& name, const std::string& description,
                                           const std::string& id) = 0;
    virtual bool isAppInstalled(const std::string& packageName) = 0;
    virtual void showMessage(const std::string& message) = 0;
    virtual void showLoading(const std::string& title, const std::string& message) = 0;
    virtual void dismissLoading() = 0;
    virtual void nativeShare(const std::string& sharePackage, const std::string& text) = 0;
    virtual void nativeIntentShare(const std::string& storeUrl) = 0;
    // With a link: load the page (and show it); without: show the loaded page again.
    virtual void showWebView(const std::string& link, const std::string& callbackObject) = 0;
    virtual void showWebView() = 0;
    virtual void hideWebView() = 0;
    virtual void showAlertDialog(const std::string& title, const std::string& message, const std::string& yes,
                                 const std::string& no, bool withTextField) = 0;
    virtual void SetNotification(int32_t id, int64_t delayMs, const std::string& title, const std::string& message,
                                 const std::string& largeIcon, const std::string& smallIcon,
                                 const std::string& packageName, const std::string& channelId) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    // False where the platform has no way to deliver a notification (then nothing is scheduled).
    virtual bool notificationsAvailable() { return true; }
    // Opens an address outside the game (store pages, "market://details?id=...").
    virtual void openUrl(const std::string& url) = 0;
};

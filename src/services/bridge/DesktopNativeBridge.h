// The native class on the desktop. Dialogs (yes/no and the promo code) and the loading indicator are
// in-game pages on the service canvas; toasts use the game's toast queue; share targets open their web
// share pages in the browser, the exit web view opens the exit page link there, store links become the
// store's web page; reminders go to the desktop's scheduler. No app counts as installed.
//
// Every outside address is checked before it is opened: https, and for configured links a configured
// host (NetPolicy); share texts travel only as an encoded query parameter.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/notify/ReminderScheduler.h"

class SceneObject;
class Text;
class InputField;

class DesktopNativeBridge : public NativeBridge {
public:
    DesktopNativeBridge();
    ~DesktopNativeBridge() override;

    // What opens an address; the browser unless a test looks instead.
    std::function<void(const std::string&)> mOpen;
    std::unique_ptr<ReminderScheduler> mReminders;

    void Initilize(const std::string& callbackObject, Receiver receiver) override;
    void createNotificationChannel(const std::string&, const std::string&, const std::string&) override {}
    bool isAppInstalled(const std::string&) override { return false; }
    void showMessage(const std::string& message) override;
    void showLoading(const std::string& title, const std::string& message) override;
    void dismissLoading() override;
    void nativeShare(const std::string& sharePackage, const std::string& text) override;
    void nativeIntentShare(const std::string& storeUrl) override;
    void showWebView(const std::string& link, const std::string& callbackObject) override;
    void showWebView() override;
    void hideWebView() override {}
    void showAlertDialog(const std::string& title, const std::string& message, const std::string& yes,
                         const std::string& no, bool withTextField) override;
    void SetNotification(int32_t id, int64_t delayMs, const std::string& title, const std::string& message,
                         const std::string&, const std::string&, const std::string&, const std::string&) override;
    void CancelNotification(int32_t id) override;
    bool notificationsAvailable() override { return mReminders && mReminders->Available(); }
    void openUrl(const std::string& url) override;

    // The dialog page (for tests and screenshots): null until the first dialog.
    SceneObject* DialogPage() const { return mDialog.Get(); }
    void AnswerDialog(bool yes);
    static std::string Encode(const std::string& text);

private:
    void Send(const std::string& method, const std::string& argument);
    void BuildDialog();
    void OpenChecked(const std::string& url, bool mustBeConfigured);

    Receiver mReceiver;
    std::string mWebViewLink;
    Ref<SceneObject> mDialog, mLoading, mFieldRow;
    Text* mDialogTitle = nullptr;
    Text* mDialogMessage = nullptr;
    Text* mYesLabel = nullptr;
    Text* mNoLabel = nullptr;
    Text* mLoadingTitle = nullptr;
    Text* mLoadingMessage = nullptr;
    InputField* mField = nullptr;
    bool mDialogHasField = false;
    bool mDialogOpen = false;
};

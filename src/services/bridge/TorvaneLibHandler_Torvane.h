// The only component that talks to the native class: toasts, loading indicator, share sheet, web view,
// dialogs and notifications go out through it, and the native answers come back to it. It also owns
// the back key on screens that do not handle it themselves.
//
//   TorvaneLibHandler_Torvane::sMakeBridge = [] { return std::make_unique<ScriptedNativeBridge>(); };  // tests
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "platform/bridge/NativeBridge.h"
#include "services/bridge/BridgeEnums.h"

class TorvaneLibHandler_Torvane : public Singleton<TorvaneLibHandler_Torvane> {
public:
    // Makes the native object on the first frame; the desktop one unless a test put another here.
    static inline std::function<std::unique_ptr<NativeBridge>()> sMakeBridge;

    std::unique_ptr<NativeBridge> nativeFunctionalities;
    bool isWebViewShown = false;
    NativeDialogType nativeDialogType = NativeDialogType::NONE;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override;

    // The back key went down: page handlers first, then the exit rules. The back-key stack reads the
    // key each frame and calls FExitRules when no page has an action.
    void OnBackKey();
    void FExitRules();

    void CreateNotificationChannel(const std::string& name, const std::string& description, const std::string& id);
    bool IsGameAlreadyInstalled(const std::string& packageName);
    void ShowToast(const std::string& msg);
    void ShowLoading();
    void DismissLoading();
    void NativeSharing(NativeShare target);
    void LoadWebView();
    void ShowWebView();
    void HideWebView();
    void ShowAlertDialog(const std::string& msg, const std::string& YesNameButton, const std::string& NoNameButton,
                         NativeDialogType type);
    void ShowAlertPromoCode(const std::string& msg, const std::string& YesNameButton, const std::string& NoNameButton,
                            NativeDialogType type);
    void SetLocalNotification(int32_t id, int64_t timeInMilliSeconds, const std::string& message);
    void CancelNotification(int32_t id);
    void OpenUrl(const std::string& url);

    // The native answers, by method name.
    void OnNativeCallback(const std::string& method, const std::string& argument);
    void AlertCallback(const std::string& answer);
    void WebViewCallback(const std::string& answer);
    void OnShareAppNotFound(const std::string& packageName);
};

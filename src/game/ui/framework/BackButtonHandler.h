// The back-key stack, one per app. Every visible page that has a back action pushes it when shown and
// pops the newest entry when hidden. Entries are not keyed by page: hiding any registered page removes
// the most recent action, whichever page pushed it.
//
//   if (auto* h = BackButtonHandler::Instance()) h->FRegister([] { ... });
//   BackButtonHandler::FPressBack();   // the service layer, in the frame the back key goes down
#pragma once

#include <functional>
#include <vector>

#include "engine/Singleton.h"

class BackButtonHandler : public Singleton<BackButtonHandler> {
public:
    using Function = std::function<void()>;

    // Oldest first.
    std::vector<Function> functions;

    void OnCreate() override;

    // Both do nothing without a live handler; removing from an empty stack does nothing.
    static void FRegister(Function action);
    static void FUnregister();

    // Runs the newest action and returns true, or returns false when there is no handler or the stack
    // is empty (the caller then applies its own exit rules).
    static bool FPressBack();
};

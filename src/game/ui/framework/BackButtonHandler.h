// The back-key stack, one per app. Every visible page that has a back action pushes it when shown and
// pops the newest entry when hidden. Entries are not keyed by page: hiding any registered page removes
// the most recent action, whichever page pushed it.
//
//   if (auto* h = BackButtonHandler::Instance()) h->FRegister([] { ... });
//   BackButtonHandler::FPressBack();   // in the frame the back key goes down
//
// The handler reads the back key itself (Escape, Android's back) once per frame, paused or not: the
// newest action runs, or, with an empty stack, sExitRules (the service layer's exit flow; nothing
// until that layer sets it).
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
    void OnFrame(float dt) override;

    // What the back key does when no page has an action (the top screen): set by the service layer.
    static inline Function sExitRules;

    // Both do nothing without a live handler; removing from an empty stack does nothing.
    static void FRegister(Function action);
    static void FUnregister();

    // Runs the newest action and returns true, or returns false when there is no handler or the stack
    // is empty (the caller then applies its own exit rules).
    static bool FPressBack();
};

// The back-key stack, one per app. Every visible page that has a back action pushes it when shown and
// takes it off again when hidden. An entry remembers who pushed it, and leaving takes off that one's
// own entry: pages do not leave in the order they came (the day's bonus still popping out while the
// target page that follows it opens), and popping the newest blindly took the newer page's action
// with the older page, so back did nothing on the page in front and later ran a closed page's action.
//
//   BackButtonHandler::FRegister([] { ... }, this);
//   BackButtonHandler::FUnregister(this);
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
    // Who pushed each entry of `functions` (null: nobody in particular); kept in step with it.
    std::vector<const void*> mOwners;

    void OnCreate() override;
    void OnFrame(float dt) override;

    // What the back key does when no page has an action (the top screen): set by the service layer.
    static inline Function sExitRules;

    // Both do nothing without a live handler; removing from an empty stack does nothing. With an owner,
    // FUnregister removes that owner's newest entry (nothing when it has none); without, the newest entry.
    static void FRegister(Function action, const void* owner = nullptr);
    static void FUnregister(const void* owner = nullptr);

    // Runs the newest action and returns true, or returns false when there is no handler or the stack
    // is empty (the caller then applies its own exit rules).
    static bool FPressBack();
};

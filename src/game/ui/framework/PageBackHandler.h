// Registers a page's back action while the page object is visible. The action presses one of the page's
// own buttons (for example the pause page's Continue); the managers' FBackAction tables give the action
// of each page kind.
#pragma once

#include <functional>

#include "engine/Component.h"

class PageBackHandler : public Component {
public:
    PageBackHandler() = default;
    explicit PageBackHandler(std::function<void()> action) : mAction(std::move(action)) {}

    std::function<void()> mAction;

    void OnShown() override;
    void OnHidden() override;
    void OnBackButton();
};

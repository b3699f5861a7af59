// Scene texts and pictures that follow the language. key is the English text (authored).
#pragma once

#include <string>

#include "engine/Component.h"

class Observer : public Component {
public:
    Observer() = default;
    explicit Observer(std::string k) : key(std::move(k)) {}

    virtual void OnLanguageChanged(const std::string& value) = 0;

    // Registers; writes itself at once unless a scene is loading (then the load writes it).
    void OnShown() override;
    void OnHidden() override;

    std::string key;
};

// The language page: one button per language (children of Board, in column order); the selected one
// shows the highlighted picture.
#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/Component.h"
#include "engine/render/Sprite.h"

class LanguageSelection : public Component {
public:
    void OnShown() override;
    void OnLanguageSelect(int indx);
    void OnCloseClick();

    Ref<SceneObject> Board;
    Sprite normaltx;
    Sprite hilighttx;
    // Hides the more-games icon of the service layer when it exists.
    static inline std::function<void()> sHideMoreGamesSide;

private:
    void RefreshButtons();
};

class Dropdown;

// A drop-down of language names: starts on the stored choice, chooses by the caption picked.
class SelectLanguageHandler : public Component {
public:
    void OnCreate() override;
    void SelectLanguage();

    Dropdown* dropDownListMultiLanguage = nullptr;
};

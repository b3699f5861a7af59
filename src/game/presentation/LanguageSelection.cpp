#include "game/presentation/LanguageSelection.h"

#include "engine/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"

void LanguageSelection::OnShown() { RefreshButtons(); }

void LanguageSelection::RefreshButtons() {
    SceneObject* board = Board.Get();
    if (!board) return;
    int selected = LanguageHandler::currentLanguageIndex();
    for (size_t i = 0; i < board->ChildCount(); ++i)
        if (auto* img = board->Child(i)->GetComponent<Image>())
            img->mSprite = static_cast<int>(i) == selected ? hilighttx : normaltx;
}

void LanguageSelection::OnLanguageSelect(int indx) {
    AudioManager::PlayButtonClick();
    LanguageHandler::SetLanguageIndex(indx);
    RefreshButtons();
}

void LanguageSelection::OnCloseClick() {
    AudioManager::PlayButtonClick();
    Object()->SetActive(false);
    if (sHideMoreGamesSide) sHideMoreGamesSide();
}

void SelectLanguageHandler::OnCreate() {
    if (!dropDownListMultiLanguage) dropDownListMultiLanguage = GetComponent<Dropdown>();
    if (!dropDownListMultiLanguage) return;
    dropDownListMultiLanguage->SetValue(LanguageHandler::currentLanguageIndex(), false);
    dropDownListMultiLanguage->mOnValueChanged.Subscribe([this](int) { SelectLanguage(); });
}

void SelectLanguageHandler::SelectLanguage() {
    if (dropDownListMultiLanguage) LanguageHandler::SetLanguageIndex(dropDownListMultiLanguage->SelectedText());
}

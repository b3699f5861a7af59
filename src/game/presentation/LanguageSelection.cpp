/*
 * Lets the player pick a language in two ways, by a page of buttons or by a drop-down, both ending
 * in LanguageHandler::SetLanguageIndex. The buttons pass a column index, while the drop-down
 * passes the caption picked. Neither keeps the choice itself: the highlight and the starting value
 * are read back from LanguageHandler.
 */
#include "game/presentation/LanguageSelection.h"

#include "engine/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/LanguageNames.h"
#include "game/presentation/Localization.h"

void LanguageSelection::OnShown() { RefreshButtons(); }

void LanguageSelection::RefreshButtons() {
    SceneObject* board = Board.Get();
    if (!board) return;
    int selected = LanguageHandler::currentLanguageIndex();
    auto* reader = Localization::TextReader::Instance();
    for (size_t i = 0; i < board->ChildCount(); ++i) {
        SceneObject* button = board->Child(i);
        if (auto* img = button->GetComponent<Image>())
            img->mSprite = static_cast<int>(i) == selected ? hilighttx : normaltx;
        // Each button names its language in that language.
        SceneObject* caption = button->Find("Caption");
        // The button's own Text is used only when there is no Caption child; a Caption without a
        // Text leaves the button unlabelled.
        Text* text = caption ? caption->GetComponent<Text>() : button->GetComponent<Text>();
        if (text && reader && i < reader->allLanguages.size())
            text->mText = LanguageNames::Endonym(reader->allLanguages[i].name);
    }
}

void LanguageSelection::OnLanguageSelect(int indx) {
    AudioManager::PlayButtonClick();
    // The choice is stored first because RefreshButtons reads it back to place the highlight.
    LanguageHandler::SetLanguageIndex(indx);
    RefreshButtons();
}

void LanguageSelection::OnCloseClick() {
    AudioManager::PlayButtonClick();
    Object()->SetActive(false);
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (sHideMoreGamesSide) sHideMoreGamesSide();
}

void SelectLanguageHandler::OnCreate() {
    if (!dropDownListMultiLanguage) dropDownListMultiLanguage = GetComponent<Dropdown>();
    if (!dropDownListMultiLanguage) return;
    // Each language in its own name: a player lost in a foreign language still finds theirs.
    if (dropDownListMultiLanguage->mOptions.empty())
        if (auto* reader = Localization::TextReader::Instance())
            for (const auto& lang : reader->allLanguages)
                dropDownListMultiLanguage->mOptions.push_back(LanguageNames::Endonym(lang.name));
    // Set after the options exist and before subscribing, so showing the stored choice does not
    // run SelectLanguage.
    dropDownListMultiLanguage->SetValue(LanguageHandler::currentLanguageIndex(), false);
    dropDownListMultiLanguage->mOnValueChanged.Subscribe([this](int) { SelectLanguage(); });
}

void SelectLanguageHandler::SelectLanguage() {
    // Captions are endonyms, which the handler's name search also accepts; one without a match
    // leaves the stored index as it was.
    if (dropDownListMultiLanguage) LanguageHandler::SetLanguageIndex(dropDownListMultiLanguage->SelectedText());
}

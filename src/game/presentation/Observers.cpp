#include "game/presentation/Observers.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"

void TextObserver::OnLanguageChanged(const std::string& value) {
    if (textHolder) textHolder->mText = value;
}

void UITextObserver::OnLanguageChanged(const std::string& value) {
    if (auto* t = GetComponent<Text>()) t->mText = value;
}

void ImageObserver::OnLanguageChanged(const std::string&) {
    Image* img = targetImg ? targetImg : GetComponent<Image>();
    size_t i = static_cast<size_t>(LanguageHandler::currentLanguageIndex());
    // A language added to the table before its pictures keeps the current picture.
    if (img && i < sourceSprites.size()) img->mSprite = sourceSprites[i];
}

void SpriteeObserver::OnLanguageChanged(const std::string&) {
    SpriteRenderer* r = targetImg ? targetImg : GetComponent<SpriteRenderer>();
    size_t i = static_cast<size_t>(LanguageHandler::currentLanguageIndex());
    if (r && i < sourceSprites.size()) r->mSprite = sourceSprites[i];
}

#include "game/presentation/Observers.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageHandler.h"
#include "game/presentation/TextFormat.h"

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

UITextObserver* UITextObserver::Attach(Text* text, const std::string& key) {
    if (!text || !text->Object()) return nullptr;
    auto* o = text->GetComponent<UITextObserver>();
    if (!o) o = text->Object()->AddComponent<UITextObserver>();
    o->key = key;
    text->mText = LanguageHandler::GetCurrentLanguageText(key);
    return o;
}

UITextObserver* UITextObserver::AttachCaption(SceneObject* button, const std::string& key) {
    SceneObject* caption = button ? button->Find("Caption") : nullptr;
    return caption ? Attach(caption->GetComponent<Text>(), key) : nullptr;
}

void UIFormatObserver::OnLanguageChanged(const std::string& value) {
    if (auto* t = GetComponent<Text>()) t->mText = FormatText(value, mArgs);
}

UIFormatObserver* UIFormatObserver::Attach(Text* text, const std::string& key, std::vector<std::string> args) {
    if (!text || !text->Object()) return nullptr;
    auto* o = text->GetComponent<UIFormatObserver>();
    if (!o) o = text->Object()->AddComponent<UIFormatObserver>();
    o->key = key;
    o->mArgs = std::move(args);
    o->OnLanguageChanged(LanguageHandler::GetCurrentLanguageText(key));
    return o;
}

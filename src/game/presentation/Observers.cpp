/*
 * Applies a language change to texts, pictures and custom actions. Each Attach finds or adds its
 * observer on the object, stores its input and then calls OnLanguageChanged itself, so the result
 * shows without waiting for the next change. The observers of an object's own text share WriteOwn,
 * which remembers the last string written and gives way once other code has changed the text.
 */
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

namespace {

// Writes `value` unless code has written the text since this observer last did.
void WriteOwn(Text* t, const std::string& value, std::string& written, bool& hasWritten) {
    if (!t) return;
    // The first write goes through whatever the text holds; later ones need it unchanged. If
    // "FULL" was written and code then put "04:59" there, the next language change leaves "04:59"
    // alone.
    if (hasWritten && t->mText != written) return;
    t->mText = value;
    written = value;
    hasWritten = true;
}

}  // namespace

void UITextObserver::OnLanguageChanged(const std::string& value) {
    WriteOwn(GetComponent<Text>(), value, mWritten, mHasWritten);
}

void ImageObserver::OnLanguageChanged(const std::string&) {
    Image* img = targetImg ? targetImg : GetComponent<Image>();
    // A negative index would turn into a huge size_t, so the bound check below rejects it as well
    // as one past the end.
    size_t i = static_cast<size_t>(LanguageHandler::currentLanguageIndex());
    // A language added to the table before its pictures keeps the current picture.
    if (img && i < sourceSprites.size()) img->mSprite = sourceSprites[i];
}

void SpriteeObserver::OnLanguageChanged(const std::string&) {
    // Without an assigned target, the renderer on the observer's own object is used.
    SpriteRenderer* r = targetImg ? targetImg : GetComponent<SpriteRenderer>();
    size_t i = static_cast<size_t>(LanguageHandler::currentLanguageIndex());
    if (r && i < sourceSprites.size()) r->mSprite = sourceSprites[i];
}

UITextObserver* UITextObserver::Attach(Text* text, const std::string& key) {
    if (!text || !text->Object()) return nullptr;
    auto* o = text->GetComponent<UITextObserver>();
    if (!o) o = text->Object()->AddComponent<UITextObserver>();
    o->key = key;
    // Cleared before the write below, so attaching again takes over a text that other code has
    // changed since.
    o->mHasWritten = false;
    o->OnLanguageChanged(LanguageHandler::GetCurrentLanguageText(key));
    return o;
}

UITextObserver* UITextObserver::AttachCaption(SceneObject* button, const std::string& key) {
    SceneObject* caption = button ? button->Find("Caption") : nullptr;
    return caption ? Attach(caption->GetComponent<Text>(), key) : nullptr;
}

void UIFormatObserver::OnLanguageChanged(const std::string& value) {
    WriteOwn(GetComponent<Text>(), FormatText(value, mArgs), mWritten, mHasWritten);
}

UIFormatObserver* UIFormatObserver::Attach(Text* text, const std::string& key, std::vector<std::string> args) {
    if (!text || !text->Object()) return nullptr;
    auto* o = text->GetComponent<UIFormatObserver>();
    if (!o) o = text->Object()->AddComponent<UIFormatObserver>();
    o->key = key;
    // Must be stored before the call below, which formats with mArgs.
    o->mArgs = std::move(args);
    o->mHasWritten = false;
    o->OnLanguageChanged(LanguageHandler::GetCurrentLanguageText(key));
    return o;
}

void UIFillObserver::OnLanguageChanged(const std::string&) {
    if (mFill) WriteOwn(GetComponent<Text>(), mFill(), mWritten, mHasWritten);
}

UIFillObserver* UIFillObserver::Attach(Text* text, std::function<std::string()> fill) {
    if (!text || !text->Object()) return nullptr;
    auto* o = text->GetComponent<UIFillObserver>();
    if (!o) o = text->Object()->AddComponent<UIFillObserver>();
    o->mFill = std::move(fill);
    o->mHasWritten = false;
    // The value passed is ignored; mFill builds the text, so no key is looked up.
    o->OnLanguageChanged({});
    return o;
}

void ActionObserver::OnLanguageChanged(const std::string&) {
    if (mAction) mAction();
}

ActionObserver* ActionObserver::Attach(SceneObject* object, std::function<void()> action) {
    if (!object) return nullptr;
    auto* o = object->GetComponent<ActionObserver>();
    if (!o) o = object->AddComponent<ActionObserver>();
    o->mAction = std::move(action);
    o->OnLanguageChanged({});
    return o;
}

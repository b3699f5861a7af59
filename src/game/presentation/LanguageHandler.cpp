#include "game/presentation/LanguageHandler.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Singleton.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Text.h"
#include "game/presentation/LanguageNames.h"
#include "game/presentation/LanguageSettings.h"
#include "game/presentation/Localization.h"
#include "game/presentation/Observer.h"
#include "game/presentation/TextFormat.h"

namespace {

const std::vector<Localization::Language>* Languages() {
    auto* reader = Localization::TextReader::Instance();
    return reader ? &reader->allLanguages : nullptr;
}

int FindLanguage(const std::string& name) {
    const auto* langs = Languages();
    if (!langs) return -1;
    std::string wanted = Localization::NormalizeLanguageName(name);
    for (size_t i = 0; i < langs->size(); ++i)
        if ((*langs)[i].name == wanted) return static_cast<int>(i);
    // The chooser shows each language in its own name; its caption names the column too.
    for (size_t i = 0; i < langs->size(); ++i)
        if (Localization::NormalizeLanguageName(LanguageNames::Endonym((*langs)[i].name)) == wanted)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

LanguageHandler* LanguageHandler::Instance() {
    if (_instance && !_instance->IsDestroyed()) return _instance;
    _instance = static_cast<LanguageHandler*>(
        FindLiveComponent([](Component* c) { return dynamic_cast<LanguageHandler*>(c) != nullptr; }));
    return _instance;
}

std::string LanguageHandler::GetCurrentLanguageText(const std::string& key) {
    const auto* langs = Languages();
    if (!langs || langs->empty()) return {};
    return (*langs)[static_cast<size_t>(currentLanguageIndex())].ValueOfKey(key);
}

std::string LanguageHandler::Format(const std::string& key, const std::vector<std::string>& args) {
    return FormatText(GetCurrentLanguageText(key), args);
}

int LanguageHandler::currentLanguageIndex() {
    int stored = LanguageSettings::Current().GetInt(kLanguageIndexKey).value_or(0);
    const auto* langs = Languages();
    int count = langs ? static_cast<int>(langs->size()) : 0;
    // A choice that no longer fits the table (a column was removed) falls back to the first
    // language instead of reading past the end; the stored value is left for the player to change.
    return stored >= 0 && stored < count ? stored : 0;
}

void LanguageHandler::currentLanguageIndex(int indx) { LanguageSettings::Current().SetInt(kLanguageIndexKey, indx); }

void LanguageHandler::SetLanguageIndex() {
    auto& settings = LanguageSettings::Current();
    if (!settings.GetInt(kLanguageIndexKey)) {
        // No match stores nothing, so the choice is made again on the next start.
        for (const std::string& name : settings.SystemLanguages()) {
            int found = name.empty() ? -1 : FindLanguage(name);
            if (found >= 0) {
                currentLanguageIndex(found);
                break;
            }
        }
    }
    RewriteAll();
}

void LanguageHandler::SetLanguageIndex(const std::string& language) {
    int found = FindLanguage(language);
    if (found >= 0) currentLanguageIndex(found);
    RewriteAll();
}

void LanguageHandler::SetLanguageIndex(int indx) {
    currentLanguageIndex(indx);
    RewriteAll();
}

void LanguageHandler::Register(Observer* observer) {
    if (std::find(observers.begin(), observers.end(), observer) == observers.end()) observers.push_back(observer);
}

void LanguageHandler::Unregister(Observer* observer) { std::erase(observers, observer); }

bool LanguageHandler::IsRightToLeft() {
    const auto* langs = Languages();
    return langs && !langs->empty() && LanguageNames::IsRightToLeft((*langs)[size_t(currentLanguageIndex())].name);
}

void LanguageHandler::RewriteAll() {
    Text::sRightToLeft = IsRightToLeft();
    SceneObject::sMirrorLayout = Text::sRightToLeft;
    const auto* langs = Languages();
    TextCache::sCjkFace = langs && !langs->empty() ? LanguageNames::HanVariant((*langs)[size_t(currentLanguageIndex())].name) : 0;
    // Copy: an observer may hide objects (and so unregister others) while it is rewritten.
    std::vector<Observer*> snapshot = observers;
    for (Observer* o : snapshot)
        if (std::find(observers.begin(), observers.end(), o) != observers.end())
            o->OnLanguageChanged(GetCurrentLanguageText(o->key));
}

void LanguageHandler::OnSceneLoaded() {
    isSceneLoading = false;
    RewriteAll();
}

void LanguageHandler::OnCreate() {
    if (_instance && !_instance->IsDestroyed() && _instance != this) return;
    _instance = this;
}

void LanguageHandler::OnFirstFrame() {
    // The handler's first frame is the first frame of its scene: the load is complete.
    if (_instance == this) {
        isSceneLoading = false;
        SetLanguageIndex();
    }
}

void LanguageHandler::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
        // Our scene is going away: observers that appear until the next scene's handler starts wait.
        OnSceneUnloaded();
    }
}

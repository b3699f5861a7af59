// Language choice and lookup. Code passes the English text as key:
//
//   mText->SetText(LanguageHandler::GetCurrentLanguageText("LEVEL"));
//
// Texts and pictures fixed on scene objects are Observers: they register while shown and are
// rewritten when the language changes. During a scene change (isSceneLoading) an observer that
// appears waits; the new scene's handler writes them all once its scene has loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

class Observer;

class LanguageHandler : public Component {
public:
    static constexpr const char* kLanguageIndexKey = "LanguageIndex";

    static LanguageHandler* Instance();

    static std::string GetCurrentLanguageText(const std::string& key);
    // The text of a format key with its places filled: Format("LEVEL {0}-{1}", {"4", "2"}).
    static std::string Format(const std::string& key, const std::vector<std::string>& args);

    // First start: keep a stored choice, else pick the device language if the table has it.
    static void SetLanguageIndex();
    static void SetLanguageIndex(const std::string& language);
    static void SetLanguageIndex(int indx);
    static void SetLanguageIndex(const char* language) { SetLanguageIndex(std::string(language)); }

    // The stored choice, or 0. A stored index outside the table (a column was removed) reads as 0.
    static int currentLanguageIndex();
    static void currentLanguageIndex(int indx);

    static void Register(Observer* observer);
    static void Unregister(Observer* observer);
    // Rewrites every observer; also mirrors the anchoring of labels for a right-to-left language.
    static void RewriteAll();
    // Whether the selected language reads right to left.
    static bool IsRightToLeft();
    // The scene change hooks; the handler calls them itself, tests may too.
    static void OnSceneUnloaded() { isSceneLoading = true; }
    static void OnSceneLoaded();

    static inline std::vector<Observer*> observers;
    static inline bool isSceneLoading = true;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline LanguageHandler* _instance = nullptr;
};

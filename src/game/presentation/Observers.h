// The observer kinds: texts rewritten with the text of their key, pictures swapped per language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/presentation/Observer.h"

class Text;
class SceneObject;
class Image;
class SpriteRenderer;

// An authored text elsewhere (textHolder).
class TextObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    Text* textHolder = nullptr;
};

// The text of its own object. It rewrites only what it wrote itself: once code has put something
// else into the text (a countdown over a "FULL"), the observer leaves it alone until code attaches
// again with a key.
class UITextObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    // What this observer last wrote; "" before the first write.
    std::string mWritten;
    bool mHasWritten = false;
    // Makes `text` show the text of `key` now and after every change of language.
    static UITextObserver* Attach(Text* text, const std::string& key);
    // The same for the "Caption" text of a button built by the page builder.
    static UITextObserver* AttachCaption(SceneObject* button, const std::string& key);
};

// The text of its own object from a format key with values ("LEVEL {0}-{1}").
class UIFormatObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    // Makes `text` show `key` formatted with `args` now and after every change of language.
    static UIFormatObserver* Attach(Text* text, const std::string& key, std::vector<std::string> args);
    std::vector<std::string> mArgs;
    std::string mWritten;
    bool mHasWritten = false;
};

// A text that code puts together from several looked-up pieces ("Next energy in" + a countdown, a
// list of names): mFill builds it again in the selected language at every change.
class UIFillObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    // Makes `text` show fill() now and after every change of language.
    static UIFillObserver* Attach(Text* text, std::function<std::string()> fill);
    std::function<std::string()> mFill;
    std::string mWritten;
    bool mHasWritten = false;
};

// Runs an action on every change of language, for what is not a Text (an input field's placeholder).
class ActionObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    // Runs `action` now and after every change of language while `object` is shown.
    static ActionObserver* Attach(SceneObject* object, std::function<void()> action);
    std::function<void()> mAction;
};

// The world-space text of its own object; our texts are one kind, so it behaves as UITextObserver.
class UITextObserver3D : public UITextObserver {
public:
    using UITextObserver::UITextObserver;
};

// Shows sourceSprites[currentLanguageIndex] on a UI image; the key is not used.
class ImageObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    Image* targetImg = nullptr;
    std::vector<Sprite> sourceSprites;
};

// The same for a world sprite.
class SpriteeObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
    SpriteRenderer* targetImg = nullptr;
    std::vector<Sprite> sourceSprites;
};

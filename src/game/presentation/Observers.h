// The observer kinds: texts rewritten with the text of their key, pictures swapped per language.
#pragma once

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

// The text of its own object.
class UITextObserver : public Observer {
public:
    using Observer::Observer;
    void OnLanguageChanged(const std::string& value) override;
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

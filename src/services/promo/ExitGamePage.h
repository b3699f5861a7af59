// The exit page: a picture of one of the maker's games with its store link, a button that leaves the
// game and one that stays. Shown by the back key's exit rule when the configuration asks for it.
//
//   ExitGamePage::Show();   // false when no exit picture was loaded
#pragma once

#include "engine/Singleton.h"

class Image;

class ExitGamePage : public Singleton<ExitGamePage> {
public:
    Image* exitTexture = nullptr;

    // Builds (once) and shows the page over the current scene; false without a loaded picture.
    static bool Show();
    static SceneObject* Build();

    void OnFirstFrame() override;
    void OnShown() override;
    void OnHidden() override;

    void onExitPage();
    void cancleQuit();
    void openExitgameURL();

private:
    void TakePicture();
    bool mBackRegistered = false;
};

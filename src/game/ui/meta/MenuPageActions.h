// What the menu's smaller pages ask of the scene around them: the map input gate, the level-selection
// HUD sliding out and in, closing and showing pages through the menu's screen manager, toasts and the
// click sound. One place, so the pages need nothing but the menu scene's UIManagerMenu (and work without
// it: a page shown on its own, in the gallery or a test, simply closes itself).
#pragma once

#include <functional>
#include <string>

#include "game/ui/framework/Pages.h"

class SceneObject;

namespace MenuPageActions {

// Runs the level-selection HUD's slide-out; the menu scene sets it (the slide-in is the screen manager's
// mCallLevelSelectionAniIn).
inline std::function<void()> sSlideHudOut;

void ClearGate();    // the map stops taking input while a page sits over it
void SetGate();      // the map takes input again
void SlideHudIn();
void SlideHudOut();
// Through UIManagerMenu when it holds the page; else the page object given is shown or hidden directly.
void Close(PagesMenu page, SceneObject* pageObject, float delay = 0.0f);
void Show(PagesMenu page, SceneObject* pageObject, float delay = 0.0f);
// The usual close button: the page closes and, once nothing else is left over the map, the map is
// given back (HUD in, gate on; the menu's manager does that for every popup that closes onto it).
void CloseToMap(PagesMenu page, SceneObject* pageObject);
// A page's close hook that gives the map back: only needed without the menu's manager (a page shown
// on its own), since the manager restores the map whenever a popup closes onto it.
void RestoreMapUnmanaged();
void Toast(const std::string& text);
void Click();

}  // namespace MenuPageActions

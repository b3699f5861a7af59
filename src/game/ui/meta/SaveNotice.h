// The popup that tells the player, once a run, that their save could not be read at start-up: either
// the game went on from the last good copy, or there was none and it starts again. A player who finds
// level 1 and 250 coins without a word would think the game lost their progress for no reason.
//
//   SaveNotice::ShowIfDue(canvas);   // the menu scene, once its pages are built
#pragma once

#include "game/data/SaveDataHandler.h"
#include "game/ui/framework/Page.h"

class SceneObject;

class SaveNotice : public Page {
public:
    // Builds and shows the notice over `canvas` when the save handler has one to give, and marks it
    // given; returns the page, or nullptr when there is nothing to tell.
    static SceneObject* ShowIfDue(SceneObject* canvas);
    // The popup for `notice` (not None), hidden.
    static SceneObject* Build(SceneObject* canvas, SaveDataHandler::Notice notice);

    void FButtons(int button) override;  // the one button: OK
    void FBackButton() override { FButtons(0); }

private:
    bool mShown = false;
};

// The profile page: pick one of twelve avatars and one of six frames, and type a name. Avatars and
// frames open with completed levels; a locked tile says at which level. A frame is stored when an open
// one is tapped; the avatar and the name wait for Save (Close drops them).
//
//   pages[Profile] = PageProfileController::Build(canvas);
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/ui/framework/Page.h"
#include "game/ui/meta/AvatarArt.h"

class Button;
class Image;
class InputField;
class Text;

class PageProfileController : public Page {
public:
    enum class ButtonsProfile : int { Ok = 0, Close = 1 };
    static SceneObject* Build(SceneObject* canvas);

    void FPageData() override { FCallStart(); }
    void FButtons(int button) override;
    void FBackButton() override { FButtons(int(ButtonsProfile::Close)); }

    void FCallStart();
    void FPanelAvatarClick();
    void FPanelFramesClick();
    void FAvatarClick(int index);
    void FFrameClick(int index);
    void FOnNameEdit(const std::string& text);
    void FAvatarUploadClick();

    struct Tile {
        Ref<SceneObject> mTile, mLock, mTick;
    };
    std::vector<Tile> mAvatarData, mAvatarFramesData;
    Ref<SceneObject> mPanelAvatars, mPanelAvatarFrames;
    Image *mHeaderAvatar = nullptr, *mHeaderAvatarFrame = nullptr;
    Text* mNameProfile = nullptr;
    InputField* mNameInput = nullptr;
    AvatarArt::Portrait mPreview;
    Ref<SceneObject> mDialog;
    std::string mChangedName;
    int mChangedAvatar = 0;
    int mPreviewFrame = 0;

private:
    void ShowBubble(SceneObject* tile, int level);
    void MoveTick(std::vector<Tile>& tiles, int index);
};

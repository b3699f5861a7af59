/*
 * Opens profile avatars and frames by completed levels and stores the player's choices.
 * FUnlockByProgress only adds entries to the saved unlock lists, and the click and confirm methods
 * check those lists before they store anything. Saved lists may be shorter than the tables, so
 * reads go through bounds-checked helpers and writes grow the list first.
 */
#include "game/data/meta/ProfileUnlocks.h"

#include <algorithm>

#include "game/data/Modules.h"

namespace {
int Read(const std::vector<int>& list, int i, int fallback) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}
bool IsOne(const std::vector<int32_t>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)] == 1;
}
// Needs i in 0..total-1. The list only grows, so entries beyond total in a longer save are kept.
void Open(std::vector<int32_t>& list, int i, int total) {
    if (list.size() < static_cast<size_t>(total)) list.resize(static_cast<size_t>(total), 0);
    list[static_cast<size_t>(i)] = 1;
}
}  // namespace

void ProfileUnlocks::FUnlockByProgress() {
    SaveData& save = Modules::Save();
    // Tiles already open are skipped and none is closed, so a tile stays open even if its level
    // requirement is raised later.
    for (int i = 0; i < Modules::mTotalAvatars; ++i)
        if (!AvatarUnlocked(i) && AvatarUnlockLevel(i) <= save.mLevelsCompleted)
            Open(save.mAvatarsUnlocked, i, Modules::mTotalAvatars);
    for (int i = 0; i < Modules::mTotalAvatarFrames; ++i)
        if (!FrameUnlocked(i) && FrameUnlockLevel(i) <= save.mLevelsCompleted)
            Open(save.mAvatarsFramesUnlocked, i, Modules::mTotalAvatarFrames);
}

// The first avatar and frame are every player's from the start, whatever the save says.
bool ProfileUnlocks::AvatarUnlocked(int index) {
    return index == 0 || IsOne(Modules::Save().mAvatarsUnlocked, index);
}
bool ProfileUnlocks::FrameUnlocked(int index) {
    return index == 0 || IsOne(Modules::Save().mAvatarsFramesUnlocked, index);
}

// Without an authored entry a tile stays locked (it asks for more levels than the game has).
int ProfileUnlocks::AvatarUnlockLevel(int index) {
    // With 100 levels, a missing entry asks for 101, which the completed count does not reach;
    // index 0 asks for 0.
    return Read(Modules::mAvatarUnlockLevels, index, index == 0 ? 0 : Modules::mTotalLevels + 1);
}
int ProfileUnlocks::FrameUnlockLevel(int index) {
    return Read(Modules::mAvatarFrameUnlockLevels, index, index == 0 ? 0 : Modules::mTotalLevels + 1);
}

int ProfileUnlocks::SavedAvatar() {
    return std::clamp<int>(Modules::Save().mAvatar, 0, Modules::mTotalAvatars - 1);
}
int ProfileUnlocks::SavedFrame() {
    return std::clamp<int>(Modules::Save().mAvatarFrame, 0, Modules::mTotalAvatarFrames - 1);
}
std::string ProfileUnlocks::SavedName() {
    const auto& n = Modules::Save().mNameProfile;
    // An absent name and an empty one both read as the default.
    return n && !n->empty() ? *n : kDefaultName;
}

bool ProfileUnlocks::FFrameClick(int index) {
    // The range is tested before the lock, and nothing is written until both pass.
    if (index < 0 || index >= Modules::mTotalAvatarFrames || !FrameUnlocked(index)) return false;
    Modules::Save().mAvatarFrame = index;
    return true;
}

ProfileName::Verdict ProfileUnlocks::FConfirm(int avatar, const std::string& name) {
    SaveData& save = Modules::Save();
    // The avatar is stored independently of the name: a refused name does not undo it, and a
    // locked or out-of-range avatar does not stop the name from being stored.
    if (avatar >= 0 && avatar < Modules::mTotalAvatars && AvatarUnlocked(avatar)) save.mAvatar = avatar;
    const ProfileName::Result r = ProfileName::Check(name);
    if (r.mVerdict == ProfileName::Verdict::Ok) save.mNameProfile = r.mName;
    return r.mVerdict;
}

// Avatars and frames of the profile: which are open (by completed levels), and storing a choice. A frame
// is stored the moment an open one is picked; the avatar and the name wait for the confirm button.
#pragma once

#include <string>

#include "game/data/meta/ProfileName.h"

class ProfileUnlocks {
public:
    // Opens every avatar and frame whose unlock level the completed-level count has reached.
    static void FUnlockByProgress();
    static bool AvatarUnlocked(int index);
    static bool FrameUnlocked(int index);
    // Completed levels needed (the "Unlocks at Level N" of a locked tile).
    static int AvatarUnlockLevel(int index);
    static int FrameUnlockLevel(int index);
    // The saved choices, held inside the tables even if the save holds something else.
    static int SavedAvatar();
    static int SavedFrame();
    // The name a player who never named themselves goes by, as stored; shown in the player's language.
    static constexpr const char* kDefaultName = "You";
    static std::string SavedName();
    static bool HasDefaultName() { return SavedName() == kDefaultName; }

    // Stores an open frame; false (nothing stored) for a locked one.
    static bool FFrameClick(int index);
    // The confirm button: stores the avatar when it is open and the name when it passes the name rules.
    // Returns the name's verdict; a refused name leaves the saved one as it was.
    static ProfileName::Verdict FConfirm(int avatar, const std::string& name);
};

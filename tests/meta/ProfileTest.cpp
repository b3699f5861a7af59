/*
 * Checks the rules for a player's profile: which names are accepted, how avatars and frames look,
 * and which of them progress opens. The name and artwork tests call plain functions and need no
 * save. The fixture tests set fields of mSave, call FUnlockByProgress to bring the lock state up
 * to date, then read that state or try to store a choice through it. A changed level count or
 * unlock table is therefore followed by another FUnlockByProgress before the next expectation.
 */
#include "MetaFixture.h"
#include "game/data/meta/ProfileName.h"
#include "game/data/meta/ProfileUnlocks.h"
#include "game/ui/meta/AvatarArt.h"

#include <set>

namespace {
using ProfileTest = MetaTest;
using V = ProfileName::Verdict;

TEST(ProfileNameRules, LengthCharactersAndEncoding) {
    struct Case {
        const char* name;
        std::string text;
        V verdict;
        std::string stored;
    };
    // Length is counted in characters, not bytes: sixteen two-byte letters take 32 bytes and still
    // pass, while seventeen ASCII letters fail. The nul case passes its length, 7, because a
    // string built from the bare literal would end at "Ann". The override literal is split in two
    // because the b of "boB" is a hex digit and would be read as part of the \xae escape.
    const Case cases[] = {
        {"plain", "Chef Anna", V::Ok, "Chef Anna"},
        {"trimmed", "  Bo  ", V::Ok, "Bo"},
        {"accents and scripts", "Zoë Łukasz", V::Ok, "Zoë Łukasz"},
        {"cjk counts characters", "料理長さん", V::Ok, "料理長さん"},
        {"emoji", "Chef 🍔", V::Ok, "Chef 🍔"},
        {"sixteen letters", "abcdefghijklmnop", V::Ok, "abcdefghijklmnop"},
        {"seventeen letters", "abcdefghijklmnopq", V::TooLong, ""},
        {"sixteen two-byte letters", "éééééééééééééééé", V::Ok, "éééééééééééééééé"},
        {"empty", "", V::Empty, ""},
        {"only spaces", "   ", V::Empty, ""},
        {"newline", "Ann\nBob", V::BadCharacter, ""},
        {"tab", "Ann\tBob", V::BadCharacter, ""},
        {"nul", std::string("Ann\0Bob", 7), V::BadCharacter, ""},
        {"delete", "Ann\x7f", V::BadCharacter, ""},
        {"C1 control", "Ann\xc2\x85", V::BadCharacter, ""},
        {"right-to-left override", "Ann\xe2\x80\xae" "boB", V::BadCharacter, ""},
        {"lone continuation byte", "Ann\x80", V::BadEncoding, ""},
        {"cut sequence", "Ann\xe2\x82", V::BadEncoding, ""},
        {"overlong slash", "\xc0\xaf", V::BadEncoding, ""},
        {"surrogate", "\xed\xa0\x80", V::BadEncoding, ""},
        {"past U+10FFFF", "\xf4\x90\x80\x80", V::BadEncoding, ""},
        {"invalid lead byte", "\xff", V::BadEncoding, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileName::Result r = ProfileName::Check(c.text);
        EXPECT_EQ(r.mVerdict, c.verdict);
        EXPECT_EQ(r.mName, c.stored);
        // A verdict has message text exactly when the name is refused.
        EXPECT_EQ(std::string(ProfileName::Message(r.mVerdict)).empty(), c.verdict == V::Ok);
    }
}

// Each avatar and frame a player can pick looks like no other; a saved number out of range shows the
// nearest one.
TEST(AvatarArtTest, EveryChoiceLooksDifferent) {
    // Sets drop duplicates, so a set reaches the full count only if no two choices are equal.
    std::set<std::string> faces, emblems;
    std::set<std::tuple<int, int, int>> colours;
    for (int i = 0; i < 12; ++i) faces.insert(AvatarArt::AvatarGlyph(i));
    for (int i = 0; i < 6; ++i) {
        emblems.insert(AvatarArt::FrameEmblem(i));
        const Color c = AvatarArt::FrameColour(i);
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(faces.size(), 12u);
    EXPECT_EQ(emblems.size(), 6u);
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_EQ(AvatarArt::AvatarGlyph(12), AvatarArt::AvatarGlyph(11));
    EXPECT_EQ(AvatarArt::AvatarGlyph(-3), AvatarArt::AvatarGlyph(0));
    EXPECT_EQ(AvatarArt::FrameEmblem(6), AvatarArt::FrameEmblem(5));
}

TEST_F(ProfileTest, AvatarsAndFramesOpenWithCompletedLevels) {
    ProfileUnlocks::FUnlockByProgress();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ProfileUnlocks::AvatarUnlocked(i), i == 0) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ProfileUnlocks::FrameUnlocked(i), i == 0) << i;
    // Fifteen levels open avatars 0 to 4 and frames 0 and 1; avatar 5 stays closed because it
    // needs 25.
    mSave.mLevelsCompleted = 15;
    ProfileUnlocks::FUnlockByProgress();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ProfileUnlocks::AvatarUnlocked(i), i <= 4) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ProfileUnlocks::FrameUnlocked(i), i <= 1) << i;
    EXPECT_EQ(ProfileUnlocks::AvatarUnlockLevel(5), 25);
    // Tiles whose unlock level the content leaves out stay locked, even with every level done.
    Modules::mAvatarUnlockLevels.resize(8);
    Modules::mAvatarFrameUnlockLevels.resize(4);
    // With the full level count reached, a missing table entry is what keeps avatars 8 to 11 and
    // frames 4 and 5 closed.
    mSave.mLevelsCompleted = Modules::mTotalLevels;
    ProfileUnlocks::FUnlockByProgress();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ProfileUnlocks::AvatarUnlocked(i), i < 8) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ProfileUnlocks::FrameUnlocked(i), i < 4) << i;
}

TEST_F(ProfileTest, OnlyOpenChoicesAndAcceptableNamesAreStored) {
    mSave.mLevelsCompleted = 6;
    ProfileUnlocks::FUnlockByProgress();
    EXPECT_FALSE(ProfileUnlocks::FFrameClick(1));  // locked
    EXPECT_EQ(mSave.mAvatarFrame, 0);
    EXPECT_TRUE(ProfileUnlocks::FFrameClick(0));

    // The verdict speaks for the name alone: the locked avatar is skipped without an error and the
    // name is still stored.
    EXPECT_EQ(ProfileUnlocks::FConfirm(9, "Anna"), V::Ok);  // avatar 9 is locked
    EXPECT_EQ(mSave.mAvatar, 0);
    EXPECT_EQ(*mSave.mNameProfile, "Anna");
    // Avatar and name are stored independently, so open avatar 2 is kept although the name is
    // refused.
    EXPECT_EQ(ProfileUnlocks::FConfirm(2, "Bad\x01Name"), V::BadCharacter);
    EXPECT_EQ(mSave.mAvatar, 2);
    EXPECT_EQ(*mSave.mNameProfile, "Anna");  // the refused name changed nothing

    mSave.mAvatar = 77;  // a hand-edited save
    mSave.mNameProfile.reset();
    // The saved number is limited by range and not by lock: 77 becomes 11, the last avatar, though
    // six levels do not open it.
    EXPECT_EQ(ProfileUnlocks::SavedAvatar(), 11);
    EXPECT_EQ(ProfileUnlocks::SavedName(), "You");
}

}  // namespace

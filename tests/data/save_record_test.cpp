// The save record's file mapping and its JSON form: layout, tolerance of other builds' files, damage.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "game/data/SaveData.h"
#include "game/data/SaveDataLayout.h"
#include "interop/InteropRecords.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

// Rewrites a saved record's graph (drop, add or change members) and serializes it again.
std::vector<uint8_t> Edited(const SaveData& d, const std::function<void(NrbfDocument&, NrbfObject&, NrbfClassInfo&)>& edit) {
    // The edit works on the parsed graph and not on raw bytes, so the writer puts out a stream
    // that follows the changed graph. What the tests then exercise is the mapping from graph to
    // record.
    NrbfDocument doc = NrbfReader::Read(SerializeSaveData(d));
    NrbfObject& root = *doc.mRoot.mObject;
    // The edit gets its own copy of the class description, and the root must point to that copy
    // before the edit runs, or the writer would still write the old member list.
    auto info = std::make_shared<NrbfClassInfo>(*root.mClass);
    root.mClass = info;
    edit(doc, root, *info);
    return NrbfWriter::Write(doc);
}

// Member descriptions and values are parallel lists matched by index. Both lose the same position;
// erasing from only one would give every later member its neighbour's value.
void DropMember(NrbfObject& root, NrbfClassInfo& info, const std::string& name) {
    int i = info.FindMember(name);
    // A failure here leaves only this helper, not the calling test, but it keeps -1 from being
    // used as an offset.
    ASSERT_GE(i, 0);
    info.mMembers.erase(info.mMembers.begin() + i);
    root.mValues.erase(root.mValues.begin() + i);
}

}  // namespace

TEST(SaveRecord, RoundTripsEveryRecord) {
    for (const char* which : {"new", "first", "played"}) {
        SaveData d = MakeInteropRecord(which);
        EXPECT_EQ(DeserializeSaveData(SerializeSaveData(d)), d) << which;
    }
}

TEST(SaveRecord, FileLayoutMatchesTheDotNetClass) {
    std::vector<uint8_t> bytes = SerializeSaveData(MakeInteropRecord("played"));
    // Root id 1, header id -1, version 1.0, then library 2 and the class record with object id 1.
    const uint8_t head[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 12, 2, 0, 0, 0};
    ASSERT_GT(bytes.size(), sizeof head);
    EXPECT_TRUE(std::equal(std::begin(head), std::end(head), bytes.begin()));

    NrbfDocument doc = NrbfReader::Read(bytes);
    const NrbfObject& root = *doc.mRoot.mObject;
    EXPECT_EQ(root.mId, 1);
    EXPECT_EQ(root.mClass->mName, "SaveData");
    ASSERT_EQ(root.mClass->mMembers.size(), 50u);
    auto members = SaveDataMembers();
    for (size_t i = 0; i < 50; ++i) {
        const NrbfMemberInfo& m = root.mClass->mMembers[i];
        SCOPED_TRACE(m.mName);
        EXPECT_EQ(m.mName, members[i].mName);
        size_t n = i + 1;  // the 1-based position
        if (n <= 19 || n == 47 || n == 48) {
            EXPECT_EQ(m.mBinaryType, NrbfBinaryType::Primitive);
            EXPECT_EQ(m.mPrimitiveType, n <= 14 ? NrbfPrimitiveType::Int32 : n <= 16 ? NrbfPrimitiveType::Single : NrbfPrimitiveType::Boolean);
        } else if (n <= 29) {
            EXPECT_EQ(m.mBinaryType, NrbfBinaryType::String);
        } else {
            EXPECT_EQ(m.mBinaryType, NrbfBinaryType::SystemClass);
            EXPECT_EQ(m.mClassName, n <= 44 || n >= 49 ? kIntListClassName : kStringListClassName);
        }
    }
    // Equal strings are one object: the second use is a reference (mSaleTime / mStorePackTime).
    EXPECT_EQ(root.Member("mSaleTime")->mObject, root.Member("mStorePackTime")->mObject);
    EXPECT_TRUE(root.Member("mSaleCoinsTime")->IsNull());
}

TEST(SaveRecord, FileFromAnOlderOrNewerBuild) {
    SaveData played = MakeInteropRecord("played");
    // An older build: no mCupCakeTime, no mUpgradeIntroShown, no gift flag or per-slot task lists; those
    // stay at their defaults (the gift reads as not taken).
    SaveData older = DeserializeSaveData(Edited(played, [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
        for (const char* m : {"mCupCakeTime", "mUpgradeIntroShown", "mDailyTaskGiftTaken", "mDailyTasksProgress",
                              "mDailyTasksStarted"})
            DropMember(root, info, m);
    }));
    SaveData want = played;
    want.mCupCakeTime = std::nullopt;
    want.mUpgradeIntroShown = false;
    want.mDailyTaskGiftTaken = false;
    want.mDailyTasksProgress.clear();
    want.mDailyTasksStarted.clear();
    EXPECT_EQ(older, want);

    // Only those two: any other member missing is damage, whichever it is.
    for (const SaveDataMember& m : SaveDataMembers()) {
        if (m.mAddedLater) continue;
        const std::string name = m.mName;
        EXPECT_THROW(DeserializeSaveData(Edited(played, [&](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
                         DropMember(root, info, name);
                     })),
                     NrbfError)
            << "without " << name;
    }

    // A member name no build writes is damage too, wherever it stands (a flipped bit, not a newer
    // build: every build writes the one class), and so is a name given twice.
    for (bool first : {true, false}) {
        EXPECT_THROW(DeserializeSaveData(Edited(played, [&](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
                         NrbfMemberInfo extra{"mFutureCounter", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, "", ""};
                         info.mMembers.insert(first ? info.mMembers.begin() : info.mMembers.end(), extra);
                         root.mValues.insert(first ? root.mValues.begin() : root.mValues.end(), NrbfValue::Of(NrbfPrimitive::Int32(5)));
                     })),
                     NrbfError);
    }
    EXPECT_THROW(DeserializeSaveData(Edited(played, [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
                     info.mMembers[static_cast<size_t>(info.FindMember("mTotalDiamonds"))].mName = "mTotalCoins";
                     (void)root;
                 })),
                 NrbfError);

    // Another integer width holding an in-range value, a null list, and spare capacity beyond _size.
    SaveData loose = DeserializeSaveData(Edited(played, [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
        int coins = info.FindMember("mTotalCoins");
        info.mMembers[coins].mPrimitiveType = NrbfPrimitiveType::Int64;
        root.mValues[info.FindMember("mDailyTasksActivated")] = NrbfValue::Null();
        NrbfObject* list = root.mValues[info.FindMember("mDailyTasks")].mObject;
        NrbfObject* items = list->mValues[0].mObject;
        for (int i = 0; i < 20; ++i) items->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(-99)));
    }));
    want = played;
    want.mDailyTasksActivated.clear();
    EXPECT_EQ(loose, want);
}

// Each case makes one change to a good record, and each must end in NrbfError. Any other
// exception, or a record that reads, fails the test.
TEST(SaveRecord, WrongShapesAreErrors) {
    SaveData played = MakeInteropRecord("played");
    using Edit = std::function<void(NrbfDocument&, NrbfObject&, NrbfClassInfo&)>;
    struct Case {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"other root class", [](NrbfDocument&, NrbfObject&, NrbfClassInfo& info) { info.mName = "GameData"; }},
        {"string in an int member",
         [](NrbfDocument& doc, NrbfObject& root, NrbfClassInfo& info) {
             int i = info.FindMember("mTotalCoins");
             // Description and value change together, so the file is consistent in itself and only
             // the kind is wrong. The text 250 looks like a number but must not be converted.
             info.mMembers[i].mBinaryType = NrbfBinaryType::String;
             root.mValues[i] = NrbfValue::Of(doc.NewString("250"));
         }},
        {"int out of range",
         [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
             int i = info.FindMember("mTotalCoins");
             info.mMembers[i].mPrimitiveType = NrbfPrimitiveType::Int64;
             // 1 shifted by 40 is 1099511627776, far above the int32 limit. The wider declared
             // type is needed for the file to carry the whole number; the reader must refuse it
             // and not cut it down.
             root.mValues[i].mPrimitive.mInt = 1LL << 40;
         }},
        {"int in a string member",
         [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
             root.mValues[info.FindMember("mNameProfile")] = NrbfValue::Of(NrbfPrimitive::Int32(1));
         }},
        {"double beyond float range",
         [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
             int i = info.FindMember("mVolumeSound");
             info.mMembers[i].mPrimitiveType = NrbfPrimitiveType::Double;
             // 1e300 is a finite double, but the largest float is about 3.4e38, so narrowing it
             // could not keep the value.
             root.mValues[i].mPrimitive.mReal = 1e300;
         }},
        {"list size beyond capacity",
         [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
             // A size of 13 is one more than the array's 12 items; trusting it would read past the
             // end.
             root.mValues[info.FindMember("mDailyTasks")].mObject->mValues[1].mPrimitive.mInt = 13;
         }},
        {"negative list size",
         [](NrbfDocument&, NrbfObject& root, NrbfClassInfo& info) {
             // Turned into an unsigned count, -1 would become a huge size, so the sign has to be
             // checked first.
             root.mValues[info.FindMember("mDailyTasks")].mObject->mValues[1].mPrimitive.mInt = -1;
         }},
        {"string where a list belongs",
         [](NrbfDocument& doc, NrbfObject& root, NrbfClassInfo& info) {
             root.mValues[info.FindMember("mAchievements")] = NrbfValue::Of(doc.NewString("[]"));
         }},
    };
    for (const Case& c : cases) EXPECT_THROW(DeserializeSaveData(Edited(played, c.edit)), NrbfError) << c.name;
}

// One flipped bit in any member name of the file's class metadata: the file is refused (and so set
// aside with its last good copy taken instead), never read with that member at its new-record value.
TEST(SaveRecord, EveryFlippedBitInAMemberNameIsDamage) {
    SaveData played = MakeInteropRecord("played");
    const std::vector<uint8_t> bytes = SerializeSaveData(played);
    const std::string text(bytes.begin(), bytes.end());
    int flips = 0;
    for (const SaveDataMember& m : SaveDataMembers()) {
        const std::string name = m.mName;
        const size_t at = text.find(std::string(1, static_cast<char>(name.size())) + name);
        ASSERT_NE(at, std::string::npos) << name;
        for (size_t i = 0; i < name.size(); ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                std::vector<uint8_t> flipped = bytes;
                flipped[at + 1 + i] ^= static_cast<uint8_t>(1u << bit);
                ++flips;
                try {
                    SaveData d = DeserializeSaveData(flipped);
                    ADD_FAILURE() << name << " byte " << i << " bit " << bit << " read as a record"
                                  << (d == played ? " (equal)" : " (changed)");
                } catch (const NrbfError&) {
                }
            }
        }
    }
    EXPECT_GT(flips, 47 * 8);
}

// A damaged byte in a saved text (the player's name) reads as U+FFFD: the record shows, dumps and
// writes back as well-formed text.
TEST(SaveRecord, DamagedTextReadsAsReplacementCharacters) {
    SaveData d = MakeInteropRecord("played");
    d.mNameProfile = "Chef \u00e9";
    std::vector<uint8_t> bytes = SerializeSaveData(d);
    const std::string text(bytes.begin(), bytes.end());
    const size_t at = text.find("Chef \xC3\xA9");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 5] = 0xC3 ^ 0x20;  // a two-byte lead becomes a three-byte one, cut short
    bytes[at + 1] = 0xFE;
    SaveData read = DeserializeSaveData(bytes);
    EXPECT_EQ(read.mNameProfile, "C\uFFFDef \uFFFD\uFFFD");
    EXPECT_EQ(SaveDataFromJson(SaveDataToJson(read)), read);
    EXPECT_EQ(DeserializeSaveData(SerializeSaveData(read)), read);
}

TEST(SaveRecord, DamagedFilesAreErrorsNeverCrashes) {
    // Every truncation of a new record's file (all of the metadata, every list record); for the played
    // record every cut through the class record and member values, then every 13th through the arrays.
    const std::vector<uint8_t> fresh = SerializeSaveData(SaveData());
    // The loop runs from an empty file to one that lacks only its last byte, and stops short of
    // the whole file, which is valid.
    for (size_t n = 0; n < fresh.size(); ++n) {
        std::vector<uint8_t> cut(fresh.begin(), fresh.begin() + static_cast<long>(n));
        EXPECT_THROW(DeserializeSaveData(cut), NrbfError) << "new record cut to " << n;
    }
    const std::vector<uint8_t> bytes = SerializeSaveData(MakeInteropRecord("played"));
    // The step is chosen from the current position: every length below 2048, then every 13th,
    // which keeps the long array part quick.
    for (size_t n = 0; n < bytes.size(); n += n < 2048 ? 1 : 13) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_THROW(DeserializeSaveData(cut), NrbfError) << "played record cut to " << n;
    }
    // The seed is fixed, so a failing round comes back with the same bytes on the next run.
    std::mt19937 rng(1223);
    for (int round = 0; round < 1500; ++round) {
        std::vector<uint8_t> m = bytes;
        // Each round starts from an undamaged copy and makes one to three edits. About one in five
        // removes a byte, which shifts everything after it; the others overwrite a byte in place.
        for (int e = 0, edits = 1 + static_cast<int>(rng() % 3); e < edits; ++e) {
            size_t at = rng() % m.size();
            if (rng() % 5 == 0) m.erase(m.begin() + static_cast<long>(at));
            else m[at] = static_cast<uint8_t>(rng());
        }
        // Both outcomes are fine, since a changed byte may only alter a number. Only NrbfError is
        // caught, so any other exception from reading or from the JSON dump fails the test.
        try {
            SaveData d = DeserializeSaveData(m);
            SaveDataToJson(d);  // a record that reads must also be showable, even with broken UTF-8
        } catch (const NrbfError&) {
        }
    }
}

TEST(SaveRecordJson, RoundTripsAndNamesEveryMember) {
    SaveData played = MakeInteropRecord("played");
    std::string text = SaveDataToJson(played);
    EXPECT_EQ(SaveDataFromJson(text), played);
    // The search includes both quotes, so a name that is part of a longer one cannot pass for it.
    for (const SaveDataMember& m : SaveDataMembers()) EXPECT_NE(text.find(std::string("\"") + m.mName + "\""), std::string::npos) << m.mName;
    EXPECT_NE(text.find("\"mSaleCoinsTime\": null"), std::string::npos);
    // A letter outside ASCII must appear in the text as itself, not as an escape sequence.
    EXPECT_NE(text.find("Zo\u00eb"), std::string::npos);
    // Members left out keep their new-record values.
    EXPECT_EQ(SaveDataFromJson("{\"mTotalCoins\": 7}").mTotalCoins, 7);
    EXPECT_EQ(SaveDataFromJson("{}"), SaveData());
}

// The file reader skips members it does not know, but the JSON reader refuses them: a misspelt
// name would otherwise leave its member at the default without a word. Numbers are not rounded,
// cut or converted from another kind either.
TEST(SaveRecordJson, RefusesWhatWouldBeSilentlyWrong) {
    const char* bad[] = {
        "",                                     // not JSON
        "[1, 2]",                               // not an object
        "{\"mTotalCoinz\": 5}",                 // a misspelt member
        "{\"mTotalCoins\": \"5\"}",             // wrong kind
        "{\"mTotalCoins\": 2.5}",
        "{\"mTotalCoins\": 3000000000}",        // beyond int32
        "{\"mVibrationStatus\": 1}",
        "{\"mVolumeSound\": 1e300}",
        "{\"mNameProfile\": 5}",
        "{\"mDailyTasks\": [1, \"2\"]}",
        "{\"mIntroLevelsCompleted\": [5]}",
        "{\"mVolumeSound\": \"nan\"}",             // only the spellings the dump writes
        "{\"mVolumeSound\": \"NaN(0x3f800000)\"}", // bits that are not a NaN
        "{\"mVolumeSound\": \"NaN(0x7fc00000)x\"}",
    };
    for (const char* text : bad) EXPECT_THROW(SaveDataFromJson(text), std::runtime_error) << text;
}

TEST(SaveRecord, NullEntriesOfStringListsStayNull) {
    SaveData d = MakeInteropRecord("played");
    // The nulls come singly and two in a row, because the file format can store a run of nulls as
    // one record with a count. The reader must expand such a run to the right number of entries,
    // or the last key would move.
    d.mIntroLevelsCompleted = {"1_1", std::nullopt, "", std::nullopt, std::nullopt, "2_1"};
    d.mTicketCollectedLevels = {std::nullopt};
    const std::vector<uint8_t> bytes = SerializeSaveData(d);

    NrbfDocument doc = NrbfReader::Read(bytes);
    const NrbfObject* list = doc.mRoot.mObject->Member("mIntroLevelsCompleted")->mObject;
    const NrbfObject* items = list->mValues[0].mObject;
    // Looks at the file's graph itself, so a null written as an empty string is caught even if the
    // reader would turn it back.
    EXPECT_TRUE(items->mValues[1].IsNull());
    EXPECT_FALSE(items->mValues[2].IsNull());  // an empty key is not a null one

    SaveData back = DeserializeSaveData(bytes);
    EXPECT_EQ(back.mIntroLevelsCompleted, d.mIntroLevelsCompleted);
    EXPECT_EQ(back.mTicketCollectedLevels, d.mTicketCollectedLevels);
    // Writing the record again must give the same bytes, so nothing is lost that a comparison of
    // fields could miss.
    EXPECT_EQ(SerializeSaveData(back), bytes);
}

// The tool's dump -> edit -> write path: a record that the game can hold comes back bit for bit.
TEST(SaveRecordJson, EveryValueSurvivesDumpAndWrite) {
    using L = std::numeric_limits<float>;
    // Each pair gives the sound and music volume of one round.
    const std::pair<float, float> volumes[] = {
        {L::quiet_NaN(), -L::quiet_NaN()},
        {std::bit_cast<float>(0x7fc00001u), std::bit_cast<float>(0xffd00000u)},  // NaNs with other bits
        {L::infinity(), -L::infinity()},
        {-0.0f, 0.0f},
        {L::max(), L::lowest()},
        {L::min(), L::denorm_min()},
        {-L::denorm_min(), 0.1f},
    };
    for (auto [sound, music] : volumes) {
        SaveData d = MakeInteropRecord("played");
        d.mVolumeSound = sound;
        d.mVolumeMusic = music;
        d.mTotalCoins = std::numeric_limits<int32_t>::min();
        d.mTotalDiamonds = std::numeric_limits<int32_t>::max();
        // The length is given because the text starts with a zero byte; without it the string
        // would end there and be empty. The eleven characters are that byte and the ten after it.
        d.mNameProfile = std::string("\0nul inside", 11);
        d.mIntroLevelsCompleted = {std::nullopt, "", "4_2"};
        const std::vector<uint8_t> bytes = SerializeSaveData(d);
        // Follows the whole path: file to record, record to JSON, and on the line below JSON to
        // record and back to file.
        const std::string json = SaveDataToJson(DeserializeSaveData(bytes));
        SCOPED_TRACE(json.substr(json.find("\"mVolumeSound\""), 60));
        // Bytes are compared, not records, because a NaN never equals itself and -0.0 equals 0.0:
        // comparing floats would fail on the first and miss a lost sign on the second.
        EXPECT_EQ(SerializeSaveData(SaveDataFromJson(json)), bytes);
    }
    // JSON has no number for a NaN, so it is written as a string, and the usual one gets this
    // short spelling without its bits.
    EXPECT_NE(SaveDataToJson([] { SaveData d; d.mVolumeSound = NAN; return d; }()).find("\"mVolumeSound\": \"NaN\""),
              std::string::npos);
}

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/SaveData.h"

// The members of SaveData in file order, with how each is stored; the codec mapping and the JSON text
// form both walk this one table so that they cannot disagree about names or order.
struct SaveDataMember {
    enum class Kind { Int, Float, Bool, String, IntList, StringList };
    const char* mName;
    Kind mKind;
    int32_t SaveData::*mInt = nullptr;
    float SaveData::*mFloat = nullptr;
    bool SaveData::*mBool = nullptr;
    std::optional<std::string> SaveData::*mString = nullptr;
    std::vector<int32_t> SaveData::*mIntList = nullptr;
    SaveStringList SaveData::*mStringList = nullptr;
    // False for the members the first released build already wrote: a file without one of those is
    // damaged (most often a flipped bit in its name), not an older file. The later ones may be absent
    // from a file an older build wrote, and keep their new-record values.
    bool mAddedLater = false;
};

std::span<const SaveDataMember> SaveDataMembers();

// Names the file uses for the record's class, its code library and the two list classes.
inline constexpr const char* kSaveDataClassName = "SaveData";
inline constexpr const char* kSaveDataLibraryName = "SizzleStreet, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kIntListClassName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr const char* kStringListClassName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

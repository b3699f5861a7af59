// What a player may call themselves on the profile page: 1 to 16 characters after surrounding spaces
// are trimmed, any script and emoji, but no control characters, no line breaks, no invisible
// direction overrides (they let a name show as something else) and no broken UTF-8.
//
//   ProfileName::Result r = ProfileName::Check(typed);
//   if (r.mVerdict == ProfileName::Verdict::Ok) save.mNameProfile = r.mName;
#pragma once

#include <string>
#include <string_view>

class ProfileName {
public:
    static constexpr int kMaxLength = 16;  // characters (code points)

    enum class Verdict { Ok, Empty, TooLong, BadCharacter, BadEncoding };
    struct Result {
        Verdict mVerdict = Verdict::Empty;
        std::string mName;  // the trimmed name when Ok
    };

    static Result Check(std::string_view text);
    // The message shown for a refused name (an English localization key); empty for Ok.
    static const char* Message(Verdict v);
};

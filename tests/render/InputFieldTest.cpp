/*
 * Drives text fields through taps, typed text and keys, and checks the UTF-8 code that such text
 * depends on. A tap or Focus gives a field the keyboard, after which UIInput's text and keys edit
 * it at a caret counted in characters; edits and the end of editing are reported through two
 * events. The UTF-8 tests hold decoding, repair and byte offsets to one rule, a replacement
 * character for each broken byte.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ui/InputField.h"
#include "engine/Utf8Repair.h"
#include "engine/Utf8.h"

using InputFieldTest = UITest;

// The steps share one field, so each expected text and caret follows from all the keys before it.
TEST_F(InputFieldTest, TypingEditsWholeCharactersAtTheCaret) {
    InputField* f = Add<InputField>("Name", {0, 0}, {400, 60});
    std::vector<std::string> changes, ends;
    f->mOnValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); });
    f->mOnEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); });

    UIInput::TextInput("ignored");  // not focused yet
    EXPECT_EQ(f->TextValue(), "");
    Tap({0, 0});
    ASSERT_TRUE(f->IsFocused());
    UIInput::TextInput("Café");
    // The caret counts characters: "Café" is 5 bytes long but puts it at 4.
    EXPECT_EQ(f->Caret(), 4);
    UIInput::KeyDown(UIKey::Backspace);
    EXPECT_EQ(f->TextValue(), "Caf") << "the é goes as one character";
    UIInput::KeyDown(UIKey::Home);
    // From the start of "Caf", the emoji goes in and leaves the caret at 1, Right passes the C to
    // 2, and Delete takes the a after the caret. What remains is "🍔Cf".
    UIInput::TextInput("🍔");
    UIInput::KeyDown(UIKey::Right);
    UIInput::KeyDown(UIKey::Delete);
    EXPECT_EQ(f->TextValue(), "🍔Cf");
    UIInput::KeyDown(UIKey::Left);
    UIInput::KeyDown(UIKey::Left);
    UIInput::KeyDown(UIKey::Left);  // past the start: stays at 0
    EXPECT_EQ(f->Caret(), 0);
    UIInput::KeyDown(UIKey::Backspace);  // nothing before the caret
    EXPECT_EQ(f->TextValue(), "🍔Cf");
    UIInput::KeyDown(UIKey::End);
    UIInput::TextInput("e\n\t\x01!");  // control characters never get in
    EXPECT_EQ(f->TextValue(), "🍔Cfe!");
    UIInput::KeyDown(UIKey::Enter);
    EXPECT_FALSE(f->IsFocused());
    // One entry shows that Enter ended the edit once, with the final text, and that none of the
    // earlier keys did.
    EXPECT_EQ(ends, (std::vector<std::string>{"🍔Cfe!"}));
    EXPECT_EQ(changes.back(), "🍔Cfe!");
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatGoesIn) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed, want;
    };
    // A limit of 0 means no limit. Filtering comes before counting: "PROMO-2026!" loses its hyphen
    // first and then keeps 8 characters, "PROMO202"; counting first would have left "PROMO20".
    const Case cases[] = {
        {InputField::ContentType::Standard, 5, "Günther", "Günth"},  // the limit counts letters, not bytes
        {InputField::ContentType::IntegerNumber, 0, "a1b2-3", "123"},
        {InputField::ContentType::Alphanumeric, 8, "PROMO-2026!", "PROMO202"},
        {InputField::ContentType::Standard, 0, std::string("ok\xC3", 3) + "\xFF", "ok"},  // broken UTF-8 is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InputField* f = Add<InputField>("F", {0, 0}, {400, 60});
        f->mContentType = c.type;
        f->mCharacterLimit = c.limit;
        f->Focus();
        f->Insert(c.typed);
        EXPECT_EQ(f->TextValue(), c.want);
        // The field is already filled by Insert, so getting the same result again also shows that
        // SetText replaces the text instead of adding to it.
        f->SetText(c.typed);  // the same rules apply to text set by code
        EXPECT_EQ(f->TextValue(), c.want);
        f->Object()->Destroy();
        Engine::Step(1.f / 60);
    }
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEditAndOnlyOneFieldHasTheKeyboard) {
    InputField* a = Add<InputField>("A", {0, 100}, {400, 60});
    InputField* b = Add<InputField>("B", {0, -100}, {400, 60});
    int endsA = 0;
    a->mOnEndEdit.Subscribe([&](const std::string&) { ++endsA; });
    Tap({0, 100});
    Tap({0, -100});
    EXPECT_FALSE(a->IsFocused());
    EXPECT_TRUE(b->IsFocused());
    EXPECT_EQ(InputField::Focused(), b);
    Tap({700, 400});  // empty space
    EXPECT_EQ(InputField::Focused(), nullptr);
    // Tapping B ended A's edit. The tap on empty space ended B's, and A, no longer focused, is not
    // told a second time.
    EXPECT_EQ(endsA, 1);
    // A field that is not interactable takes no focus from a tap, even though it had it earlier.
    b->mInteractable = false;
    Tap({0, -100});
    EXPECT_FALSE(b->IsFocused());
}

TEST(Utf8, DecodesAndEncodesRoundTripAndReplacesBrokenBytes) {
    // One character of each encoded length, 1, 2, 3 and 4 bytes, so the round trip covers every
    // form of sequence.
    const std::string s = "aé€🍔";
    std::vector<char32_t> cps = Utf8::Decode(s);
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'é', U'€', U'🍔'}));
    EXPECT_EQ(Utf8::Encode(cps), s);
    EXPECT_EQ(Utf8::Decode(std::string("\xE2\x82", 2)), (std::vector<char32_t>{0xFFFD, 0xFFFD})) << "truncated sequence";
    EXPECT_EQ(Utf8::Decode("\x80z"), (std::vector<char32_t>{0xFFFD, U'z'}));
}

// Forms that look like a sequence but are not well formed: each byte is one U+FFFD, as in every other
// reader of outside text, so a repaired text and its measure agree byte for byte.
TEST(Utf8, IllFormedSequencesAreOneReplacementPerByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> want;
    } cases[] = {
        {"overlong NUL", "\xC0\x80", {0xFFFD, 0xFFFD}},
        {"overlong slash", "\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"lead F8", "\xF8\x88\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"cut short before ASCII", "\xE2\x82z", {0xFFFD, 0xFFFD, U'z'}},
        {"last code points", "\xF4\x8F\xBF\xBF\xEF\xBF\xBD\xED\x9F\xBF", {0x10FFFF, 0xFFFD, 0xD7FF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.bytes), c.want);
        // Repair must equal decoding and encoding again. The text can grow by this: each broken
        // byte becomes the 3 bytes of U+FFFD, so the overlong NUL goes from 2 bytes to 6.
        EXPECT_EQ(Utf8Repair::Repaired(c.bytes), Utf8::Encode(c.want));
        size_t covered = 0;
        for (const Utf8::Unit& u : Utf8::DecodeWithOffsets(c.bytes)) {
            // Units must follow one another without gap or overlap, from 0 to the end of the
            // input. E2 82 7A gives 0-1, 1-2 and 2-3, while a whole four-byte character is a
            // single unit 0-4.
            EXPECT_EQ(u.mBegin, covered);
            covered = u.mEnd;
        }
        EXPECT_EQ(covered, c.bytes.size());
    }
    EXPECT_TRUE(Utf8Repair::IsValid("aé€🍔"));
    // The answer is a byte offset, and it names the lead byte whose continuation is missing, not
    // the bracket after it, which is valid by itself.
    EXPECT_EQ(Utf8Repair::FirstInvalid("ab\xC3(c"), 2u);
}

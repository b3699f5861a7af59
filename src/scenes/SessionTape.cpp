/*
 * Turns a recorded session into line-based text and back, gathers the data it carries, and replays
 * its inputs. Going out, SnapshotFolder and ContentHash supply the folder's files and a
 * fingerprint of the content, Write renders the Session, and WriteFile hands the text to
 * FileStore. Coming back, ReadFile checks the size and passes the bytes to Parse, which fills a
 * Session only through range checks, and Dispatch then sends one parsed event at a time to the
 * input, focus or clock code. Write and Parse must change together, since each spells out the same
 * words, argument counts and placeholders.
 */
#include "scenes/SessionTape.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/UIInput.h"
#include "platform/FileStore.h"

namespace {

// Write puts this on the first line and Parse compares that whole line with it, so changing it
// makes Parse refuse recordings made before the change.
constexpr const char* kMagic = "sizzle-session 1";
// Beyond any canvas or window the game has; a point further out is a broken file.
constexpr float kMaxCoordinate = 1e6f;
// A century either way is more than any clock move a player or the explorer makes.
constexpr int64_t kMaxClockMoveUs = int64_t(100) * 366 * 86400 * 1'000'000;

// Each word here must also stand in the table in Parse with the same kind, or a written event
// cannot be read back. The "?" is reached only by a value outside the enum, and Parse refuses it
// as an unknown entry.
const char* KindWord(TapeEvent::Kind k) {
    switch (k) {
        case TapeEvent::Kind::Screen: return "screen";
        case TapeEvent::Kind::Down: return "down";
        case TapeEvent::Kind::Move: return "move";
        case TapeEvent::Kind::Up: return "up";
        case TapeEvent::Kind::Wheel: return "wheel";
        case TapeEvent::Kind::Text: return "text";
        case TapeEvent::Kind::Key: return "key";
        case TapeEvent::Kind::Back: return "back";
        case TapeEvent::Kind::Focus: return "focus";
        case TapeEvent::Kind::Clock: return "clock";
        case TapeEvent::Kind::ClockSet: return "clockset";
    }
    return "?";
}

// Nine significant digits are enough for a float to come back from text as the identical value,
// which a frame-for-frame replay depends on. A frame length of 1/60 becomes 0.0166666675; fewer
// digits could read back as a neighbouring float.
std::string Float(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", double(v));
    return b;
}

// The loop variable is unsigned so that a byte of 128 or more still gives table indexes 0 to 15.
// The byte 0x41 becomes "41", and a space or newline in the input becomes two plain digits that
// cannot split the line.
std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Accepts lowercase digits only, which is what Hex writes, and an even count of them. On false,
// `out` may already hold the bytes decoded before the bad digit.
bool FromHex(const std::string& text, std::string& out) {
    if (text.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        int hi = nib(text[i]), lo = nib(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += char(hi * 16 + lo);
    }
    return true;
}

// Succeeds only if the whole word is a number: "12x" stops early and fails the end check, and a
// value too big for 64 bits fails through `ec`. The longest valid value, -9223372036854775808, has
// exactly 20 characters. Callers test the result before they read `out`, which may be unset on
// failure.
bool Int(const std::string& s, int64_t& out) {
    if (s.empty() || s.size() > 20) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool FloatIn(const std::string& s, float& out) {
    if (s.empty() || s.size() > 40) return false;
    // strtof sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The end pointer must have reached the terminator, so trailing characters are refused. strtof
    // also accepts words such as "nan" and "inf"; isfinite turns those away, so the range
    // comparisons in Parse never meet a NaN.
    return errno == 0 && end && *end == '\0' && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

// Splits on any run of whitespace, so a field can hold none itself. That is why text is written as
// hex, file bytes as base64, and an empty value as "-".
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

}  // namespace

// Packs three bytes into 24 bits and emits them as four 6-bit table indexes. A remainder of one or
// two bytes is filled up with zero bits and marked with "=": the single byte "M" (77) gives
// indexes 19 and 16, hence "TQ==".
std::string SessionTape::Base64(const std::string& bytes) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts come first because char may be signed; a byte of 128 or more would
        // otherwise be sign-extended and overwrite the bits of its neighbours.
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += t[(v >> 6) & 63];
        out += t[v & 63];
    }
    if (i < bytes.size()) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += t[v >> 18];
        out += t[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? t[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out.empty() ? "-" : out;  // "-" keeps an empty file one word on its line
}

bool SessionTape::FromBase64(const std::string& text, std::string& out, size_t maxBytes) {
    out.clear();
    if (text == "-") return true;
    // This bounds the work before anything is decoded. Four characters stand for at most three
    // bytes and padding can take away two, hence the allowance of 2: with a limit of 4 bytes, 8
    // characters count as 6 and pass. The exact size is checked at the end.
    if (text.size() % 4 || text.size() / 4 * 3 > maxBytes + 2) return false;
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + size_t(k)];
            // Padding counts only in the third and fourth place of the final group. Anywhere else
            // "=" falls through to `val`, which has no value for it, and the text is refused.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad) return false;  // data after padding
            v[k] = val(c);
            if (v[k] < 0) return false;
        }
        const uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        // `n` has 24 bits, so the top byte needs no mask. Each "=" drops one byte from the end:
        // "TQ==" has two and yields only the first byte, 77.
        out += char(n >> 16);
        if (pad < 2) out += char((n >> 8) & 255);
        if (pad < 1) out += char(n & 255);
    }
    return out.size() <= maxBytes;
}

// With no slash, backslash or colon permitted, the name cannot lead into another folder, and with
// no space it stays one word on its line. "." and ".." would pass the character test but mean
// directories, so they are refused by name.
bool SessionTape::SafeFileName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

// Expects a session that already keeps the rules of Parse: frames that never decrease, values in
// range and file names that SafeFileName accepts. Nothing is checked or escaped here, so a session
// that breaks them yields text that Parse refuses.
std::string SessionTape::Write(const Session& s) {
    std::string out;
    out.reserve(64 + s.mEntries.size() * 24);
    out += kMagic;
    out += "\nseed " + std::to_string(s.mSeed) + "\n";
    char hash[32];
    // Zero-padded to full width because Parse insists on exactly 16 digits; a hash with leading
    // zeros would otherwise come out too short.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(s.mContentHash));
    out += std::string("content ") + hash + "\n";
    out += "clock " + std::to_string(s.mClockStartUs) + "\n";
    if (s.mExplore) out += "explore " + std::to_string(s.mExploreSeed) + (s.mExploreOnline ? " online\n" : " offline\n");
    for (const SessionFile& f : s.mFiles) out += "file " + f.mName + " " + Base64(f.mBytes) + "\n";
    for (const SessionEntry& e : s.mEntries) {
        out += std::to_string(e.mFrame);
        switch (e.mKind) {
            case SessionEntry::Kind::Dt: out += " dt " + Float(e.mDt); break;
            case SessionEntry::Kind::Step: out += " step " + std::to_string(e.mStep); break;
            case SessionEntry::Kind::Await: out += " await"; break;
            case SessionEntry::Kind::Input: {
                const TapeEvent& t = e.mEvent;
                out += ' ';
                out += KindWord(t.mKind);
                switch (t.mKind) {
                    case TapeEvent::Kind::Screen:
                    case TapeEvent::Kind::Down:
                    case TapeEvent::Kind::Move:
                    case TapeEvent::Kind::Up: out += " " + Float(t.mX) + " " + Float(t.mY); break;
                    case TapeEvent::Kind::Wheel: out += " " + Float(t.mX); break;
                    // "-" is not a hex digit, so it cannot be confused with real text, and it
                    // keeps the argument count at one when the text is empty.
                    case TapeEvent::Kind::Text: out += " " + (t.mText.empty() ? std::string("-") : Hex(t.mText)); break;
                    case TapeEvent::Kind::Key:
                    case TapeEvent::Kind::Focus:
                    case TapeEvent::Kind::Clock:
                    case TapeEvent::Kind::ClockSet: out += " " + std::to_string(t.mValue); break;
                    case TapeEvent::Kind::Back: break;
                }
                break;
            }
        }
        out += '\n';
    }
    out += std::to_string(s.mEndFrame) + " end\n";
    return out;
}

// Reads line by line in one pass and stops at the first thing it does not accept. `out` is reset
// at the start and filled along the way, so after false it may hold part of a session and must not
// be used.
bool SessionTape::Parse(const std::string& text, Session& out, std::string& error) {
    out = Session{};
    if (text.size() > kMaxFileBytes) {
        error = "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    size_t pos = 0;
    int lineNo = 0;
    bool haveSeed = false, haveContent = false, haveClock = false, ended = false, inBody = false;
    int64_t lastFrame = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // The last line may lack its newline; `pos` then moves past the end of the text and the
        // loop stops.
        if (nl == std::string::npos) nl = text.size();
        ++lineNo;
        // Tested before the line is copied. The limit leaves room for the largest permitted file
        // line: 2 MB of data becomes 2,796,204 base64 characters, below the 3,145,728 allowed.
        if (nl - pos > kMaxLineBytes) return fail("line too long");
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1) {
            if (line != kMagic) return fail("not a session recording (the first line must be \"" + std::string(kMagic) + "\")");
            continue;
        }
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (ended) return fail("nothing may follow the end");
        // Header lines start with their keyword and entries with a frame number, so the header
        // "clock" and the entry "130 clock 5000" do not collide. Header lines may come in any
        // order; a repeated seed, content, clock or explore line replaces the earlier one, while a
        // repeated file name is refused.
        if (w[0] == "seed" || w[0] == "content" || w[0] == "clock" || w[0] == "explore" || w[0] == "file") {
            if (inBody) return fail(w[0] + " belongs before the first input");
            if (w[0] == "seed") {
                int64_t v;
                if (w.size() != 2 || !Int(w[1], v) || v < 0 || v > 0xFFFFFFFFLL) return fail("seed takes 0..4294967295");
                out.mSeed = uint32_t(v);
                haveSeed = true;
            } else if (w[0] == "content") {
                if (w.size() != 2 || w[1].size() != 16) return fail("content takes 16 hex digits");
                uint64_t h = 0;
                auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + 16, h, 16);
                if (ec != std::errc() || end != w[1].data() + 16) return fail("content takes 16 hex digits");
                out.mContentHash = h;
                haveContent = true;
            } else if (w[0] == "clock") {
                int64_t v;
                // 1970 to about 2200.
                if (w.size() != 2 || !Int(w[1], v) || v < 0 || v > int64_t(7'258'118'400) * 1'000'000)
                    return fail("clock takes microseconds since 1970");
                out.mClockStartUs = v;
                haveClock = true;
            } else if (w[0] == "explore") {
                int64_t v;
                if (w.size() != 3 || !Int(w[1], v) || v < 0 || v > 0xFFFFFFFFLL || (w[2] != "online" && w[2] != "offline"))
                    return fail("explore takes a seed and online or offline");
                out.mExplore = true;
                out.mExploreSeed = uint32_t(v);
                out.mExploreOnline = w[2] == "online";
            } else {
                if (w.size() != 3) return fail("file takes a name and its bytes");
                if (!SafeFileName(w[1])) return fail("file name \"" + w[1].substr(0, 64) + "\" is not a plain file name");
                if (out.mFiles.size() >= kMaxDataFiles) return fail("more than " + std::to_string(kMaxDataFiles) + " files");
                for (const SessionFile& f : out.mFiles)
                    if (f.mName == w[1]) return fail("file " + w[1] + " given twice");
                SessionFile f{w[1], {}};
                if (!FromBase64(w[2], f.mBytes, kMaxDataBytes)) return fail("file " + w[1] + ": bad base64 or larger than 2 MB");
                out.mFiles.push_back(std::move(f));
            }
            continue;
        }
        inBody = true;
        int64_t frame;
        // `frame` has no initial value; the short-circuit order ensures that it is read only once
        // Int has succeeded.
        if (w.size() < 2 || !Int(w[0], frame) || frame < 0 || frame > kMaxFrames) return fail("an entry starts with its frame");
        // Equal frames are allowed, as several inputs can come before the same frame. The "end"
        // line passes through this check too, so it cannot lie before the last entry.
        if (frame < lastFrame) return fail("frames go backwards");
        lastFrame = frame;
        if (out.mEntries.size() >= kMaxEntries) return fail("more than " + std::to_string(kMaxEntries) + " entries");
        const std::string& verb = w[1];
        SessionEntry e;
        e.mFrame = frame;
        // Counts the words after the frame and the verb: "120 down -310 -240" has four words and
        // satisfies args(2). Testing it first in each condition keeps w[2] and w[3] within bounds.
        auto args = [&](size_t n) { return w.size() == n + 2; };
        if (verb == "end") {
            if (!args(0)) return fail("end takes no argument");
            out.mEndFrame = frame;
            ended = true;
            continue;
        }
        if (verb == "dt") {
            e.mKind = SessionEntry::Kind::Dt;
            if (!args(1) || !FloatIn(w[2], e.mDt) || e.mDt < 0 || e.mDt > 1.0f) return fail("dt takes seconds 0..1");
        } else if (verb == "await") {
            e.mKind = SessionEntry::Kind::Await;
            if (!args(0)) return fail("await takes no argument");
        } else if (verb == "step") {
            e.mKind = SessionEntry::Kind::Step;
            if (!args(1) || !Int(w[2], e.mStep) || e.mStep < 0) return fail("step takes a number");
        } else {
            // `mKind` is not set in this branch because a new SessionEntry already starts as
            // Input.
            TapeEvent& t = e.mEvent;
            static const std::pair<const char*, TapeEvent::Kind> kinds[] = {
                {"screen", TapeEvent::Kind::Screen}, {"down", TapeEvent::Kind::Down},   {"move", TapeEvent::Kind::Move},
                {"up", TapeEvent::Kind::Up},         {"wheel", TapeEvent::Kind::Wheel}, {"text", TapeEvent::Kind::Text},
                {"key", TapeEvent::Kind::Key},       {"back", TapeEvent::Kind::Back},   {"focus", TapeEvent::Kind::Focus},
                {"clock", TapeEvent::Kind::Clock},   {"clockset", TapeEvent::Kind::ClockSet}};
            bool known = false;
            for (const auto& [word, kind] : kinds)
                if (verb == word) {
                    t.mKind = kind;
                    known = true;
                }
            if (!known) return fail("unknown entry \"" + verb.substr(0, 32) + "\"");
            switch (t.mKind) {
                case TapeEvent::Kind::Screen:
                case TapeEvent::Kind::Down:
                case TapeEvent::Kind::Move:
                case TapeEvent::Kind::Up:
                    if (!args(2) || !FloatIn(w[2], t.mX) || !FloatIn(w[3], t.mY)) return fail(verb + " takes two coordinates");
                    break;
                case TapeEvent::Kind::Wheel:
                    if (!args(1) || !FloatIn(w[2], t.mX)) return fail("wheel takes a turn");
                    break;
                case TapeEvent::Kind::Text:
                    // Two hex digits make one byte, so the 256-byte limit is 512 characters. For
                    // "-" the decoder is skipped and `mText` stays empty.
                    if (!args(1) || w[2].size() > 2 * kMaxTextBytes || (w[2] != "-" && !FromHex(w[2], t.mText)))
                        return fail("text takes up to 256 bytes in hex");
                    break;
                case TapeEvent::Kind::Key:
                    // SelectAll serves as the highest key number. A key given a larger value would
                    // be refused here until this bound is moved, and Dispatch casts the number to
                    // UIKey without checking it again.
                    if (!args(1) || !Int(w[2], t.mValue) || t.mValue < 0 || t.mValue > int64_t(UIKey::SelectAll))
                        return fail("key takes a key number");
                    break;
                case TapeEvent::Kind::Focus:
                    if (!args(1) || !Int(w[2], t.mValue) || (t.mValue != 0 && t.mValue != 1)) return fail("focus takes 0 or 1");
                    break;
                case TapeEvent::Kind::Clock:
                    // This value is a relative move and may be negative, whereas "clockset" below
                    // is an absolute time and may not.
                    if (!args(1) || !Int(w[2], t.mValue) || t.mValue < -kMaxClockMoveUs || t.mValue > kMaxClockMoveUs)
                        return fail("clock takes microseconds, at most a century");
                    break;
                case TapeEvent::Kind::ClockSet:
                    if (!args(1) || !Int(w[2], t.mValue) || t.mValue < 0 || t.mValue > int64_t(7'258'118'400) * 1'000'000)
                        return fail("clockset takes microseconds since 1970");
                    break;
                case TapeEvent::Kind::Back:
                    if (!args(0)) return fail("back takes no argument");
                    break;
            }
        }
        out.mEntries.push_back(std::move(e));
    }
    if (lineNo == 0) {
        error = "the file is empty";
        return false;
    }
    if (!haveSeed || !haveContent || !haveClock) {
        error = "the recording lacks its seed, content hash or clock";
        return false;
    }
    // A file cut off between two lines still has only well-formed lines, so the missing "end" is
    // the one sign that the rest is gone.
    if (!ended) {
        error = "the recording has no end (cut short?)";
        return false;
    }
    if (!out.mEntries.empty() && out.mEntries.back().mFrame > out.mEndFrame) {
        error = "entries after the end frame";
        return false;
    }
    return true;
}

bool SessionTape::ReadFile(const std::string& path, Session& out, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path + ": " + ec.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    std::string readError;
    auto bytes = FileStore::ReadAll(path, &readError);
    if (!bytes) {
        error = path + ": " + readError;
        return false;
    }
    if (bytes->size() > kMaxFileBytes) {
        error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    if (!Parse(std::string(bytes->begin(), bytes->end()), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool SessionTape::WriteFile(const std::string& path, const Session& s, std::string& error) {
    const std::string text = Write(s);
    std::string e;
    // The span only points into `text`, which therefore has to stay alive and unchanged until the
    // call returns.
    if (!FileStore::WriteAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), &e)) {
        error = path + ": " + e;
        return false;
    }
    return true;
}

uint64_t SessionTape::ContentHash(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no guaranteed order, and the hash depends on the order in which
    // bytes are mixed in; without sorting, the same content could give different hashes.
    std::sort(files.begin(), files.end());
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const char* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // The cast keeps a negative char from being widened and flipping the upper bits of the
            // hash, so the result does not depend on whether char is signed.
            h ^= uint8_t(p[i]);
            h *= 1099511628211ull;
        }
    };
    for (const fs::path& f : files) {
        // The path is taken relative to `dir` and written with forward slashes, so neither the
        // folder's location nor the platform's separator changes the hash.
        const std::string rel = fs::relative(f, dir, ec).generic_string();
        // The extra byte is the string's terminating zero. It separates name from contents, so a
        // file "a" holding "bc" does not feed in the same bytes as a file "ab" holding "c".
        mix(rel.data(), rel.size() + 1);
        std::ifstream in(f, std::ios::binary);
        char buf[1 << 14];
        while (in.read(buf, sizeof buf) || in.gcount() > 0) mix(buf, size_t(in.gcount()));
    }
    return h;
}

// A missing folder is a valid start without any saved data and gives true with an empty list. The
// count and size limits are the ones Parse applies, so the files collected here can be read back.
// After false, `out` may hold the files taken before the failure.
bool SessionTape::SnapshotFolder(const std::string& dir, std::vector<SessionFile>& out, std::string& error) {
    namespace fs = std::filesystem;
    out.clear();
    std::error_code ec;
    if (!fs::exists(dir, ec)) return true;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        if (!SafeFileName(name) || name.find(".tmp") != std::string::npos) continue;  // not the game's own
        // Only files that passed the name filter and were read count towards the limit, so skipped
        // ones do not use up a place.
        if (out.size() >= kMaxDataFiles) {
            error = "the data folder holds more than " + std::to_string(kMaxDataFiles) + " files";
            return false;
        }
        auto bytes = FileStore::ReadAll(f.string());
        // A file that cannot be read is left out and does not fail the snapshot.
        if (!bytes) continue;
        if (bytes->size() > kMaxDataBytes) {
            error = name + " is larger than a recording carries";
            return false;
        }
        out.push_back({name, std::string(bytes->begin(), bytes->end())});
    }
    return true;
}

// Screen positions go to Input, while presses, moves and releases go to UIInput in canvas
// coordinates; the two must not be swapped. Values are passed on unchecked, so the event has to
// come from Parse or keep to the same ranges.
void SessionTape::Dispatch(const TapeEvent& e) {
    switch (e.mKind) {
        case TapeEvent::Kind::Screen: Input::SetPointerScreen({e.mX, e.mY}); break;
        case TapeEvent::Kind::Down: UIInput::PointerDownCanvas({e.mX, e.mY}); break;
        case TapeEvent::Kind::Move: UIInput::PointerMoveCanvas({e.mX, e.mY}); break;
        case TapeEvent::Kind::Up: UIInput::PointerUpCanvas({e.mX, e.mY}); break;
        case TapeEvent::Kind::Wheel: UIInput::Wheel(e.mX); break;
        case TapeEvent::Kind::Text: UIInput::TextInput(e.mText); break;
        case TapeEvent::Kind::Key: UIInput::KeyDown(UIKey(e.mValue)); break;
        case TapeEvent::Kind::Back: UIInput::BackKey(); break;
        case TapeEvent::Kind::Focus: Engine::SetFocus(e.mValue != 0); break;
        case TapeEvent::Kind::Clock: Clock::Advance(std::chrono::microseconds(e.mValue)); break;
        case TapeEvent::Kind::ClockSet:
            // The recorded number is a count of microseconds since the epoch; the explicit cast
            // converts it to whatever unit the clock's time point uses, even a coarser one that
            // would not convert implicitly.
            Clock::SetFake(Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::microseconds(e.mValue))));
            break;
    }
}

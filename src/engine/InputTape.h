// Where everything from outside the frame loop enters the game: the pointer, the wheel, keys, text, the
// back key, focus and moves of the wall clock. A recorder listens here (SetSink) and a player feeds the
// same calls back, so a session replays frame-exact.
//
//   InputTape::SetSink([&](const TapeEvent& e) { events.push_back(e); });   // recording
//   InputTape::SetLiveShut(true);     // a replay: the front end drops what the real window sends
//
// Only the outermost call is noted: a press that first closes a lost release notes the press alone,
// since replaying the press does the release again. Game-thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TapeEvent {
    enum class Kind : uint8_t {
        Screen,  // the pointer's window position (x, y), given before a window-pixel press, move or release
        Down,    // canvas pixels (x, y)
        Move,
        Up,
        Wheel,   // x: the turn
        Text,    // text: UTF-8
        Key,     // value: a UIKey
        Back,
        Focus,   // value: 1 gained, 0 lost
        Clock,   // value: microseconds the wall clock moved (may be negative)
        ClockSet // value: microseconds since the epoch the clock was set to
    };
    Kind mKind = Kind::Back;
    float mX = 0, mY = 0;
    int64_t mValue = 0;
    std::string mText;

    static TapeEvent Of(Kind kind, float x = 0, float y = 0, int64_t value = 0, std::string text = {}) {
        TapeEvent e;
        e.mKind = kind;
        e.mX = x;
        e.mY = y;
        e.mValue = value;
        e.mText = std::move(text);
        return e;
    }
};

class InputTape {
public:
    using Sink = std::function<void(const TapeEvent&)>;
    static void SetSink(Sink sink);
    static bool Recording();
    static void Note(const TapeEvent& e);

    // Opened by each entry point; notes only at the outermost level.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool Outer() const { return mOuter; }

    private:
        bool mOuter;
    };

    // While shut, the front end passes on nothing the window sends but the close and its size.
    static void SetLiveShut(bool shut);
    static bool LiveShut();
};

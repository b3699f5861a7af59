/*
 * Turns a text script into steps and plays them against the running engine, sending taps and the
 * back key through UIInput. Parse checks the wording and keeps line numbers for later errors. Run
 * looks up each object only when its step comes up, because earlier steps may have opened or
 * closed pages. The engine is shared state, so whatever the steps did before a failure stays done.
 */
#include "scenes/MenuScript.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIInput.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The whole text must be one finite number: "1.5x" stops at the x and fails, and "inf" or "nan"
// are refused by the last test. out may be overwritten even when this returns false.
bool Number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// "+4h", "-30m", "90s", "1d" as signed seconds.
bool Span(std::string s, double& out) {
    if (s.empty()) return false;
    double unit = 1;
    switch (s.back()) {
        case 'd': unit = 86400; break;
        case 'h': unit = 3600; break;
        case 'm': unit = 60; break;
        case 's': unit = 1; break;
        default: return false;
    }
    // For "+4h" the unit is 3600, the text shrinks to "+4" and then "4", and out becomes 14400.
    // "-30m" keeps its sign and gives -1800. A bare "h" leaves an empty text, which Number
    // refuses.
    s.pop_back();
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    if (!Number(s, out)) return false;
    out *= unit;
    return true;
}

// Rounds to whole frames: 1.5 s is 90 frames, while 0.005 s is 0.3 of a frame and runs none. The
// 3600 s limit in Parse keeps the count at 216000 or less, well inside an int.
void Frames(double seconds) { Engine::RunFrames(int(std::lround(seconds * 60)), kFrame); }

// The element under an object path that takes taps: the object's own button or switch.
UIElement* Tappable(SceneObject* o, bool& interactable) {
    if (!o) return nullptr;
    if (auto* b = o->GetComponent<Button>()) {
        interactable = b->mInteractable;
        return b;
    }
    if (auto* t = o->GetComponent<Toggle>()) {
        interactable = t->mInteractable;
        return t;
    }
    if (auto* f = o->GetComponent<InputField>()) {  // a tap gives the field the keyboard
        interactable = f->mInteractable;
        return f;
    }
    return nullptr;
}

// Empty parts are dropped, so "/Settings//Close" gives the same two parts as "Settings/Close", and
// "/" gives none.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty()) out.push_back(part);
    return out;
}

// The topmost shown object named by the last part of the path whose ancestors include the earlier
// parts in order ("Settings/Close": a Close somewhere under a Settings), so scripts need not spell out
// every layout node in between.
SceneObject* FindShown(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    if (parts.empty()) return nullptr;
    std::vector<SceneObject*> order;
    Engine::CollectDrawOrder(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = *it;
        if (o->Name() != parts.back()) continue;
        size_t want = parts.size() - 1;
        // Climbs once, ticking off the wanted names from last to first. Taking the nearest match
        // leaves the most ancestors for the names still to find, so no backtracking is needed. For
        // "A/B/C" want starts at 2, drops to 1 at a B and to 0 at an A above it.
        for (SceneObject* a = o->Parent(); a && want > 0; a = a->Parent())
            if (a->Name() == parts[want - 1]) --want;
        if (want == 0) return o;
    }
    return nullptr;
}

// o itself counts as within root; a null o does not.
bool Within(SceneObject* o, SceneObject* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

}  // namespace

// out is filled line by line, so after a failure it still holds the steps before the bad line.
// Words split on white space, so an object name with a space in it cannot be written as a path.
bool MenuScript::Parse(const std::string& text, std::vector<MenuScriptStep>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // A '#' cuts the line wherever it stands, even inside a path. A line left blank yields no
        // step but still counts in n.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb, arg, extra;
        if (!(words >> verb)) continue;
        words >> arg;
        const bool more = bool(words >> extra);
        MenuScriptStep s;
        s.mLine = n;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        };
        if (verb == "tap" || verb == "shot") {
            if (arg.empty() || more) return fail(verb + " takes one argument");
            s.mKind = verb == "tap" ? MenuScriptStep::Kind::Tap : MenuScriptStep::Kind::Shot;
            s.mArg = arg;
        } else if (verb == "wait") {
            // A missing argument is empty and fails in Number, which also keeps NaN away from the
            // range tests.
            if (more || !Number(arg, s.mSeconds) || s.mSeconds < 0 || s.mSeconds > 3600)
                return fail("wait takes seconds between 0 and 3600");
            s.mKind = MenuScriptStep::Kind::Wait;
        } else if (verb == "clock") {
            if (more || !Span(arg, s.mSeconds)) return fail("clock takes a span such as +4h, -30m, 90s or 1d");
            s.mKind = MenuScriptStep::Kind::Clock;
        } else if (verb == "back") {
            if (!arg.empty()) return fail("back takes no argument");
            s.mKind = MenuScriptStep::Kind::Back;
        } else {
            return fail("unknown step \"" + verb + "\"");
        }
        out.push_back(std::move(s));
    }
    return true;
}

bool MenuScript::Run(const std::vector<MenuScriptStep>& steps, std::string& error,
                     const std::function<void(const std::string&)>& shot) {
    for (const MenuScriptStep& s : steps) {
        const std::string where = "line " + std::to_string(s.mLine) + ": ";
        switch (s.mKind) {
            case MenuScriptStep::Kind::Tap: {
                SceneObject* o = FindShown(s.mArg);
                bool interactable = false;
                UIElement* e = Tappable(o, interactable);
                if (o && !e && o->ActiveInHierarchy())
                    if (auto* picture = o->GetComponent<Image>()) {
                        // A drawn spot with no button of its own (a level node, a pick-up, a locker): the
                        // finger goes down on it and whatever is on top there takes the press.
                        const Vec2 at = picture->CanvasCenter();
                        UIInput::PointerDownCanvas(at);
                        Engine::Step(kFrame);
                        UIInput::PointerUpCanvas(at);
                        Engine::Step(kFrame);
                        break;
                    }
                if (!o || !e) {
                    error = where + "no button at " + s.mArg;
                    return false;
                }
                if (!e->IsActiveAndEnabled() || !interactable) {
                    error = where + s.mArg + " is not taking taps";
                    return false;
                }
                const Vec2 at = e->CanvasCenter();
                // The tap is refused unless the topmost element at the centre is this object or
                // something beneath it in the tree, such as a label on a button.
                UIElement* hit = UIInput::HitTest(at);
                if (!hit || !Within(hit->Object(), o)) {
                    error = where + s.mArg + " is covered by something else";
                    return false;
                }
                UIInput::PointerDownCanvas(at);
                Engine::Step(kFrame);
                UIInput::PointerUpCanvas(at);
                Engine::Step(kFrame);
                break;
            }
            case MenuScriptStep::Kind::Wait: Frames(s.mSeconds); break;
            case MenuScriptStep::Kind::Clock:
                // Switches to a fake clock set to the present only when none is in use, so later
                // clock steps add up: +4h and then -30m end 3.5 hours ahead. The clock is still
                // fake when Run returns.
                if (!Clock::IsFake()) Clock::SetFake(Clock::Now());
                Clock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(s.mSeconds)));
                Engine::Step(kFrame);
                break;
            case MenuScriptStep::Kind::Back:
                UIInput::BackKey();
                Engine::Step(kFrame);
                break;
            case MenuScriptStep::Kind::Shot:
                // Without a callback the step is skipped and the script goes on.
                if (shot) shot(s.mArg);
                break;
        }
    }
    return true;
}

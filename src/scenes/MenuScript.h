// A small script of what a player does, run through the real pointer: the headless game runs one with
// --script FILE, and the menu tests run theirs from a string. One step a line, '#' starts a comment:
//
//   tap SideButtons/DailyBonus     # press the topmost shown button named DailyBonus under a SideButtons
//   tap Level3                     # an object drawn without a button (map node 3): press on its centre
//   wait 1.5                       # seconds of game time
//   clock +4h | clock -30m | clock +1d   # move the wall clock (d, h, m or s)
//   back                           # the back key
//   shot map.png                   # a picture (when the runner can take one)
//
// A tap on an object that is missing, hidden or not taking taps stops the script with an error naming
// the line: a path only reachable by a dead button is a failure, not a silent skip.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct MenuScriptStep {
    enum class Kind { Tap, Wait, Clock, Back, Shot };
    Kind mKind = Kind::Wait;
    std::string mArg;       // tap: object path; shot: file
    double mSeconds = 0;    // wait, clock
    int mLine = 0;
};

class MenuScript {
public:
    // False, with the line and reason in error, for a step it does not know.
    static bool Parse(const std::string& text, std::vector<MenuScriptStep>& out, std::string& error);

    // Runs the steps frame by frame on the engine (1/60 s frames). shot, when set, takes the pictures.
    // False, with error, when a step could not be done; the steps after it are not run.
    static bool Run(const std::vector<MenuScriptStep>& steps, std::string& error,
                    const std::function<void(const std::string&)>& shot = {});
};

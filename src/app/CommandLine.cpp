/*
 * Declarations fill a spec table, Parse checks the arguments against it and stores the accepted
 * values as text, and the getters read that text. Options must be declared before Parse, since an
 * undeclared name stops it. Numbers are converted only when asked for, so a malformed one passes
 * Parse and shows up as false from GetInt or GetFloat.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

void CommandLine::AddFlag(const std::string& name, const std::string& help) {
    // Tested before the assignment below creates the key; declaring a name again replaces its spec
    // but keeps its one place in the help.
    if (!mSpecs.count(name)) mOrder.push_back(name);
    mSpecs[name] = {false, "", help};
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help) {
    if (!mSpecs.count(name)) mOrder.push_back(name);
    mSpecs[name] = {true, valueName, help};
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}

bool CommandLine::Parse(const std::vector<std::string>& args) {
    // Each parse starts afresh, but a failed one keeps the values accepted before the error.
    mValues.clear();
    mError.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 3 || a.compare(0, 2, "--") != 0) {
            mError = "unexpected argument '" + a + "'";
            return false;
        }
        std::string name = a.substr(2), value;
        bool inlineValue = false;
        // Splits at the first '=' only: "--report=a=b" gives name "report" and value "a=b".
        if (size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto spec = mSpecs.find(name);
        if (spec == mSpecs.end()) {
            mError = "unknown option --" + name;
            return false;
        }
        if (!spec->second.mTakesValue) {
            if (inlineValue) {
                mError = "--" + name + " takes no value";
                return false;
            }
            mValues[name] = "";
            continue;
        }
        if (!inlineValue) {
            // A following "--" word counts as a missing value, while "-5" is taken; the "=" form
            // can carry a value that starts with "--".
            if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
                mError = "--" + name + " needs a value (" + spec->second.mValueName + ")";
                return false;
            }
            value = args[++i];
        }
        // A repeated option keeps its last value.
        mValues[name] = value;
    }
    return true;
}

std::string CommandLine::Usage() const {
    std::string u = "usage: sizzle [options]\n";
    for (const std::string& n : mOrder) {
        const Spec& s = mSpecs.at(n);
        std::string left = "  --" + n + (s.mTakesValue ? " " + s.mValueName : "");
        // Pads short labels only; a longer one is never cut and pushes its help text right.
        if (left.size() < 26) left.resize(26, ' ');
        u += left + " " + s.mHelp + "\n";
    }
    return u;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    auto it = mValues.find(name);
    return it == mValues.end() ? fallback : it->second;
}

bool CommandLine::GetInt(const std::string& name, long long& out) const {
    auto it = mValues.find(name);
    if (it == mValues.end() || it->second.empty()) return false;
    // strtoll reports overflow through errno but never clears it, so an old error would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(it->second.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool CommandLine::GetFloat(const std::string& name, double& out) const {
    auto it = mValues.find(name);
    if (it == mValues.end() || it->second.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    // strtod reads "inf" and "nan" without an error, hence the finite check.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

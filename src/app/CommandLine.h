#pragma once
#include <map>
#include <string>
#include <vector>

/// The program's command line: flags ("--headless") and options with a value ("--at 2"). Each is
/// declared once with its help line, so adding one is a single call, and anything undeclared is an
/// error rather than silently ignored.
///
///   CommandLine cl;
///   cl.AddFlag("autoplay", "play every level by itself");
///   cl.AddOption("levels", "RANGE", "levels to play, e.g. 1-15");
///   if (!cl.Parse(argc, argv)) { fprintf(stderr, "%s\n%s", cl.Error().c_str(), cl.Usage().c_str()); }
///   if (cl.Has("autoplay")) ...  cl.Get("levels", "1-200")
class CommandLine {
public:
    void AddFlag(const std::string& name, const std::string& help);
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help);

    /// Accepts "--name", "--name VALUE" and "--name=VALUE". False with Error() set on an unknown
    /// name, a missing value, a value given to a flag, or a stray argument.
    bool Parse(int argc, const char* const* argv);
    bool Parse(const std::vector<std::string>& args);
    const std::string& Error() const { return mError; }
    std::string Usage() const;

    bool Has(const std::string& name) const { return mValues.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    /// The value as a number; false (and `out` untouched) when absent or not a number.
    bool GetInt(const std::string& name, long long& out) const;
    bool GetFloat(const std::string& name, double& out) const;

private:
    struct Spec {
        bool mTakesValue;
        std::string mValueName;
        std::string mHelp;
    };
    std::map<std::string, Spec> mSpecs;
    std::vector<std::string> mOrder;
    std::map<std::string, std::string> mValues;
    std::string mError;
};

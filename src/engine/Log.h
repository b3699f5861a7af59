// Diagnostics as plain lines on stderr, at two levels. printf-style formatting:
//
//   Log::Info("level %d loaded", n);
//   Log::Error("Facebook Error::::::%s", text.c_str());
//
// Nothing goes to a file. Tests can capture lines with Log::SetSink (pass nullptr to restore stderr).
// Control characters in a line (a server's text may carry terminal escapes or line breaks) are written
// escaped, as \x1b or \u009b, to the sink as to stderr.
#pragma once

#include <functional>
#include <string>

class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Lines already formatted (no % interpretation).
    static void Write(Level level, const std::string& line);
    static void SetSink(Sink sink);
};

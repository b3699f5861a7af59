/*
 * Formats printf-style messages into a string, then passes it under one mutex to the installed
 * sink, or to stderr when none is set.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {
// Built on first call, so logging works even during another file's static initialization.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::string FormatV(const char* format, va_list args) {
    // Measuring consumes a va_list, so it uses a copy.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return format;
    // Room for the terminator: "level 12" gives n = 8, a 9-byte buffer, then a trim to 8.
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return out;
}
}  // namespace

void Log::Write(Level level, const std::string& line) {
    std::lock_guard lock(LogMutex());
    if (CurrentSink()) {
        // Runs with the non-recursive mutex held, so a sink must not call Log.
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "%s %s\n", level == Level::Error ? "[error]" : "[info]", line.c_str());
}

void Log::Info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = FormatV(format, args);
    va_end(args);
    Write(Level::Info, line);
}

void Log::Error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = FormatV(format, args);
    va_end(args);
    Write(Level::Error, line);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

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
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return format;
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return out;
}
// Lines often carry text from outside (a server's error, a file's value): a control character in it must
// not reach the terminal, where an escape sequence could rewrite the screen or the title, and a line
// break could forge a line of its own. C0 controls, DEL and the C1 controls (in their UTF-8 form, which
// terminals also obey) are written as \xNN or \u00NN; everything else passes as it is.
std::string Escaped(const std::string& line) {
    auto needs = [&](size_t i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) return true;
        return c == 0xc2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(line[i + 1]) <= 0x9f;
    };
    size_t i = 0;
    while (i < line.size() && !needs(i)) ++i;
    if (i == line.size()) return line;
    std::string out = line.substr(0, i);
    char buffer[8];
    for (; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (!needs(i)) {
            out += static_cast<char>(c);
        } else if (c == 0xc2) {
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(line[++i]));
            out += buffer;
        } else {
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out;
}
}  // namespace

void Log::Write(Level level, const std::string& text) {
    const std::string line = Escaped(text);
    std::lock_guard lock(LogMutex());
    if (CurrentSink()) {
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

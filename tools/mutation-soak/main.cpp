// sizzle-soak: a million mutated inputs for each reader of outside input (the save file, the save
// tool's JSON, the content files, the room layouts, the language table); see tests/mutation.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "mutation/MutationHarness.h"

namespace {

// Feeds mutated inputs to each selected reader and prints one line of counts per reader, plus the
// first-hand details needed to rebuild an input that threw unexpectedly. With --write it runs no
// soak but writes the single input named by seed and index to a file. The exit code is 0 for a run
// with nothing unexpected, 1 if a reader threw something unexpected, and 2 for bad arguments or an
// unknown target.
int Usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  sizzle-soak [--inputs N] [--seed S] [--target NAME] [--content-dir DIR]\n"
                 "  sizzle-soak --target NAME [--seed S] --write INDEX FILE\n");
    return 2;
}

// Takes the text only if strtoull used all of it: "12x" stops at the x and fails, and an empty
// text fails because end has not moved.
bool Number(const char* text, uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t inputs = 1000000, seed = 1, writeIndex = 0;
    std::string target, contentDir = SIZZLE_CONTENT_DIR, writeFile;
    bool write = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value falls through to Usage().
        const bool more = i + 1 < argc;
        if (a == "--inputs" && more) {
            if (!Number(argv[++i], inputs)) return Usage();
        } else if (a == "--seed" && more) {
            if (!Number(argv[++i], seed)) return Usage();
        } else if (a == "--target" && more) {
            target = argv[++i];
        } else if (a == "--content-dir" && more) {
            contentDir = argv[++i];
        } else if (a == "--write" && i + 2 < argc) {
            write = true;
            if (!Number(argv[++i], writeIndex)) return Usage();
            writeFile = argv[++i];
        } else {
            return Usage();
        }
    }
    // Drops log messages, so what the readers log about broken inputs does not bury the report.
    Log::SetSink([](Log::Level, const std::string&) {});
    bool found = false, clean = true;
    for (const MutationTarget& t : MutationTargets(contentDir)) {
        if (!target.empty() && t.mName != target) continue;
        found = true;
        // Writes for the first reader that matches and stops; without --target that is the first
        // in the list.
        if (write) {
            std::ofstream(writeFile, std::ios::binary) << t.Input(seed, writeIndex);
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        // Progress goes to stderr and overwrites itself with \r, so stdout holds just the report.
        const MutationReport r = RunMutations(t, inputs, seed, 0, [&](const MutationReport& p) {
            std::fprintf(stderr, "  %s: %llu inputs\r", t.mName.c_str(), (unsigned long long)p.mInputs);
        });
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-18s %9llu inputs %9llu read %9llu refused  %7.1f s\n", t.mName.c_str(),
                    (unsigned long long)r.mInputs, (unsigned long long)r.mAccepted, (unsigned long long)r.mRefused, s);
        // The run goes on to the next reader; the failure is kept for the exit code.
        if (!r.mUnexpected.empty()) {
            clean = false;
            std::printf("  input %llu threw: %s\n  rebuild it: sizzle-soak --target %s --seed %llu --write %llu FILE\n",
                        (unsigned long long)r.mUnexpectedIndex, r.mUnexpected.c_str(), t.mName.c_str(),
                        (unsigned long long)seed, (unsigned long long)r.mUnexpectedIndex);
        }
        // Shows each result as its reader finishes, even when stdout is a pipe or a file.
        std::fflush(stdout);
    }
    if (!found) {
        std::fprintf(stderr, "sizzle-soak: no reader named %s\n", target.c_str());
        return 2;
    }
    return clean ? 0 : 1;
}

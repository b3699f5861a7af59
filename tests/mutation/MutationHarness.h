// Seeded mutation runs over every reader of outside input: the save file, the save tool's JSON, the
// authored content files, the room layouts and the language table. Each input is a valid file changed
// by a few random edits; the reader must answer with a value or its own error, never crash, hang or
// throw anything else. Input i of a run depends only on the seed and i, so one failing input can be
// rebuilt on its own (MutationTarget::Input) without replaying the run.
//
//   for (const MutationTarget& t : MutationTargets(SIZZLE_CONTENT_DIR))
//       MutationReport r = RunMutations(t, 20000, 1);   // r.mUnexpected names the first bad input
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MutationTarget {
    std::string mName;                // "save", "save-json", "items.json", ... "rooms.json", "language"
    std::vector<std::string> mSeeds;  // valid inputs the mutations start from
    bool mText = true;                // edits favour the tokens of a text format over raw bytes
    // Reads one input. Returns true when it was accepted, false when refused with the reader's own
    // error; anything else the reader throws is left to escape.
    std::function<bool(const std::string&)> mRead;

    // Input `index` of a run with `seed`.
    std::string Input(uint64_t seed, uint64_t index) const;
};

struct MutationReport {
    uint64_t mInputs = 0;
    uint64_t mAccepted = 0;
    uint64_t mRefused = 0;
    // Empty when every input gave a value or the reader's error; else what escaped, and from which input.
    std::string mUnexpected;
    uint64_t mUnexpectedIndex = 0;
};

// Every target, its seeds read from the content folder (and built from the save record); only the one
// named `only` when that is not empty (none when no target has that name).
std::vector<MutationTarget> MutationTargets(const std::string& contentDir, const std::string& only = "");

// Runs inputs [first, first + count) of `target` with `seed`; stops at the first unexpected exception.
// `progress`, if set, is called every 100,000 inputs.
MutationReport RunMutations(const MutationTarget& target, uint64_t count, uint64_t seed, uint64_t first = 0,
                            const std::function<void(const MutationReport&)>& progress = {});

// Mutated inputs for each reader of outside input: a value or the reader's own error, never a crash.
// The optimised build runs the deep 20,000 a reader; the sanitizer build, where an input costs ten times
// as much, runs the first SIZZLE_MUTATION_INPUTS (2,000, set in CMakeLists.txt) of the same seed's
// inputs and turns any memory fault or undefined behaviour among them into a failure. Input i is the
// same input in both, so an index either run names rebuilds with sizzle-soak, which runs the same inputs
// by the million.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "mutation/MutationHarness.h"

namespace {

#ifndef SIZZLE_MUTATION_INPUTS
#define SIZZLE_MUTATION_INPUTS 20000
#endif
constexpr uint64_t kInputs = SIZZLE_MUTATION_INPUTS;
constexpr uint64_t kSeed = 20261223;
// Each reader's inputs run in parts side by side: two, and for the room layouts, whose reader is the
// slowest by far (the sanitizer build's longest test otherwise), parts of 2,500 where there are more
// inputs than two parts of that. Part k runs the k-th slice of the first kInputs, so a shorter run's
// parts together are the deep run's first inputs. Every part must see inputs both read and refused:
// about one room layout input in 200 is read, so its parts are never smaller than 1,000 (the shorter
// run's two).
uint64_t ShardsOf(const std::string& name) {
    return name == "rooms.json" ? std::max<uint64_t>(2, kInputs / 2500) : 2;
}

class MutationRun : public ::testing::TestWithParam<std::tuple<std::string, uint64_t>> {};

std::vector<std::tuple<std::string, uint64_t>> Runs() {
    std::vector<std::tuple<std::string, uint64_t>> runs;
    for (const char* name : {"save", "save-json", "items.json", "achievements.json", "dailytasks.json", "unlocks.json",
                             "levels.json", "rooms.json", "language", "house_ads.json"})
        for (uint64_t shard = 0; shard < ShardsOf(name); ++shard) runs.emplace_back(name, shard);
    return runs;
}

TEST_P(MutationRun, EveryInputGivesAValueOrAnError) {
    const auto& [name, shard] = GetParam();
    const uint64_t count = kInputs / ShardsOf(name);
    Log::SetSink([](Log::Level, const std::string&) {});
    for (const MutationTarget& t : MutationTargets(SIZZLE_CONTENT_DIR, name)) {
        if (t.mName != name) continue;
        const MutationReport r = RunMutations(t, count, kSeed, shard * count);
        EXPECT_EQ(r.mUnexpected, "") << t.mName << " input " << r.mUnexpectedIndex << " (seed " << kSeed
                                     << ") threw; rebuild it with: sizzle-soak --target " << t.mName << " --seed "
                                     << kSeed << " --write " << r.mUnexpectedIndex << " FILE";
        EXPECT_EQ(r.mInputs, count);
        // Mutations that were all refused at the first byte would test nothing deeper than that.
        EXPECT_GT(r.mAccepted, 0u) << t.mName;
        EXPECT_GT(r.mRefused, 0u) << t.mName;
        std::printf("%s: %llu inputs, %llu read, %llu refused\n", t.mName.c_str(), (unsigned long long)r.mInputs,
                    (unsigned long long)r.mAccepted, (unsigned long long)r.mRefused);
        Log::SetSink(nullptr);
        return;
    }
    Log::SetSink(nullptr);
    FAIL() << "no mutation target named " << name;
}

INSTANTIATE_TEST_SUITE_P(Readers, MutationRun,
                         ::testing::ValuesIn(Runs()),
                         [](const auto& info) {
                             std::string n = std::get<0>(info.param);
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n + "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace

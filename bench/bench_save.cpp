// Cost of writing and reading a full save record: encoding and decoding in memory (target: 1 ms each,
// median), and the whole file path the game takes on focus loss (atomic replace with fsync) and at start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "game/data/SaveData.h"
#include "platform/FileStore.h"

namespace {

// Fills the record with fixed values, so each benchmark here encodes or decodes the same data and
// their figures can be compared.
SaveData FullRecord() {
    SaveData d;
    d.mTotalCoins = 123456;
    d.mTotalDiamonds = 789;
    d.mLevelsCompleted = 199;
    d.mVolumeSound = d.mVolumeMusic = 1.0f;
    d.mVibrationStatus = d.mIsFirstVisit = d.mIsUnlimtedEnergy = d.mUpgradeIntroShown = true;
    for (auto* s : {&d.mEnergyRefillTime, &d.mEnergyUnlimitedTime, &d.mDailyBonusCollectedTime, &d.mSaleTime, &d.mStorePackTime,
                    &d.mSaleCoinsTime, &d.mSaleDiamondsTime, &d.mDailyTaskTime, &d.mCupCakeTime})
        *s = "12/23/2026 11:19:33 AM";
    // Mixes ASCII with characters that take two and four bytes in UTF-8, so the name is longer in
    // bytes than in characters.
    d.mNameProfile = "Zo\u00eb \U0001F354";
    d.mRestaurantsUnlocked.assign(6, 1);
    d.mTableItemsLevel.assign(112, 3);
    d.mPowerUpsUnlocked.assign(9, 1);
    d.mPowerUpsAvailable.assign(9, 25);
    d.mSubLevelCompleted.assign(200, 3);
    d.mAchievements.assign(30, 3);
    d.mAchievementsCollectedData.assign(30, 100000);
    d.mDailyTasks.assign(12, 7);
    d.mDailyTasksOnBoard = {0, 1, 2, 3};
    d.mDailyTasksActivated = {0, 1, 2, 3};
    d.mDailyTasksCollected = {1, 1, 1, 1};
    d.mAvatarsUnlocked.assign(12, 1);
    d.mAvatarsFramesUnlocked.assign(6, 1);
    d.mTicketsCollectedInEachRestaurant.assign(6, 30);
    d.mStarsEarnedInEachRestaurant.assign(6, 120);
    // Gives each of the two lists 600 strings, from "1_1" to "200_3".
    for (int l = 1; l <= 200; ++l)
        for (int s = 1; s <= 3; ++s) {
            d.mIntroLevelsCompleted.push_back(std::to_string(l) + "_" + std::to_string(s));
            d.mTicketCollectedLevels.push_back(std::to_string(l) + "_" + std::to_string(s));
        }
    return d;
}

// The record is built before the loop, so only the encoding is timed. The size reported is that of
// the last encoding.
void BM_EncodeSave(benchmark::State& state) {
    const SaveData d = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = SerializeSaveData(d);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// Encodes once up front; the loop times decoding, including construction and destruction of the
// record.
void BM_DecodeSave(benchmark::State& state) {
    const auto bytes = SerializeSaveData(FullRecord());
    for (auto _ : state) {
        SaveData d = DeserializeSaveData(bytes);
        benchmark::DoNotOptimize(d.mTotalCoins);
    }
}

std::string BenchPath() {
    // The static initialiser runs once, so the directory is created on the first call and later
    // calls only copy the path. The process id keeps benchmarks running at the same time out of
    // each other's files.
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("sizzle-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return (dir / "SaveData.sd").string();
    }();
    return path;
}

// Times encoding and writing together. From the second iteration on, each write replaces the file
// left by the one before.
void BM_WriteSaveFile(benchmark::State& state) {
    const SaveData d = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(FileStore::WriteAtomically(BenchPath(), SerializeSaveData(d)));
}

void BM_ReadSaveFile(benchmark::State& state) {
    // Writes its own file first, so this benchmark also works when a filter leaves out
    // BM_WriteSaveFile. The read below dereferences its result without a check and relies on this
    // file being there.
    FileStore::WriteAtomically(BenchPath(), SerializeSaveData(FullRecord()));
    for (auto _ : state) {
        SaveData d = DeserializeSaveData(*FileStore::ReadAll(BenchPath()));
        benchmark::DoNotOptimize(d.mTotalCoins);
    }
}

}  // namespace

// Only aggregates over the repetitions are printed, among them the median that the target refers
// to.
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadSaveFile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must come after the benchmarks, which use this directory. If a filter skipped both file
    // benchmarks, BenchPath creates the directory here and it is removed at once.
    std::filesystem::remove_all(std::filesystem::path(BenchPath()).parent_path());
    return 0;
}

// A save interrupted by SIGKILL at any moment leaves the old record or the new one, never a mix, a
// short file or nothing: a child process saves in a loop and is killed at 200 random moments.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/SaveData.h"
#include "interop/InteropRecords.h"
#include "platform/FileStore.h"

namespace fs = std::filesystem;

namespace {

// Record k differs from its neighbours in size as well as content, so a torn write cannot pass.
SaveData Record(int32_t k) {
    SaveData d = MakeInteropRecord("played");
    d.mTotalCoins = k;
    d.mSubLevelCompleted.resize(200 + static_cast<size_t>(k % 97), k % 4);
    d.mNameProfile = std::string(static_cast<size_t>(k % 300), 'x');
    return d;
}

// The child: writes records first, first + 1, ... and reports each finished write on the pipe.
[[noreturn]] void SaveForever(const std::string& path, int32_t first, int report) {
    for (int32_t k = first;; ++k) {
        if (!FileStore::WriteAtomically(path, SerializeSaveData(Record(k)))) _exit(3);
        if (::write(report, &k, sizeof k) != sizeof k) _exit(4);
    }
}

}  // namespace

TEST(SaveKill, KilledMidSaveTheFileIsTheOldOrTheNewRecord) {
    const fs::path dir = fs::temp_directory_path() / ("sizzle-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "SaveData.sd").string();
    ASSERT_TRUE(FileStore::WriteAtomically(path, SerializeSaveData(Record(0))));

    std::mt19937 rng(20261223);
    int32_t onDisk = 0;  // the record the file held before this round
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(path, onDisk + 1, fds[1]);
        }
        ::close(fds[1]);
        // Kill at a random moment once the child is saving: after its first finished write, so the
        // moment falls somewhere in the writes that follow however loaded the machine is.
        int32_t reported = onDisk, k = 0;
        ASSERT_EQ(::read(fds[0], &k, sizeof k), static_cast<ssize_t>(sizeof k)) << "the child never saved";
        reported = k;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself (status " << status << ")";

        // The last record the child said it finished; the next one may have landed before the report.
        while (::read(fds[0], &k, sizeof k) == sizeof k) reported = k;
        ::close(fds[0]);

        auto bytes = FileStore::ReadAll(path);
        ASSERT_TRUE(bytes) << "round " << round << ": the save is gone";
        SaveData read;
        ASSERT_NO_THROW(read = DeserializeSaveData(*bytes)) << "round " << round << ": the save does not load";
        const int32_t got = read.mTotalCoins;
        ASSERT_TRUE(got == reported || got == reported + 1)
            << "round " << round << ": the file holds record " << got << ", the child had finished " << reported;
        EXPECT_EQ(read, Record(got)) << "round " << round;
        onDisk = got;
    }
    // The leftovers of interrupted writes are cleared at the next start, and the save is untouched.
    FileStore::RemoveStaleTemporaries(path);
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"SaveData.sd"});
    EXPECT_EQ(DeserializeSaveData(*FileStore::ReadAll(path)).mTotalCoins, onDisk);
    fs::remove_all(dir);
}

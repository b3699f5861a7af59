/*
 * Exercises the file store on real files in the system's temporary directory: whole-file
 * replacement, capped reads, a writer killed midway and moving a file aside. A fixture gives each
 * test its own empty folder and can list it, so a test checks both a file's bytes and what else
 * was left beside it. The kill test also uses the NRBF writer and reader: a forked process
 * rewrites one path without pause until it is killed, and the file must then be one of two
 * complete streams.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "NrbfSample.h"
#include "platform/FileStore.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at once; the test name separates tests
        // within one of them.
        mDir = fs::temp_directory_path() / ("sizzle-filestore-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown can leave a folder under a process id that is later
        // reused, and its files would upset the exact listings.
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    std::string Path(const std::string& name) const { return (mDir / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(mDir)) out.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to compare with literal
        // lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path mDir;
};

TEST_F(FileStoreTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    // The second content is shorter, so writing over the first without truncating would leave 990
    // old bytes and fail the comparison.
    std::vector<uint8_t> a(1000, 'a'), b(10, 'b');
    ASSERT_TRUE(FileStore::WriteAtomically(Path("f"), a));
    ASSERT_TRUE(FileStore::WriteAtomically(Path("f"), b));
    EXPECT_EQ(*FileStore::ReadAll(Path("f")), b);
    EXPECT_EQ(Names(), std::vector<std::string>{"f"});
}

TEST_F(FileStoreTest, FailedWriteLeavesTheOldFile) {
    std::vector<uint8_t> a(10, 'a');
    ASSERT_TRUE(FileStore::WriteAtomically(Path("f"), a));
    std::string error;
    // A target that is a non-empty folder cannot be replaced by rename.
    fs::create_directories(mDir / "d" / "x");
    EXPECT_FALSE(FileStore::WriteAtomically(Path("d"), a, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(FileStore::WriteAtomically(Path("missing/f"), a, &error));
    EXPECT_EQ(*FileStore::ReadAll(Path("f")), a);
    // The failed write to "d" must also remove its temporary file, or a third name would show
    // here.
    EXPECT_EQ(Names(), (std::vector<std::string>{"d", "f"}));
}

// A cap refuses a file past it without reading it: a sparse 1 GiB file at once, and an endless
// stream as soon as it passes the cap. A file of exactly the cap is read whole.
TEST_F(FileStoreTest, ReadAllRefusesWhatIsLargerThanItsCap) {
    constexpr size_t kCap = 64 * 1024;
    {
        std::FILE* f = std::fopen(Path("huge").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Extending by ftruncate sets the length without writing data, so the size is there to be
        // refused at little disk cost.
        ASSERT_EQ(::ftruncate(::fileno(f), off_t(1) << 30), 0);
        std::fclose(f);
    }
    std::string error;
    EXPECT_FALSE(FileStore::ReadAll(Path("huge"), &error, kCap));
    EXPECT_NE(error.find("larger than 65536 bytes"), std::string::npos) << error;
    error.clear();
    // The device reports no useful size and never ends, so only a count kept while reading can
    // stop this call.
    EXPECT_FALSE(FileStore::ReadAll("/dev/zero", &error, kCap));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;

    std::vector<uint8_t> exact(kCap, 'x');
    ASSERT_TRUE(FileStore::WriteAtomically(Path("exact"), exact));
    EXPECT_EQ(FileStore::ReadAll(Path("exact"), nullptr, kCap), exact);
    exact.push_back('y');
    ASSERT_TRUE(FileStore::WriteAtomically(Path("over"), exact));
    EXPECT_FALSE(FileStore::ReadAll(Path("over"), nullptr, kCap));
    EXPECT_EQ(FileStore::ReadAll(Path("over")), exact) << "no cap, no limit";
}

TEST_F(FileStoreTest, KillDuringWriteLeavesOldOrNewRecord) {
    // Two different save-like streams, large enough that a write takes a while.
    NrbfDocument big = MakeSampleDocument();
    NrbfObject* bulk = big.NewObject(NrbfObject::Kind::PrimitiveArray);
    for (int i = 0; i < 150000; ++i) bulk->mValues.push_back(NrbfValue::Of(NrbfPrimitive::Int32(i)));
    // These are positions in the sample graph, so a change to the sample's member order must be
    // followed here.
    big.mRoot.mObject->mValues[6].mObject->mValues[0] = NrbfValue::Of(bulk);
    const std::vector<uint8_t> oldBytes = NrbfWriter::Write(MakeSampleDocument());
    const std::vector<uint8_t> newBytes = NrbfWriter::Write(big);
    const std::string path = Path("SaveData.sd");

    // The fixed seed repeats the same delays, 1000 to 20999 microseconds, though scheduling still
    // varies where the kill lands.
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(FileStore::WriteAtomically(path, oldBytes));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never leave this loop, or it would go on to run the parent's checks
            // and TearDown on the shared folder.
            for (;;) {
                FileStore::WriteAtomically(path, newBytes);
                FileStore::WriteAtomically(path, oldBytes);
            }
        }
        ::usleep(1000 + rng() % 20000);
        ::kill(child, SIGKILL);
        // kill only sends the signal; waiting makes sure the child has ended before the file is
        // read, and reaps it.
        int status = 0;
        ::waitpid(child, &status, 0);

        auto bytes = FileStore::ReadAll(path);
        ASSERT_TRUE(bytes);
        // Compared inside EXPECT_TRUE so that a failure prints the size, not hundreds of thousands
        // of bytes.
        EXPECT_TRUE(*bytes == oldBytes || *bytes == newBytes) << "round " << round << ": " << bytes->size() << " bytes";
        EXPECT_NO_THROW(NrbfReader::Read(*bytes));
        // A temporary file the kill left behind is never the save itself, and start-up clears it away.
        for (const auto& name : Names())
            if (name != "SaveData.sd") {
                EXPECT_EQ(name.rfind("SaveData.sd.tmp-", 0), 0u) << name;
            }
        FileStore::RemoveStaleTemporaries(path);
        EXPECT_EQ(Names(), std::vector<std::string>{"SaveData.sd"});
    }
}

TEST_F(FileStoreTest, SetAsideNeverOverwritesAnEarlierCopy) {
    std::vector<uint8_t> first(5, '1'), second(5, '2');
    ASSERT_TRUE(FileStore::WriteAtomically(Path("SaveData.sd"), first));
    auto a = FileStore::SetAside(Path("SaveData.sd"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(FileStore::WriteAtomically(Path("SaveData.sd"), second));
    auto b = FileStore::SetAside(Path("SaveData.sd"));  // same second: must pick another name
    ASSERT_TRUE(b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(fs::path(*a).filename().string().rfind("SaveData.sd.unreadable-", 0), 0u);
    // Setting aside moves the file, so its old path is free again.
    EXPECT_FALSE(FileStore::Exists(Path("SaveData.sd")));
    EXPECT_EQ(*FileStore::ReadAll(*a), first);
    EXPECT_EQ(*FileStore::ReadAll(*b), second);
    EXPECT_FALSE(FileStore::SetAside(Path("nothing-here")));
}

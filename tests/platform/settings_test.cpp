#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/Log.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("sizzle-settings-" + std::to_string(::getpid()));
        fs::remove_all(mDir);
        AppInfo::SetDataPath(mDir.string());
        Settings::Reload();
    }
    // Clearing the override comes before the reload, so the store stops using the folder that is
    // then deleted.
    void TearDown() override {
        AppInfo::SetDataPath("");
        Settings::Reload();
        fs::remove_all(mDir);
    }
    fs::path mDir;
};

TEST_F(SettingsTest, ValuesSurviveAReloadAndKindsDoNotMix) {
    EXPECT_FALSE(Settings::HasKey("LanguageIndex"));
    EXPECT_EQ(Settings::GetInt("LanguageIndex", 4), 4);
    Settings::SetInt("LanguageIndex", 2);
    Settings::SetString("player_name", "Zo\xC3\xAB");
    Settings::SetString("previous_pkg", "com.example");
    Settings::DeleteKey("previous_pkg");

    Settings::Reload();  // as a new run would
    EXPECT_EQ(Settings::GetInt("LanguageIndex"), 2);
    EXPECT_EQ(Settings::GetString("player_name"), "Zo\xC3\xAB");
    EXPECT_FALSE(Settings::HasKey("previous_pkg"));
    // Asking for the other kind gives the default, as the engine's store does.
    EXPECT_EQ(Settings::GetString("LanguageIndex", "none"), "none");
    EXPECT_EQ(Settings::GetInt("player_name", -1), -1);
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directories(mDir);
    // Written after SetUp's reload, so the damage is met by a later Settings call.
    std::ofstream(Settings::FilePath()) << "{ not json";
    EXPECT_EQ(Settings::GetInt("LanguageIndex", 1), 1);
    Settings::SetInt("LanguageIndex", 3);
    bool kept = false;
    // rfind from position 0 can only match at the start, which makes this a prefix test; what
    // follows the dash is left open.
    for (auto& e : fs::directory_iterator(mDir))
        kept |= e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
    EXPECT_TRUE(kept);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("LanguageIndex"), 3);
}

TEST(AppInfo, DataPathFollowsXdgUnlessOverridden) {
    fs::path dir = fs::temp_directory_path() / ("sizzle-xdg-" + std::to_string(::getpid()));
    // The text is copied because setenv may invalidate the pointer; afterwards old only tells
    // unset from empty.
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    AppInfo::SetDataPath("");
    EXPECT_EQ(AppInfo::DataPath(), (dir / "sizzle-street").string());
    EXPECT_TRUE(fs::is_directory(dir / "sizzle-street"));
    AppInfo::SetDataPath((dir / "other/").string());
    EXPECT_EQ(AppInfo::SaveDataPath(), (dir / "other" / "SaveData.sd").string());
    AppInfo::SetDataPath("");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    fs::remove_all(dir);
}

// A folder that cannot be made is said once per folder, however many files of it are asked for.
TEST(AppInfo, AFolderThatCannotBeMadeIsToldOnce) {
    const fs::path file = fs::temp_directory_path() / ("sizzle-notafolder-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) {
        if (line.find("cannot be created") != std::string::npos) lines.push_back(line);
    });
    AppInfo::SetDataPath((file / "data").string());
    for (int i = 0; i < 9; ++i) AppInfo::SaveDataPath();
    AppInfo::SetDataPath((file / "other").string());
    AppInfo::DataPath();
    AppInfo::DataPath();
    Log::SetSink(nullptr);
    AppInfo::SetDataPath("");
    fs::remove(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find((file / "data").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find((file / "other").string()), std::string::npos) << lines[1];
}

namespace {
unsigned ModeOf(const fs::path& p) {
    struct stat info {};
    return ::stat(p.c_str(), &info) == 0 ? info.st_mode & 0777 : 0xffff;
}
}  // namespace

// The settings carry the client token, the attribution and ad keys and the promo code: only the
// player's account may read them, and only it may enter a data folder the game made.
TEST_F(SettingsTest, TheSettingsFileAndTheFolderTheGameMakesArePrivate) {
    ASSERT_FALSE(fs::exists(mDir));
    Settings::SetString("attribution_dev_key", "key-123");
    EXPECT_EQ(ModeOf(Settings::FilePath()), 0600u);
    EXPECT_EQ(ModeOf(mDir), 0700u);
    Settings::SetInt("LanguageIndex", 2);  // every rewrite keeps it so
    EXPECT_EQ(ModeOf(Settings::FilePath()), 0600u);

    // A file an older version left readable is closed as soon as it is read, before any change.
    fs::permissions(Settings::FilePath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::others_read);
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("attribution_dev_key"), "key-123");
    EXPECT_EQ(ModeOf(Settings::FilePath()), 0600u);
}

TEST(AppInfo, TheDefaultDataFolderIsClosedToOthersAndANamedOneIsLeftAsSet) {
    fs::path dir = fs::temp_directory_path() / ("sizzle-xdg-mode-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    AppInfo::SetDataPath("");
    // Made by an older version with the usual 0755.
    fs::create_directories(dir / "sizzle-street");
    fs::permissions(dir / "sizzle-street", fs::perms(0755));
    AppInfo::DataPath();
    EXPECT_EQ(ModeOf(dir / "sizzle-street"), 0700u);
    // A folder the player named and made stays as they set it; one the game makes is private.
    fs::create_directories(dir / "mine");
    fs::permissions(dir / "mine", fs::perms(0750));
    AppInfo::SetDataPath((dir / "mine").string());
    AppInfo::DataPath();
    EXPECT_EQ(ModeOf(dir / "mine"), 0750u);
    AppInfo::SetDataPath((dir / "made" / "here").string());
    AppInfo::DataPath();
    EXPECT_EQ(ModeOf(dir / "made" / "here"), 0700u);
    AppInfo::SetDataPath("");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    fs::remove_all(dir);
}

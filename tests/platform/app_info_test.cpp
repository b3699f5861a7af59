#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/AppInfo.h"

namespace fs = std::filesystem;

// An installed game finds its files from where its program lies; anything short of an installed
// content folder there leaves it on the build's own files.
TEST(AppInfo, InstalledDataIsFoundBesideTheProgramOnly) {
    const fs::path root = fs::temp_directory_path() / ("sizzle-appinfo-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto dir = [&](const char* rel) {
        fs::create_directories(root / rel);
        return (root / rel).string();
    };
    dir("usr/bin");
    dir("usr/share/sizzle-street/content");
    dir("stray/bin");
    dir("stray/share/sizzle-street/sounds");  // a data folder without content is not an installation
    dir("plain/bin");
    dir("file/bin");
    dir("file/share/sizzle-street");
    std::ofstream(root / "file/share/sizzle-street/content") << "not a folder";

    const std::string installed = (root / "usr/share/sizzle-street").string();
    struct Case {
        std::string exe;
        std::string want;
    } cases[] = {
        {(root / "usr/bin/sizzle").string(), installed},
        {(root / "usr/bin/../bin/sizzle").string(), installed},  // a path with dots gives a clean folder
        {(root / "stray/bin/sizzle").string(), ""},
        {(root / "plain/bin/sizzle").string(), ""},
        {(root / "file/bin/sizzle").string(), ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AppInfo::InstalledDataDir(c.exe), c.want) << c.exe;
    fs::remove_all(root);
}

// This test program lies in the build tree, where nothing is installed: it reads the checkout's
// content and the build's sounds, as the game run from the build tree does.
TEST(AppInfo, TheBuildTreeUsesItsOwnFiles) {
    EXPECT_EQ(AppInfo::ContentDir(), SIZZLE_CONTENT_DIR);
    EXPECT_EQ(AppInfo::AssetDir(), SIZZLE_ASSET_DIR);
    EXPECT_TRUE(fs::exists(AppInfo::ContentDir() + "/levels.json"));
}

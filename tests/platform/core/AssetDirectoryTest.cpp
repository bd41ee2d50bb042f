/*
 * Checks how the folder of assets is chosen: a share folder beside the program's bin folder wins
 * over the environment setting, and a choice made by hand stands until it is cleared. Each test
 * works in a temporary folder with the setting reset first, so folders appear only as the test
 * makes them.
 */
#include "platform/core/AssetDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, and no asset setting unless the test makes one.
class AssetDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root.path() / "bin");
        environment.Set(platform::AssetDirectory::kVariable, "");
    }
    void Name(const fs::path& dir) { environment.Set(platform::AssetDirectory::kVariable, dir.string()); }
    testing_support::TempDir root;
    testing_support::ScopedEnvironment environment;
};

TEST_F(AssetDirectoryTest, TheInstalledFolderBesideTheProgramComesFirstThenTheSetting) {
    // The program file is never created; its path is enough. From bin/game the search goes up to
    // the shared root and on to share/game.
    const fs::path program = root / "bin" / "game";
    EXPECT_FALSE(platform::AssetDirectory::Locate(program, "game"));

    fs::create_directories(root / "elsewhere");
    Name(root / "elsewhere");
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "game"), root / "elsewhere");

    fs::create_directories(root / "share" / "game");
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "game"), root / "share" / "game");
    // There is no share/other folder, so under this name the search falls back to the setting.
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "other"), root / "elsewhere");

    // A setting that names no folder is no answer.
    Name(root / "absent");
    EXPECT_FALSE(platform::AssetDirectory::Locate(program, "other"));
}

TEST_F(AssetDirectoryTest, TheChoiceIsKeptUntilSetBack) {
    // The choice outlives the test, so it is remembered here and put back at the end.
    const fs::path before = platform::AssetDirectory::Get();
    platform::AssetDirectory::Set(root.path());
    EXPECT_EQ(platform::AssetDirectory::Get(), root.path());
    platform::AssetDirectory::Set({});
    // The setting changes after the choice is cleared, so Get has to read it when asked and not
    // when Set ran.
    Name("/from/the/setting");
    EXPECT_EQ(platform::AssetDirectory::Get(), "/from/the/setting");
    platform::AssetDirectory::Set(before);
}

TEST_F(AssetDirectoryTest, TheProgramIsThisProcess) {
    // Handing the argument straight back would give a relative path, so an absolute one that
    // exists has to come from the system.
    const fs::path self = platform::AssetDirectory::Executable("ignored");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::exists(self));
}

}  // namespace

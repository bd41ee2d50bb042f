#include "platform/core/AssetDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, and the environment setting as the test found it.
class AssetDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tt-assetdir-" + std::to_string(::getpid()));
        fs::create_directories(root / "bin");
        if (const char* v = std::getenv(platform::AssetDirectory::kVariable)) saved = v;
        ::unsetenv(platform::AssetDirectory::kVariable);
    }
    void TearDown() override {
        if (saved.empty())
            ::unsetenv(platform::AssetDirectory::kVariable);
        else
            ::setenv(platform::AssetDirectory::kVariable, saved.c_str(), 1);
        fs::remove_all(root);
    }
    fs::path root;
    std::string saved;
};

TEST_F(AssetDirectoryTest, TheInstalledFolderBesideTheProgramComesFirstThenTheSetting) {
    const fs::path program = root / "bin" / "game";
    EXPECT_FALSE(platform::AssetDirectory::Locate(program, "game"));

    fs::create_directories(root / "elsewhere");
    ::setenv(platform::AssetDirectory::kVariable, (root / "elsewhere").c_str(), 1);
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "game"), root / "elsewhere");

    fs::create_directories(root / "share" / "game");
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "game"), root / "share" / "game");
    EXPECT_EQ(platform::AssetDirectory::Locate(program, "other"), root / "elsewhere");

    // A setting that names no folder is no answer.
    ::setenv(platform::AssetDirectory::kVariable, (root / "absent").c_str(), 1);
    EXPECT_FALSE(platform::AssetDirectory::Locate(program, "other"));
}

TEST_F(AssetDirectoryTest, TheChoiceIsKeptUntilSetBack) {
    const fs::path before = platform::AssetDirectory::Get();
    platform::AssetDirectory::Set(root);
    EXPECT_EQ(platform::AssetDirectory::Get(), root);
    platform::AssetDirectory::Set({});
    ::setenv(platform::AssetDirectory::kVariable, "/from/the/setting", 1);
    EXPECT_EQ(platform::AssetDirectory::Get(), "/from/the/setting");
    platform::AssetDirectory::Set(before);
}

TEST_F(AssetDirectoryTest, TheProgramIsThisProcess) {
    const fs::path self = platform::AssetDirectory::Executable("ignored");
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::exists(self));
}

}  // namespace

#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

using platform::Files;

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    testing_support::TempDir dir;
    auto file = dir / "nested" / "queue.bin";
    EXPECT_FALSE(Files::ReadAll(file));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("first\0bytes", 11)));
    EXPECT_EQ(Files::ReadAll(file).value_or(""), std::string("first\0bytes", 11));
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::ReadAll(file).value_or(""), "second");
    EXPECT_FALSE(Files::Exists(dir / "nested" / "queue.bin.tmp"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
}

TEST(Files, WriteIntoAFolderThatCannotExistFails) {
    testing_support::TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "x"));
    EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "under-a-file", "y"));
}

TEST(Files, DataDirectoryCanBeMovedForTests) {
    testing_support::TempDir dir;
    Files::SetDataDirectory(dir / "data");
    EXPECT_EQ(Files::DataDirectory(), dir / "data");
    EXPECT_TRUE(Files::Exists(dir / "data"));
    Files::SetDataDirectory({});
    EXPECT_NE(Files::DataDirectory(), dir / "data");
}

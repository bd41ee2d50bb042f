/*
 * Checks how files are written, replaced and deleted, and which permissions they and their folders
 * get. Each test works in its own temporary folder. The data directory, however, is one setting
 * for the whole process, so tests that move it set it back at the end. The permission test widens
 * the umask first, so a narrow mode can only come from the code under test.
 */
#include "platform/services/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/KeyValueStore.h"

#include "tests/support/TempDir.h"

using platform::Files;

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    testing_support::TempDir dir;
    auto file = dir / "nested" / "queue.bin";
    EXPECT_FALSE(Files::ReadAll(file));
    // The length is given because the text contains a NUL, at which a plain C string would end.
    // The missing folder "nested" is created by the write.
    ASSERT_TRUE(Files::WriteAtomic(file, std::string("first\0bytes", 11)));
    EXPECT_EQ(Files::ReadAll(file).value_or(""), std::string("first\0bytes", 11));
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::ReadAll(file).value_or(""), "second");
    EXPECT_FALSE(Files::Exists(dir / "nested" / "queue.bin.tmp"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(Files::Delete(file));
}

TEST(Files, WriteIntoAFolderThatCannotExistFails) {
    testing_support::TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "x"));
    // "plain" is a regular file, so no folder of that name can be made to hold the new one.
    EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "under-a-file", "y"));
}

TEST(Files, DataDirectoryCanBeMovedForTests) {
    testing_support::TempDir dir;
    Files::SetDataDirectory(dir / "data");
    EXPECT_EQ(Files::DataDirectory(), dir / "data");
    EXPECT_TRUE(Files::Exists(dir / "data"));
    // An empty path drops the override, so later tests do not use this test's folder.
    Files::SetDataDirectory({});
    EXPECT_NE(Files::DataDirectory(), dir / "data");
}

namespace {

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat s {};
    // The failure value 01000 lies outside the 0777 mask, so a file that cannot be read never
    // matches an expected mode.
    return ::stat(path.c_str(), &s) == 0 ? (s.st_mode & 0777) : 01000;
}

// The umask of a usual desktop session, which lets every file be read by everyone.
class WideUmask {
public:
    // umask() sets the new mask and returns the old one, which the destructor puts back. The mask
    // belongs to the whole process, so it must not stay changed.
    WideUmask() : previous_(::umask(022)) {}
    ~WideUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

}  // namespace

TEST(Files, TheDataFolderAndEverythingInItArePrivateToTheUser) {
    // Set before anything is created; under this mask a new file would normally get 0644 and a new
    // folder 0755.
    WideUmask umask;
    testing_support::TempDir dir;
    const auto data = dir / "fresh" / "tiletray";
    Files::SetDataDirectory(data);
    ASSERT_EQ(Files::DataDirectory(), data);
    EXPECT_EQ(ModeOf(data), 0700u);
    ASSERT_TRUE(Files::WriteAtomic(data / "quelt" / "stat" / "pending_logs.dat", "x"));
    EXPECT_EQ(ModeOf(data / "quelt"), 0700u);
    EXPECT_EQ(ModeOf(data / "quelt" / "stat" / "pending_logs.dat"), 0600u);
    {
        // SQLite keeps the -wal and -shm files beside an open database and normally removes them
        // when it closes, so the modes are checked while the store is open and after a write.
        auto store = platform::KeyValueStore::Open(data / platform::KeyValueStore::kDefaultFileName);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString("k", "v"));
        const auto file = data / platform::KeyValueStore::kDefaultFileName;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            auto path = file;
            path += suffix;
            ASSERT_TRUE(Files::Exists(path)) << path;
            EXPECT_EQ(ModeOf(path), 0600u) << path;
        }
    }

    // A folder an older run left open to everyone is closed at the next start, with what it holds.
    const auto old = dir / "old";
    std::filesystem::create_directories(old / "webimage");
    std::filesystem::permissions(old, std::filesystem::perms(0755));
    for (const char* name : {"prefs.sqlite", "webimage/a.png"}) {
        ASSERT_TRUE(Files::WriteAtomic(old / name, "x"));
        // WriteAtomic creates private files, so the wide mode has to be set by hand to stand for
        // an older folder.
        std::filesystem::permissions(old / name, std::filesystem::perms(0644));
    }
    std::filesystem::permissions(old / "webimage", std::filesystem::perms(0755));
    // Setting the directory is what tightens the modes, down to files in subfolders; nothing is
    // written between this call and the checks.
    Files::SetDataDirectory(old);
    ASSERT_EQ(Files::DataDirectory(), old);
    EXPECT_EQ(ModeOf(old), 0700u);
    EXPECT_EQ(ModeOf(old / "webimage"), 0700u);
    EXPECT_EQ(ModeOf(old / "prefs.sqlite"), 0600u);
    EXPECT_EQ(ModeOf(old / "webimage" / "a.png"), 0600u);
    // A file replaced later keeps the mode it has.
    ASSERT_TRUE(Files::WriteAtomic(old / "prefs.sqlite", "y"));
    EXPECT_EQ(ModeOf(old / "prefs.sqlite"), 0600u);
    Files::SetDataDirectory({});
}

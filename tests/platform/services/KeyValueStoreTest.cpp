#include "platform/services/KeyValueStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempDir.h"

using platform::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::filesystem::path file = dir / "store.sqlite";
};

TEST_F(KeyValueStoreTest, EachTypeRoundTripsAndSurvivesReopening) {
    {
        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetInt("int", -42));
        EXPECT_TRUE(store->SetFloat("float", 0.1f));
        EXPECT_TRUE(store->SetString("string", std::string("with\0nul and 'quotes'; DROP TABLE entries;--", 45)));
        EXPECT_TRUE(store->SetString("empty", ""));
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("int"), -42);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetString("string"), std::string("with\0nul and 'quotes'; DROP TABLE entries;--", 45));
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetInt("absent", 7), 7);
    EXPECT_FALSE(store->HasKey("absent"));
}

TEST_F(KeyValueStoreTest, AnotherTypeThanStoredGivesTheDefaultAndKeepsTheEntry) {
    auto store = KeyValueStore::Open(file);
    store->SetString("key", "text");
    EXPECT_EQ(store->GetInt("key", 5), 5);
    EXPECT_EQ(store->GetFloat("key", 1.5f), 1.5f);
    store->SetInt("n", 3);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetString("key"), "text");
    // A replacing write may change the type.
    store->SetFloat("key", 2.5f);
    EXPECT_EQ(store->GetFloat("key"), 2.5f);
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->DeleteKey("never there"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(KeyValueStoreTest, TransactionStandsOrFallsAsAWhole) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("balance", 100);
    EXPECT_TRUE(store->Transaction([&] {
        store->SetInt("balance", 40);
        store->SetString("state", "Reviewing");
    }));
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("balance", 0);
        store->SetString("state", "Compelete");
        throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    auto reopened = KeyValueStore::Open(file);
    EXPECT_EQ(reopened->GetInt("balance"), 40);
    EXPECT_EQ(reopened->GetString("state"), "Reviewing");
}

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideAndANewStoreStarts) {
    auto damage = [&](char byte) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << std::string(8192, byte);
    };
    damage('\x5a');
    platform::LogCapture capture;
    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not a readable store"));
    EXPECT_TRUE(store->SetInt("fresh", 1));
    store.reset();
    EXPECT_EQ(platform::Files::ReadAll(dir / "store.sqlite.damaged").value_or(""), std::string(8192, '\x5a'));

    // A second damaged store never goes over the first one kept aside.
    damage('\x33');
    store = KeyValueStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(platform::Files::ReadAll(dir / "store.sqlite.damaged").value_or(""), std::string(8192, '\x5a'));
    EXPECT_EQ(platform::Files::ReadAll(dir / "store.sqlite.damaged.2").value_or(""), std::string(8192, '\x33'));
}

// A row whose value lost its type (text turned into a blob of the same bytes) reads as the
// default, logged once, and is not taken for an absent one: its bytes are still there.
TEST_F(KeyValueStoreTest, ARowOfTheWrongTypeIsDamagedNotAbsent) {
    auto store = KeyValueStore::Open(file);
    store->SetString("text", R"({"0": 12.5})");
    store->SetInt("number", 42);
    ASSERT_TRUE(testing_support::TurnRowIntoBlob(file, "text"));
    ASSERT_TRUE(testing_support::TurnRowIntoBlob(file, "number"));
    platform::LogCapture capture;
    EXPECT_EQ(store->GetString("text", "default"), "default");
    EXPECT_EQ(store->GetInt("number", -1), -1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"text\" is damaged"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "\"number\" is damaged"));
    capture.Clear();
    (void)store->GetString("text");
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(store->HasKey("text"));
    EXPECT_EQ(store->RawValue("text"), R"({"0": 12.5})");
    EXPECT_EQ(store->RawValue("number"), "42");
    store->SetFloat("float", 2.5f);
    EXPECT_EQ(store->RawValue("float"), "2.5");  // a sound row of another kind as its text
    EXPECT_EQ(store->RawValue("absent"), std::nullopt);
    // A write replaces the damaged row with a sound one.
    store->SetString("text", "new");
    EXPECT_EQ(store->GetString("text"), "new");
}

// Copies of a program started together on one fresh file: each waits for the others'
// creation and opening of the store, none takes it for a damaged one, nothing is lost.
TEST_F(KeyValueStoreTest, StoresOpenedTogetherAreWaitedForAndNeverSetAside) {
    constexpr int kRounds = 8, kCopies = 4;
    for (int round = 0; round < kRounds; ++round) {
        const std::filesystem::path fresh = dir / ("together" + std::to_string(round) + ".sqlite");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < kCopies; ++copy) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char byte;
                if (::read(go[0], &byte, 1) != 0) ::_exit(4);  // released together when the pipe closes
                auto store = KeyValueStore::Open(fresh);
                ::_exit(store && store->SetInt("copy" + std::to_string(copy), copy) ? 0 : 3);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        EXPECT_FALSE(platform::Files::Exists(fresh.string() + ".damaged")) << "round " << round;
        auto store = KeyValueStore::Open(fresh);
        ASSERT_TRUE(store);
        for (int copy = 0; copy < kCopies; ++copy) EXPECT_EQ(store->GetInt("copy" + std::to_string(copy), -1), copy);
    }
}

// A store another connection holds locked, for longer than one statement waits, is waited
// for at opening and not set aside.
TEST_F(KeyValueStoreTest, ALockedStoreIsWaitedForAtOpening) {
    KeyValueStore::Open(file)->SetInt("kept", 7);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM entries;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(KeyValueStore::kBusyWaitMs + 500));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    auto store = KeyValueStore::Open(file);
    holder.join();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("kept"), 7);
    EXPECT_FALSE(platform::Files::Exists(file.string() + ".damaged"));
}

TEST_F(KeyValueStoreTest, DefaultStoreLivesInTheDataDirectory) {
    platform::Files::SetDataDirectory(dir.path());
    KeyValueStore::CloseDefault();
    KeyValueStore::Default().SetInt("x", 9);
    KeyValueStore::CloseDefault();
    EXPECT_TRUE(platform::Files::Exists(dir / KeyValueStore::kDefaultFileName));
    EXPECT_EQ(KeyValueStore::Default().GetInt("x"), 9);
    KeyValueStore::CloseDefault();
    platform::Files::SetDataDirectory({});
}

// A child writes 10,000 times and is killed with SIGKILL part-way. The store must open,
// pass the integrity check, hold for every key a value that was really written (no
// older than the last write the child confirmed), and keep each transaction whole.
TEST_F(KeyValueStoreTest, KilledWriterLeavesASoundStore) {
    constexpr int kWrites = 10000, kKeys = 50, kConfirmAt = 2000;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = KeyValueStore::Open(file);
        if (!store) ::_exit(2);
        for (int i = 0; i < kWrites; ++i) {
            if (i % 10 == 0) {
                store->Transaction([&] {
                    store->SetInt("pair_a", i);
                    store->SetFloat("pair_b", static_cast<float>(i));
                });
            } else {
                store->SetString(std::string("k").append(std::to_string(i % kKeys)), std::string("v").append(std::to_string(i)));
            }
            if (i == kConfirmAt) {
                char done = 1;
                if (::write(pipeFds[1], &done, 1) != 1) ::_exit(3);
            }
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char confirmed = 0;
    ASSERT_EQ(::read(pipeFds[0], &confirmed, 1), 1);  // blocks until the child passed kConfirmAt
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->IntegrityCheck(), "ok");
    for (int k = 0; k < kKeys; ++k) {
        if (k % 10 == 0) continue;  // those writes are the transactions
        std::string key = std::string("k").append(std::to_string(k));
        std::string value = store->GetString(key, "");
        ASSERT_TRUE(value.size() > 1 && value[0] == 'v') << key << " = " << value;
        int i = std::stoi(value.substr(1));
        EXPECT_EQ(i % kKeys, k);
        EXPECT_LT(i, kWrites);
        int lastConfirmed = kConfirmAt - ((kConfirmAt - k) % kKeys + kKeys) % kKeys;
        EXPECT_GE(i, lastConfirmed) << key;
    }
    int a = store->GetInt("pair_a", -1);
    EXPECT_GE(a, kConfirmAt - 10);
    EXPECT_EQ(store->GetFloat("pair_b", -1), static_cast<float>(a));
}

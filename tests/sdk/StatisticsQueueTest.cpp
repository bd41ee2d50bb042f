// The statistics queue: line layout, batching on the 30-second cycle, the retry and age
// limits, the offline queue, and the offline file across restarts, damage and kills.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "sdk/crypto/EncryUtil.h"
#include "sdk/http/BackendValues.h"
#include "sdk/http/HttpStat.h"
#include "sdk/stats/BigDataEventInfo.h"
#include "sdk/stats/BigDataUserInfo.h"
#include "tests/sdk/StatsTestBed.h"

using namespace sdk;
using testing_support::StatsTestBed;

namespace {

class StatisticsQueue : public StatsTestBed {
protected:
    // Queues n events named prefix0, prefix1 and so on, so a test can recognise a line and check
    // its order. With false as the last argument they wait for the flush cycle instead of going
    // out at once.
    void Track(int n, const std::string& prefix = "e") {
        for (int i = 0; i < n; ++i) Queue().AddEvent(prefix + std::to_string(i), "", 0, 1, "", "", false);
    }
    // One flush cycle that fails; the queue flushes every 30 s.
    void FailOneFlush() {
        // Expects no unanswered upload beforehand, since exactly one must be there after the
        // cycle. A failed ASSERT leaves only this helper, not the test that called it.
        Run(30);
        ASSERT_EQ(uploads.size(), 1u);
        AnswerAll(false);
    }
};

}  // namespace

TEST_F(StatisticsQueue, LinesHaveTheirFieldCountsWithThePlaceholderInEveryEmptyText) {
    const std::string placeholder(BigDataFormat::kPlaceholder);
    BigDataEventInfo event;
    auto fields = Fields(event.ToLine());
    ASSERT_EQ(fields.size(), 29u);
    // These fields are integers and print a number even in an empty event; the remaining 21 are
    // texts and show the placeholder. A field added to the line shifts the positions after it.
    const std::set<std::size_t> eventInts = {6, 7, 17, 19, 25, 26, 27, 28};  // 0-based positions
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (eventInts.count(i)) EXPECT_NE(fields[i], placeholder) << i;
        else EXPECT_EQ(fields[i], placeholder) << i;
    }

    BigDataUserInfo device;
    fields = Fields(device.ToLine());
    ASSERT_EQ(fields.size(), 45u);
    const std::set<std::size_t> deviceInts = {6, 7, 23, 27, 41, 42, 43, 44};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (deviceInts.count(i)) EXPECT_NE(fields[i], placeholder) << i;
        else EXPECT_EQ(fields[i], placeholder) << i;
    }

    // A filled event: the configuration's key, the event's own values, a fresh request id.
    auto line = BigDataEventInfo::From(BigDataSaveData{"level_win", 7, "v", "m", 2, "{}"}).ToLine();
    fields = Fields(line);
    ASSERT_EQ(fields.size(), 29u);
    EXPECT_EQ(fields[6], "13");
    EXPECT_EQ(fields[12], "test-app-key-123");
    EXPECT_EQ(fields[14], "level_win");
    EXPECT_EQ(fields[16], "v");
    EXPECT_EQ(fields[17], "2");
    EXPECT_EQ(fields[18], "m");
    EXPECT_EQ(fields[19], "7");
    // 36 characters is the length of a UUID written with hyphens. The next check builds a second
    // event to show that the id is not reused.
    EXPECT_EQ(fields[20].size(), 36u);
    EXPECT_NE(fields[20], Fields(BigDataEventInfo::From(BigDataSaveData{}).ToLine())[20]);
    EXPECT_EQ(fields[0].size(), std::string("2026-01-01 08:00:00.000").size());
    // Only the date and hour are compared, which leaves minutes, seconds and milliseconds open.
    EXPECT_EQ(fields[0].substr(0, 13), "2026-01-01 08");  // the manual clock's midnight in UTC+8
    EXPECT_EQ(fields[1], "2026-01-01");
}

TEST_F(StatisticsQueue, EveryEventInfoCarriesTheStrategyMember) {
    struct Case {
        const char* info;
        nlohmann::json expected;
    };
    const Case cases[] = {
        {"", {{"strategy_id", "default"}}},
        {R"({"level":"3"})", {{"level", "3"}, {"strategy_id", "default"}}},
        {"[1,2]", {{"strategy_id", "default"}}},  // not an object: logged and dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(nlohmann::json::parse(Queue().InfoWithStrategy(std::string(c.info))), c.expected);
    }
    // The layout depends on the input: an empty text gives a compact object, while an existing
    // object is written again with an indent of two.
    EXPECT_EQ(Queue().InfoWithStrategy(std::string()), R"({"strategy_id":"default"})");
    EXPECT_EQ(Queue().InfoWithStrategy(std::string(R"({"a":"1"})")),
              "{\n  \"a\": \"1\",\n  \"strategy_id\": \"default\"\n}");

    Analytics::UpdateStrategyID("vid \"7\"");
    EXPECT_EQ(Analytics::GetStrategyID(), "vid \"7\"");
    // Parsing the result shows that the quotes inside the id were escaped when it was written into
    // the JSON.
    EXPECT_EQ(nlohmann::json::parse(Queue().InfoWithStrategy(std::string()))["strategy_id"], "vid \"7\"");
}

// The parameter map's info is written by hand; it must be what the JSON writer makes.
TEST_F(StatisticsQueue, ParameterInfoIsTheIndentedJsonOfTheMapWithTheStrategyMember) {
    Analytics::UpdateStrategyID("s-1");
    // The maps aim at the places where handwritten JSON can go wrong: an empty map, a strategy_id
    // from the caller that must be replaced, characters that need escapes, and sorting. The JSON
    // library keeps keys sorted, so the inserted member has to stand after "strategy" and before
    // "strategy_idx".
    const EventParams maps[] = {
        {},
        {{"a", "1"}, {"z", "2"}},
        {{"strategy_id", "from the caller"}, {"b", ""}},
        {{"quote\"back\\slash", "tab\tnew\nline\x01\x1f"}, {"ünï", "中文 ✓ 😀"}},
        {{"zz", "last"}, {"strategy", "before"}, {"strategy_idx", "after"}},
    };
    for (const auto& map : maps) {
        nlohmann::json expected(map);
        expected["strategy_id"] = "s-1";
        EXPECT_EQ(Queue().InfoWithStrategy(std::optional<EventParams>(map)), expected.dump(2));
    }
    // Bytes that are no UTF-8 become U+FFFD; the event is still recorded and its batch
    // still serialises.
    auto info = Queue().InfoWithStrategy(std::optional<EventParams>(EventParams{{"k", "bad \xC3\x28 \xFF end"}}));
    // C3 announces a two-byte character, but 28 cannot continue it, so C3 alone is replaced and 28
    // stays as "(". FF cannot occur in UTF-8. EF BF BD is the encoding of U+FFFD.
    EXPECT_EQ(nlohmann::json::parse(info)["k"], "bad \xEF\xBF\xBD( \xEF\xBF\xBD end");
    Analytics::Track("odd_bytes", EventParams{{"k", "\xFE"}});
    Analytics::TrackImmediately("odd_bytes", std::string(R"({"k":"ok"})"));
    ASSERT_EQ(Queue().pendingLogs.size(), 1u);
    nlohmann::ordered_json body;
    to_json(body, uploads.at(0).body);
    // dump throws on bytes that are no UTF-8, so the replacement has to happen before a line
    // reaches a body or the pending list.
    EXPECT_NO_THROW(body.dump());
    EXPECT_EQ(nlohmann::json::parse(Queue().PendingJson()), nlohmann::json(Queue().pendingLogs));
}

TEST_F(StatisticsQueue, PendingLinesGoOutInBatchesOfAtMost100EveryThirtySeconds) {
    Track(250);
    ASSERT_EQ(Queue().pendingLogs.size(), 250u);
    EXPECT_TRUE(uploads.empty());  // the flush at creation found nothing
    const std::size_t expected[] = {100, 100, 50};
    // Runs on across the batches, which shows that no line is lost, repeated or moved between
    // them.
    int next = 0;
    for (std::size_t count : expected) {
        // Stops half a second short of the cycle to show that nothing goes early; the next half
        // second completes the 30.
        Run(29.5);
        EXPECT_TRUE(uploads.empty());
        Run(0.5);
        ASSERT_EQ(uploads.size(), 1u);
        auto lines = uploads[0].Lines();
        ASSERT_EQ(lines.size(), count);
        EXPECT_EQ(uploads[0].body.tableName, BigDataFormat::kEventTable);
        EXPECT_EQ(uploads[0].body.versioncode, 13);
        for (auto& line : lines) {
            EXPECT_EQ(Fields(line).size(), 29u);
            EXPECT_EQ(EventName(line), std::string("e").append(std::to_string(next++)));
        }
        // The lines stay in the list until the answer. Success removes these, so the next cycle
        // begins with the following ones.
        AnswerAll(true);
    }
    EXPECT_TRUE(Queue().pendingLogs.empty());
    Run(30);
    EXPECT_TRUE(uploads.empty());  // nothing left, nothing sent
}

TEST_F(StatisticsQueue, ALineLivesThroughFiveFailedFlushesAndGoesAtTheSixth) {
    Track(1, "batched");
    Queue().AddEventImmediately("sent", "", 0, 1, "", std::string());
    ASSERT_EQ(uploads.size(), 1u);
    AnswerAll(false);  // the immediate line moves to the list with one try counted
    ASSERT_EQ(Queue().pendingLogs.size(), 2u);
    EXPECT_EQ(Queue().pendingLogs[1].times, 1);

    // After four failures the batched line has 4 tries. The other one started with 1 and has 5,
    // which is still allowed.
    for (int failure = 1; failure <= 4; ++failure) FailOneFlush();
    ASSERT_EQ(Queue().pendingLogs.size(), 2u);
    EXPECT_EQ(Queue().pendingLogs[0].times, 4);
    EXPECT_EQ(Queue().pendingLogs[1].times, 5);

    // A line that already has 5 tries is dropped at the next failure instead of being counted to
    // 6.
    FailOneFlush();  // the fifth: the once-immediate line is out
    ASSERT_EQ(Queue().pendingLogs.size(), 1u);
    EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), "batched0");
    EXPECT_EQ(Queue().pendingLogs[0].times, 5);

    FailOneFlush();  // the sixth
    EXPECT_TRUE(Queue().pendingLogs.empty());
}

TEST_F(StatisticsQueue, AFailedFlushDropsLinesOlderThanADay) {
    Track(1, "old");
    // Only the wall clock is moved, by one hour here and by 23 hours and a second below. That
    // makes the first line at least 24 h 1 s old at the flush and the second about an hour
    // younger.
    clock.SetWallMillis(clock.Wall() + 3600 * 1000);
    Track(1, "hour");
    // A day and a bit after the first line, just under a day after the second.
    clock.SetWallMillis(clock.Wall() + 23 * 3600 * 1000 + 1000);
    Track(1, "new");
    FailOneFlush();
    ASSERT_EQ(Queue().pendingLogs.size(), 2u);
    EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), "hour0");
    EXPECT_EQ(EventName(Queue().pendingLogs[1].logs), "new0");
    EXPECT_EQ(Queue().pendingLogs[0].times, 1);
}

TEST_F(StatisticsQueue, AnOverlappingImmediateFailureIsKeptWhenABatchSucceeds) {
    Track(3);
    Run(30);
    ASSERT_EQ(uploads.size(), 1u);
    // Takes the batch out of uploads so that its answer can be held back. AnswerAll below then
    // reaches only the immediate line.
    auto batch = std::move(uploads[0]);
    uploads.clear();
    Queue().AddEventImmediately("late", "", 0, 1, "", std::string());
    AnswerAll(false);  // appended behind the three in flight
    // Success must remove the three lines that were sent, at the front of the list. Clearing the
    // whole list would lose the line that joined it meanwhile.
    batch.done(true);
    ASSERT_EQ(Queue().pendingLogs.size(), 1u);
    EXPECT_EQ(EventName(Queue().pendingLogs[0].logs), "late");
}

TEST_F(StatisticsQueue, OfflineTheQueueKeepsTheNewest10001AndSendsThemInOrderOnceOnline) {
    reachable = false;
    Track(10002);
    ASSERT_EQ(Queue().offlineQueue.size(), 10001u);
    // 10002 events against a limit of 10001 push out exactly one, the oldest, e0.
    EXPECT_EQ(Queue().offlineQueue.front().name, "e1");
    EXPECT_EQ(Queue().offlineQueue.back().name, "e10001");
    EXPECT_TRUE(Queue().pendingLogs.empty());

    reachable = true;
    // The next event with a connection empties the offline queue: the 10001 waiting ones go into
    // the pending list first and the new one follows, 10002 in all.
    Queue().AddEvent("online", "", 0, 1, "", "", false);
    EXPECT_TRUE(Queue().offlineQueue.empty());
    ASSERT_EQ(Queue().pendingLogs.size(), 10002u);
    EXPECT_EQ(EventName(Queue().pendingLogs.front().logs), "e1");
    EXPECT_EQ(EventName(Queue().pendingLogs.back().logs), "online");
}

TEST_F(StatisticsQueue, WithoutDeviceIdsEventsWaitAndAnImmediateOneTakesThemAlongAtOnce) {
    auto device = std::make_unique<testing_support::IdlessDevice>();
    // The device manager takes over the device; this pointer is kept to switch the ids on later.
    auto* ids = device.get();
    QueltDeviceMgr::SetImplementation(std::move(device));
    Track(3);
    Queue().SendUserInfo("");  // no ids: no device line either
    EXPECT_EQ(Queue().offlineQueue.size(), 3u);
    EXPECT_TRUE(uploads.empty());

    ids->hasIds = true;
    Queue().AddEventImmediately("now", "", 0, 1, "", std::string());
    // The waiting ones share this call's immediate flag.
    ASSERT_EQ(uploads.size(), 4u);
    EXPECT_EQ(EventName(uploads[0].Lines().at(0)), "e0");
    EXPECT_EQ(EventName(uploads[3].Lines().at(0)), "now");
    EXPECT_TRUE(Queue().pendingLogs.empty());
}

TEST_F(StatisticsQueue, TheDeviceLineIsRetriedEveryThirtySecondsUntilItGoesThrough) {
    Queue().SendUserInfo("user-1");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].body.tableName, BigDataFormat::kUserTable);
    // Device lines have their own table, version code and length: 15 and 45 fields, against 13 and
    // 29 for events.
    EXPECT_EQ(uploads[0].body.versioncode, 15);
    EXPECT_EQ(Fields(uploads[0].body.logContent).size(), 45u);
    // Each failure starts a new wait of 30 s, and the line goes out again alone. Unlike event
    // lines it is not given up here after a failure.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AnswerAll(false);
        Run(29.5);
        EXPECT_TRUE(uploads.empty());
        Run(0.5);
        ASSERT_EQ(uploads.size(), 1u);
    }
    AnswerAll(true);
    Run(60);
    EXPECT_TRUE(uploads.empty());
}

TEST_F(StatisticsQueue, TheDeviceLineLoggedIsTheOneSent) {
    Queue().SendUserInfo("");
    ASSERT_EQ(uploads.size(), 1u);
    // What the statistics service puts on the wire.
    BigData wire = uploads[0].body;
    // Stamping a copy reproduces what the service adds before sending. The logged JSON has to
    // contain those values, so logging the unstamped body would fail the comparison below.
    HttpStat::Stamp(wire);
    EXPECT_EQ(wire.new_, backend::kNewMarker);
    EXPECT_FALSE(wire.method.empty());
    // The ordered variant keeps members in the order they were written, which matters because the
    // log is compared as text.
    nlohmann::ordered_json json;
    to_json(json, wire);
    AnswerAll(true);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "device line sent: " + json.dump()));
}

TEST_F(StatisticsQueue, PendingLinesComeBackAfterARestartWithTheirTriesAndDates) {
    Track(2);
    FailOneFlush();
    // Moves the clock so that the third line gets a creation date different from the first two.
    clock.Advance(5);
    Track(1, "later");
    Run(10);  // the 10-second save
    // A copy, because the list belongs to the manager that Dispose is about to remove.
    auto before = Queue().pendingLogs;
    ASSERT_EQ(before.size(), 3u);
    EXPECT_NE(before[0].createDate, before[2].createDate);

    // Queue() builds a new manager after this, which reads the offline file as a restart would.
    BigDataManager::Dispose();
    auto after = Queue().pendingLogs;
    EXPECT_EQ(after, before);
    EXPECT_EQ(after[0].times, 1);
    EXPECT_EQ(after[2].times, 0);
    auto parsed = BigDataFormat::ParsePendingDate(after[0].createDate);
    ASSERT_TRUE(parsed);
    // The date is the moment of tracking, the clock's start in UTC, and not that of the flush 30 s
    // later.
    EXPECT_EQ(parsed->ticks, DateTime::FromUnixMillis(1767225600000, DateTimeKind::Utc).ticks);
}

TEST_F(StatisticsQueue, TheOfflineFileIsTheEncryptedJsonListOnOneLine) {
    Track(2);
    Queue().SavePending();
    auto text = platform::Files::ReadAll(BigDataManager::PendingFilePath());
    ASSERT_TRUE(text);
    ASSERT_FALSE(text->empty());
    EXPECT_EQ(text->back(), '\n');
    // The first line break is also the last character, so the encrypted text itself contains none.
    // It is cut off before decryption.
    EXPECT_EQ(text->find('\n'), text->size() - 1);
    auto plain = EncryUtil::DecrypData(text->substr(0, text->size() - 1), "", EncryUtil::EntryType::AES);
    auto list = nlohmann::json::parse(plain);
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["times"], 0);
    EXPECT_TRUE(list[0]["logs"].is_string());
    EXPECT_TRUE(list[0]["createDate"].is_string());
    EXPECT_EQ(BigDataManager::PendingFilePath().parent_path(), dir.path() / "quelt" / "stat");
}

TEST_F(StatisticsQueue, ADamagedOfflineFileLeavesAnEmptyListAndIsKeptAside) {
    const auto file = BigDataManager::PendingFilePath();
    struct Case {
        const char* name;
        std::string content;
    };
    // The first content fails at decoding. The second decrypts and parses but is an object where a
    // list is expected. Both have to end the same way.
    const Case cases[] = {
        {"not Base64", "this is not a saved list\n"},
        {"not a list", EncryUtil::EncryData(R"({"logs":"x"})", "", EncryUtil::EntryType::AES) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::Files::WriteAtomic(file, c.content));
        BigDataManager::Dispose();
        EXPECT_TRUE(Queue().pendingLogs.empty());
        EXPECT_FALSE(platform::Files::Exists(file));
        // The file is moved aside unchanged, so the next save does not overwrite it. The second
        // case also shows that an earlier .damaged file is replaced.
        EXPECT_EQ(platform::Files::ReadAll(file.string() + ".damaged").value_or(""), c.content);
        Track(1);  // the manager works on
        EXPECT_EQ(Queue().pendingLogs.size(), 1u);
    }
    // An element that does not read is skipped; the others stay.
    auto list = nlohmann::json::array({{{"logs", "a"}, {"createDate", "x"}, {"times", 2}}, {{"logs", 5}}});
    ASSERT_TRUE(platform::Files::WriteAtomic(
        file, EncryUtil::EncryData(list.dump(), "", EncryUtil::EntryType::AES) + "\n"));
    BigDataManager::Dispose();
    ASSERT_EQ(Queue().pendingLogs.size(), 1u);
    EXPECT_EQ(Queue().pendingLogs[0].logs, "a");
    EXPECT_EQ(Queue().pendingLogs[0].times, 2);
}

// A child saves, over and over, lists of different lengths whose lines all carry the
// number of their save, and is killed with SIGKILL in the middle. The file left behind
// must always be one whole save.
TEST_F(StatisticsQueue, AKillDuringASaveNeverLeavesAHalfWrittenFile) {
    // The rounds let the child complete between 2 and 9 saves before the kill, so it is struck at
    // different points.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            auto& queue = Queue();
            for (int save = 1;; ++save) {
                // The save number fixes length, text and tries together. Save 3, for example,
                // writes 650 lines "save-3" with 3 tries, so a mix of two saves or a cut list
                // shows up in the checks.
                queue.pendingLogs.assign(200 + (save % 7) * 150,
                                         BigDataFinalData{"save-" + std::to_string(save), "d", save % 5});
                queue.SavePending();
                // Reports once, after a save has returned, so the parent knows that this many
                // complete saves exist. The loop then goes on until the kill.
                if (save == 2 + round) {
                    char done = 1;
                    if (::write(pipeFds[1], &done, 1) != 1) ::_exit(3);
                }
            }
        }
        ::close(pipeFds[1]);
        char confirmed = 0;
        // Waits for the child's report. The parent has closed its own write end, so a child that
        // ends early gives 0 bytes here and the assertion fails instead of blocking.
        ASSERT_EQ(::read(pipeFds[0], &confirmed, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);

        BigDataManager::Dispose();
        auto& loaded = Queue().pendingLogs;
        ASSERT_FALSE(loaded.empty());
        EXPECT_FALSE(platform::Files::Exists(BigDataManager::PendingFilePath().string() + ".damaged"));
        // Skips the five characters of "save-" to get the number from which the expected length
        // and tries are worked out.
        const int save = std::stoi(loaded[0].logs.substr(5));
        // The child kept saving after its report, so the file may hold a later save than the
        // reported one, but not an earlier one.
        EXPECT_GE(save, 2 + round);
        EXPECT_EQ(loaded.size(), static_cast<std::size_t>(200 + (save % 7) * 150));
        for (auto& entry : loaded) {
            ASSERT_EQ(entry.logs, loaded[0].logs);
            ASSERT_EQ(entry.times, save % 5);
        }
        // fork copies the parent's memory, so the manager goes before the next round and the next
        // child starts with its own.
        BigDataManager::Dispose();
    }
}

// A child tracks events, fails one flush, lets the 10-second save run, reports the list
// it holds and is killed; the next start brings the same lines back.
TEST_F(StatisticsQueue, KilledAndStartedAgainTheQueueBringsBackItsPendingLines) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // 120 lines are more than one batch holds: the failed flush counts a try for the first 100
        // and leaves the other 20 at 0.
        Track(120);
        Run(30);
        AnswerAll(false);
        clock.Advance(3);
        Track(5, "late");
        Run(10);
        // dump without an indent escapes line breaks inside texts, so the final newline is the
        // only one and marks the end of the report.
        std::string report = nlohmann::json(Queue().pendingLogs).dump() + "\n";
        if (::write(pipeFds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size())) ::_exit(3);
        // Holds the child here so that it ends by the kill, without clean-up code that could save
        // the list once more.
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    // A pipe can deliver the report in pieces, so reading goes on until the newline. If the child
    // has ended, read returns 0 and the assertion stops the test.
    while (report.empty() || report.back() != '\n') {
        ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    auto expected = nlohmann::json::parse(report).get<std::vector<BigDataFinalData>>();
    ASSERT_EQ(expected.size(), 125u);
    EXPECT_EQ(expected[0].times, 1);
    EXPECT_EQ(expected[99].times, 1);
    EXPECT_EQ(expected[100].times, 0);
    EXPECT_EQ(Queue().pendingLogs, expected);
}

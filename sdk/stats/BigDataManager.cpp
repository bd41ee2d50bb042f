/*
 * Carries tracked events to the statistics service and keeps them while that is not possible.
 * Events without network or device id wait raw in offlineQueue, in memory only; the next event
 * that can go out empties that queue ahead of itself. BuildAndSend makes a line of each and sends
 * it at once or adds it to pendingLogs, whose front FlushLoop uploads in batches. pendingLogs is
 * also written to an encrypted file that the constructor loads before the loops start. Timers and
 * answers test alive_ first, so none acts on a destroyed manager.
 */
#include "sdk/stats/BigDataManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <system_error>

#include "platform/core/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/Reachability.h"
#include "sdk/crypto/EncryUtil.h"
#include "sdk/device/QueltDeviceMgr.h"
#include "sdk/http/HttpStat.h"
#include "sdk/log/QueltLog.h"
#include "sdk/stats/BigDataEventInfo.h"
#include "sdk/stats/BigDataFormat.h"
#include "sdk/stats/BigDataUserInfo.h"

namespace sdk {
namespace {

// Shared by all managers and filled with the default on first use, so SetTransport also changes
// where an existing manager sends.
BigDataManager::Transport& InstalledTransport() {
    static BigDataManager::Transport transport = BigDataManager::DefaultTransport();
    return transport;
}

// One of the two ids is enough. Until then AddPrepared holds events back and SendUserInfo does
// nothing.
bool HasDeviceId() {
    return !QueltDeviceMgr::gaid().value_or("").empty() || !QueltDeviceMgr::privateId().empty();
}

// An upload as the wire carries it, so what is logged of it is what was sent.
BigData Body(const char* table, int version, std::string content) {
    BigData body;
    body.tableName = table;
    body.versioncode = version;
    body.logContent = std::move(content);
    HttpStat::Stamp(body);
    return body;
}

// The length of the well-formed UTF-8 sequence at text[at], 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    // Some leads narrow this range: E0 and F0 raise the lower end to shut out overlong forms, and
    // F4 lowers the upper end to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    // C0 and C1 could only begin overlong forms, and 80 to BF only continue a sequence, so these
    // leads fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the later bytes are read; a sequence cut off by the end of the text counts
    // as malformed.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// A JSON string as the JSON writer puts it; a byte that is no UTF-8 becomes U+FFFD
// instead of failing the whole event.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Plain runs in one append.
        std::size_t run = i;
        while (run < text.size()) {
            const auto r = static_cast<unsigned char>(text[run]);
            if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') break;
            ++run;
        }
        if (run > i) {
            out.append(text, i, run - i);
            i = run;
            // The run may have reached the end, and text[i] below would then read past it.
            if (i == text.size()) break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (std::size_t n = Utf8Length(text, i)) {
                out.append(text, i, n);
                i += n;
            } else {
                // One replacement for each bad byte, then on with the next: the bytes E2 82 41
                // give two U+FFFD and an "A".
                out += "\xEF\xBF\xBD";
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace

void BigDataManager::SetTransport(Transport transport) { InstalledTransport() = std::move(transport); }

BigDataManager::Transport BigDataManager::DefaultTransport() {
    Transport t;
    t.send = [](const BigData& body, std::function<void(bool)> done) {
        HttpStat* stat = HttpStat::Instance();
        // Without an HttpStat the send reports failure, so the line goes the same way as after a
        // failed upload.
        if (!stat) {
            done(false);
            return;
        }
        stat->SendEvent(body, std::move(done));
    };
    t.isReachable = [] { return platform::Reachability::IsReachable(); };
    return t;
}

BigDataManager::BigDataManager() {
    strategyId = BigDataFormat::kInitialStrategyId;
    flushInterval = 30;
    // Loading comes first because FlushLoop starts an upload at once, and lines left by an earlier
    // run should be part of it. FlushLoop also reads flushInterval, which is therefore set above.
    LoadPending();
    ScheduleSave();
    FlushLoop();
}

BigDataManager::~BigDataManager() = default;

// The manager is handed to act as an argument after the alive_ test, so callers need not capture
// `this` in what they schedule.
void BigDataManager::After(double seconds, std::function<void(BigDataManager&)> act) {
    Wait(static_cast<float>(seconds), [this, alive = std::weak_ptr<int>(alive_), act = std::move(act)] {
        if (!alive.expired()) act(*this);
    });
}

// done can run before Send returns, as it does here without a transport, so a caller must have its
// state in order before the call.
void BigDataManager::Send(BigData body, std::function<void(bool)> done) {
    auto& transport = InstalledTransport();
    if (!transport.send) {
        done(false);
        return;
    }
    transport.send(body, [alive = std::weak_ptr<int>(alive_), done = std::move(done)](bool success) {
        // An answer that outlives the manager has nowhere to go.
        if (!alive.expired()) done(success);
    });
}

// --- events

std::string BigDataManager::InfoWithStrategy(const std::string& info) const {
    // A strategy member in the caller's object is overwritten. Text that is no JSON object is
    // logged and dropped, and the event goes on with the strategy member alone.
    if (!info.empty()) {
        auto object = platform::ParseJson(info);
        if (object.is_object()) {
            object[BigDataFormat::kStrategyMember] = strategyId;
            return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        QueltLog::LogError("statistics event parameters are not a JSON object; ignored: " + info);
    }
    // A one-member object; the id is escaped, it comes from the strategy answer.
    std::string out = std::string("{\"") + BigDataFormat::kStrategyMember + "\":";
    AppendJsonString(out, strategyId);
    out += '}';
    return out;
}

std::string BigDataManager::InfoWithStrategy(const std::optional<EventParams>& parameters) const {
    if (!parameters) return InfoWithStrategy(std::string());
    // The indented text of the map with the strategy member in its sorted place, written
    // directly: this runs for nearly every tracked event.
    const std::string_view member = BigDataFormat::kStrategyMember;
    std::string out = "{";
    bool placed = false;
    auto add = [&out](std::string_view key, std::string_view value) {
        // Before the first member out holds just "{", so a size of 1 means that no comma is due.
        out += out.size() == 1 ? "\n  " : ",\n  ";
        AppendJsonString(out, key);
        out += ": ";
        AppendJsonString(out, value);
    };
    for (auto& [key, value] : *parameters) {
        // The map is sorted, so the first key not below the member marks its place: with keys "a"
        // and "z" the strategy goes between them. Writing it before the equal key is skipped keeps
        // the member from appearing twice.
        if (!placed && key >= member) {
            add(member, strategyId);
            placed = true;
            if (key == member) continue;  // the strategy's value stands
        }
        add(key, value);
    }
    // Still open when the map is empty or all its keys sort before the member.
    if (!placed) add(member, strategyId);
    out += "\n}";
    return out;
}

// The strategy id is written into the event here, when it is tracked. An event that waits in
// offlineQueue keeps that id even if strategyId changes meanwhile.
void BigDataManager::AddEvent(const std::string& name, const std::string& value, int id, int status,
                              const std::string& msg, const std::string& info, bool immediate) {
    AddPrepared(BigDataSaveData{name, id, value, msg, status, InfoWithStrategy(info)}, immediate);
}

void BigDataManager::AddEvent(const std::string& name, const std::string& value, int id, int status,
                              const std::string& msg, const std::optional<EventParams>& parameters) {
    AddPrepared(BigDataSaveData{name, id, value, msg, status, InfoWithStrategy(parameters)}, false);
}

void BigDataManager::AddEventImmediately(const std::string& name, const std::string& value, int id, int status,
                                         const std::string& msg, const std::optional<EventParams>& parameters) {
    AddPrepared(BigDataSaveData{name, id, value, msg, status, InfoWithStrategy(parameters)}, true);
}

void BigDataManager::AddEventImmediately(const std::string& name, const std::string& value, int id, int status,
                                         const std::string& msg, const std::string& info) {
    AddEvent(name, value, id, status, msg, info, true);
}

void BigDataManager::AddPrepared(BigDataSaveData event, bool immediate) {
    auto& transport = InstalledTransport();
    // A transport without a reachability test counts as reachable.
    bool reachable = !transport.isReachable || transport.isReachable();
    if (!reachable) {
        // Tested before the push, so the queue levels off at 10,001 events: from then on the
        // oldest leaves for each new one.
        if (offlineQueue.size() > BigDataFormat::kOfflineQueueLimit) offlineQueue.pop_front();
        offlineQueue.push_back(std::move(event));
        return;
    }
    if (!HasDeviceId()) {
        offlineQueue.push_back(std::move(event));
        return;
    }
    // Waiting events go first, which keeps the order of tracking. They also go out the way the new
    // one does: an immediate event sends each of them in an upload of its own.
    while (!offlineQueue.empty()) {
        BigDataSaveData waiting = std::move(offlineQueue.front());
        offlineQueue.pop_front();
        BuildAndSend(waiting, immediate);
    }
    BuildAndSend(event, immediate);
}

void BigDataManager::BuildAndSend(const BigDataSaveData& event, bool immediate) {
    BigDataEventInfo record = BigDataEventInfo::From(event);
    std::string line = record.ToLine();
    if (immediate || event.name == BigDataFormat::kAlwaysImmediateEvent) {
        // The callback holds its own copies of record and line, as the answer may come long after
        // this call has returned.
        Send(Body(BigDataFormat::kEventTable, BigDataFormat::kEventVersion, line),
             [this, record, line](bool success) {
                 if (success) {
                     QueltLog::LogSerialize("statistics event sent: ", record);
                     return;
                 }
                 // Starts at 1 because the immediate upload was the first failed try; a line that
                 // goes straight to the list starts at 0. It is saved at once instead of waiting
                 // for the timer.
                 pendingLogs.push_back(BigDataFinalData{line, BigDataFormat::PendingDateNow(), 1});
                 SavePending();
             });
        return;
    }
    pendingLogs.push_back(BigDataFinalData{std::move(line), BigDataFormat::PendingDateNow(), 0});
    QueltLog::LogSerialize("statistics event queued: ", record);
}

// --- device line

void BigDataManager::SendUserInfo(const std::string& userId) {
    // Sets no retry either, so another call is needed once the device has an id.
    if (!HasDeviceId()) return;
    BigData body = Body(BigDataFormat::kUserTable, BigDataFormat::kUserVersion, BigDataUserInfo::FromDevice().ToLine());
    Send(body, [this, body, userId](bool success) {
        if (success) {
            // Asked here so that the JSON is built only when the line will be written.
            if (QueltLog::IsOn()) {
                nlohmann::ordered_json json;
                to_json(json, body);
                QueltLog::Log("device line sent: " + json.dump());
            }
            return;
        }
        QueltLog::LogWarning("device line not sent; retrying later");
        // Runs the whole method again, so the next try carries a freshly built device line. Each
        // failure schedules another try 30 seconds on, without a limit.
        After(BigDataFormat::kUserInfoRetrySeconds, [userId](BigDataManager& m) { m.SendUserInfo(userId); });
    });
}

// --- batches

std::string BigDataManager::BatchOf(std::size_t count) const {
    std::string batch;
    // A count beyond the list is cut to its size. Each line gets a separator after it and the last
    // one is taken off again, so two lines have one separator between them and an empty list gives
    // an empty text.
    count = std::min(count, pendingLogs.size());
    for (std::size_t i = 0; i < count; ++i) {
        batch += pendingLogs[i].logs;
        batch += BigDataFormat::kLineSeparator;
    }
    auto at = batch.rfind(BigDataFormat::kLineSeparator);
    if (at != std::string::npos) batch.erase(at);
    return batch;
}

void BigDataManager::Flush() {
    if (!platform::Application::isPlaying() || pendingLogs.empty()) return;
    // Takes at most 100 lines from the front; with 250 pending, 150 wait for later rounds.
    std::size_t count = std::min<std::size_t>(pendingLogs.size(), BigDataFormat::kMaxBatchLines);
    // The lines stay in the list until the answer comes, so a run that ends in between still has
    // the saved ones in the file and sends them again.
    Send(Body(BigDataFormat::kEventTable, BigDataFormat::kEventVersion, BatchOf(count)), [this, count](bool success) {
        // The list may have changed while the batch was out; never reach past its end.
        std::size_t n = std::min(count, pendingLogs.size());
        if (success) {
            // Relies on the sent lines still being the first n, which is why new lines may join
            // only at the back.
            pendingLogs.erase(pendingLogs.begin(), pendingLogs.begin() + static_cast<std::ptrdiff_t>(n));
            SavePending();
            return;
        }
        QueltLog::LogWarning("statistics batch not sent, " + std::to_string(n) + " lines retried later");
        try {
            DateTime now = DateTime::UtcNow();
            // Goes backwards so that an erase does not shift entries still to be visited. The test
            // comes before the decrement, so the unsigned index ends cleanly: n = 3 visits 2, 1
            // and 0.
            for (std::size_t i = n; i-- > 0;) {
                auto& entry = pendingLogs[i];
                auto created = BigDataFormat::ParsePendingDate(entry.createDate);
                // Both sides are universal time. A date that does not parse never makes a line too
                // old; such a line is given up by its count alone.
                bool tooOld = created && now.ticks - created->ticks > DateTime::kTicksPerDay;
                // The count is tested before it is raised: a line that starts at 0 reaches 5 after
                // five failed batches and is dropped at the sixth, or earlier once it is more than
                // a day old.
                if (tooOld || entry.times > 4) {
                    pendingLogs.erase(pendingLogs.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++entry.times;
                }
            }
            SavePending();
        } catch (const std::exception& e) {
            QueltLog::LogError(std::string("statistics retry failed: ") + e.what());
        }
    });
}

void BigDataManager::FlushLoop() {
    Flush();
    // The next round is timed from the start of this upload, not from its answer. flushInterval is
    // read anew each time, so a changed value counts from the next scheduling.
    After(static_cast<double>(flushInterval), [](BigDataManager& m) { m.FlushLoop(); });
}

// --- offline file

std::filesystem::path BigDataManager::GetDataDirectory() {
    return platform::Files::DataDirectory() / BigDataFormat::kOfflineSubPath;
}

std::filesystem::path BigDataManager::PendingFilePath() { return GetDataDirectory() / BigDataFormat::kOfflineFileName; }

void BigDataManager::ScheduleSave() {
    // Lines added to pendingLogs for a batch are not saved one by one; this timer brings them to
    // the file, so a crash can cost those of about the last ten seconds.
    After(BigDataFormat::kSaveIntervalSeconds, [](BigDataManager& m) {
        m.SavePending();
        m.ScheduleSave();
    });
}

std::string BigDataManager::PendingJson() const {
    // Written directly: the general writer escapes each field separator through printf,
    // which would be most of a full file's save.
    std::string out;
    // Only an estimate for the reserve: 64 bytes an entry for names and punctuation, and an eighth
    // on top for escapes. A text that outgrows it still comes out whole.
    std::size_t size = 2;
    for (auto& entry : pendingLogs) size += entry.logs.size() + entry.createDate.size() + 64;
    out.reserve(size + size / 8);
    out += '[';
    char times[16];
    for (auto& entry : pendingLogs) {
        if (out.size() > 1) out += ',';
        // The member names must be the ones from_json reads for BigDataFinalData, or LoadPending
        // would skip every record.
        out += "{\"createDate\":";
        AppendJsonString(out, entry.createDate);
        out += ",\"logs\":";
        AppendJsonString(out, entry.logs);
        out += ",\"times\":";
        // to_chars writes no terminating zero, so the end it returns has to bound the append.
        out.append(times, std::to_chars(times, times + sizeof times, entry.times).ptr);
        out += '}';
    }
    out += ']';
    return out;
}

void BigDataManager::SavePending() {
    try {
        std::string content = EncryUtil::EncryData(PendingJson(), "", EncryUtil::EntryType::AES);
        // LoadPending strips this line end before it decrypts.
        content += '\n';
        // A new file beside the old one, renamed over it: a crash mid-save leaves the
        // old lines or the new ones, never none.
        if (!platform::Files::WriteAtomic(PendingFilePath(), content))
            QueltLog::LogError("statistics offline file not saved");
    } catch (const std::exception& e) {
        // A failed save goes no further than the log: the lines are still in memory, and the timer
        // tries again.
        QueltLog::LogError(std::string("statistics offline file not saved: ") + e.what());
    }
}

void BigDataManager::LoadPending() {
    pendingLogs.clear();
    auto path = PendingFilePath();
    // No file is an ordinary start with an empty list, not damage.
    if (!platform::Files::Exists(path)) return;
    auto content = platform::Files::ReadAll(path);
    // Here the file exists, so having no content means it could not be read.
    bool damaged = !content;
    if (content) {
        while (!content->empty() && (content->back() == '\n' || content->back() == '\r')) content->pop_back();
        // Must mirror the EncryData call in SavePending. A result that is no JSON array marks the
        // whole file as damaged.
        auto list = platform::ParseJson(EncryUtil::DecrypData(*content, "", EncryUtil::EntryType::AES));
        if (list.is_array()) {
            for (auto& element : list) {
                try {
                    // from_json throws for a record it refuses; catching inside the loop gives up
                    // that one record and keeps the others.
                    pendingLogs.push_back(element.get<BigDataFinalData>());
                } catch (const std::exception& e) {
                    QueltLog::LogError(std::string("statistics offline record does not read; skipped: ") + e.what());
                }
            }
        } else {
            damaged = true;
        }
    }
    if (damaged) {
        // Kept aside rather than overwritten by the next save.
        QueltLog::LogError("statistics offline file does not read; kept aside as " + path.string() + ".damaged");
        std::error_code ec;
        // Reports through ec instead of throwing, since an exception here would leave the
        // constructor.
        std::filesystem::rename(path, path.string() + ".damaged", ec);
    }
}

}  // namespace sdk

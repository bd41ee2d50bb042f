#pragma once
// The statistics queue. Every analytics event becomes one positional line; lines are sent
// at once or collected and flushed in batches of up to 100 every 30 s, saved encrypted to
// the offline file every 10 s and reloaded at the next start, and retried within an age
// and a try limit. Offline, or before the device has an id, raw events wait in memory.
// Main thread only.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Singletion.h"
#include "sdk/http/BigData.h"
#include "sdk/stats/BigDataFinalData.h"
#include "sdk/stats/BigDataSaveData.h"

namespace sdk {

class BigDataManager : public Singletion<BigDataManager> {
public:
    // How lines reach the statistics service, and whether there is a network at all.
    // The default goes through the statistics back-end; tests put in their own.
    struct Transport {
        std::function<void(const BigData& body, std::function<void(bool success)> done)> send;
        std::function<bool()> isReachable;
    };
    static void SetTransport(Transport transport);
    static Transport DefaultTransport();

    BigDataManager();
    ~BigDataManager();
    BigDataManager(const BigDataManager&) = delete;
    BigDataManager& operator=(const BigDataManager&) = delete;

    std::string strategyId;
    std::vector<BigDataFinalData> pendingLogs;  // oldest first
    long flushInterval = 30;
    std::deque<BigDataSaveData> offlineQueue;

    void AddEvent(const std::string& name, const std::string& value, int id, int status, const std::string& msg,
                  const std::string& info, bool immediate);
    void AddEvent(const std::string& name, const std::string& value, int id, int status, const std::string& msg,
                  const std::optional<EventParams>& parameters);
    void AddEventImmediately(const std::string& name, const std::string& value, int id, int status,
                             const std::string& msg, const std::optional<EventParams>& parameters);
    void AddEventImmediately(const std::string& name, const std::string& value, int id, int status,
                             const std::string& msg, const std::string& info);
    // Sends the device line; retried every 30 s until it goes through. The user id only
    // travels into the retry.
    void SendUserInfo(const std::string& userId);

    void Flush();
    void SavePending();
    // The offline file's plain text: the JSON list of the pending lines.
    std::string PendingJson() const;
    void LoadPending();
    static std::filesystem::path GetDataDirectory();
    static std::filesystem::path PendingFilePath();

    // The info text an event carries: the caller's JSON object with the strategy member.
    std::string InfoWithStrategy(const std::string& info) const;
    std::string InfoWithStrategy(const std::optional<EventParams>& parameters) const;
    // The batch text of the first count pending lines.
    std::string BatchOf(std::size_t count) const;

private:
    void AddPrepared(BigDataSaveData event, bool immediate);
    void BuildAndSend(const BigDataSaveData& event, bool immediate);
    void FlushLoop();
    void ScheduleSave();
    void Send(BigData body, std::function<void(bool)> done);
    // Runs act after seconds, unless this manager is gone by then.
    void After(double seconds, std::function<void(BigDataManager&)> act);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk

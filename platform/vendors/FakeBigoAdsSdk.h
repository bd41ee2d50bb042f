#pragma once
// A scriptable Bigo Ads SDK for tests. It records every call as "Bigo.method(args)" text,
// answers loads as scripted (a result's value is the bid price per thousand, empty for no
// bid; a failure's is the error message; delay; never) on the SDK's own thread, and lets a
// test raise any notice itself, on any thread and as often as it likes.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/BigoAdsSdk.h"
#include "platform/vendors/VendorReply.h"
#include "platform/vendors/VendorThread.h"

namespace platform {

class FakeBigoAdsSdk;

class FakeBigoAd : public BigoAd, public std::enable_shared_from_this<FakeBigoAd> {
public:
    struct Recorder;
    FakeBigoAd(std::shared_ptr<Recorder> recorder, BigoAdType type, std::string slotId);

    BigoAdType type() const { return type_; }
    const std::string& slotId() const { return slotId_; }

    // Answers of the next loads, in order; when none is left a load is never answered.
    void ScriptLoad(VendorReply reply);
    void SetExpired(bool expired);
    void SetBid(std::optional<double> price);

    // Notices raised by the test, run at once on the calling thread. RaiseLoad also makes
    // the ad fresh (not expired) with that bid; Show and DestroyAd expire it.
    void RaiseLoad(std::optional<double> price = std::nullopt);
    void RaiseLoadFailed(int code, const std::string& message);
    void RaiseShowed();
    void RaiseError(int code, const std::string& message);
    void RaiseClicked();
    void RaiseDismissed();
    void RaiseReward();

    void SetCallbacks(BigoAdCallbacks callbacks) override;
    void Load() override;
    void Show() override;
    bool IsExpired() override;
    void DestroyAd() override;
    std::optional<BigoBid> GetBid() override;

private:
    template <class Handler, class... Args>
    void Raise(Handler BigoAdCallbacks::*member, Args... args);

    std::shared_ptr<Recorder> recorder_;
    BigoAdType type_;
    std::string slotId_;
    mutable std::mutex mutex_;
    BigoAdCallbacks callbacks_;
    std::deque<VendorReply> loadReplies_;
    bool expired_ = true;
    std::optional<double> bid_;
};

class FakeBigoAdsSdk : public BigoAdsSdk {
public:
    FakeBigoAdsSdk();
    ~FakeBigoAdsSdk() override;

    // The SDK's own thread: scripted answers come from it; tests post notices to it.
    VendorThread& thread();
    void OnSdkThread(std::function<void()> notice) { thread().Post(std::move(notice)); }
    // Waits until every notice posted to the SDK's thread so far has run.
    void Drain() { thread().Drain(); }

    // Raises the start-finished notice at once on the calling thread.
    void RaiseInitialized();
    const BigoAdConfig& lastConfig() const { return lastConfig_; }
    // The ad object last created for the slot; none before one was.
    std::shared_ptr<FakeBigoAd> Ad(const std::string& slotId) const;

    std::vector<std::string> Calls() const;
    int CountCalls(const std::string& prefix) const;
    void ClearCalls();

    void Initialize(const BigoAdConfig& config) override;
    void AddInitializationHandler(std::function<void()> handler) override;
    std::shared_ptr<BigoAd> CreateAd(BigoAdType type, const std::string& slotId) override;

private:
    std::shared_ptr<FakeBigoAd::Recorder> recorder_;
    BigoAdConfig lastConfig_;
    std::vector<std::function<void()>> initHandlers_;
    std::map<std::string, std::shared_ptr<FakeBigoAd>> ads_;
};

}  // namespace platform

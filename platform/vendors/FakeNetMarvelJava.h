#pragma once
// A scriptable Java side for the NetMarvel bridge in tests. It records every call as
// "NetMarvel.method(args)" text (adapter objects as "NetMarvel.<placement>.method()"),
// keeps readiness as the test sets it, answers adapter loads as scripted (a result's
// value is the eCPM; a failure's is the message; delay; never) on its Java thread, and
// lets a test send receiver messages (delivered on the main thread) and raise listener
// calls itself, on any thread and as often as it likes. In its throwing mode every adapter
// load (the request) and every open throws, as a Java exception reaches the bridge.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/vendors/NetMarvelJava.h"
#include "platform/vendors/VendorReply.h"
#include "platform/vendors/VendorThread.h"

namespace platform {

class FakeNetMarvelAd : public NetMarvelJavaAd, public std::enable_shared_from_this<FakeNetMarvelAd> {
public:
    struct Recorder;
    FakeNetMarvelAd(std::shared_ptr<Recorder> recorder, std::string javaClass, std::string placementId);

    const std::string& javaClass() const { return javaClass_; }
    const std::string& placementId() const { return placementId_; }
    bool hasListener() const;

    void ScriptLoad(VendorReply reply);
    void SetReady(bool ready);

    // Listener calls raised by the test, run at once on the calling thread.
    void RaiseLoaded(double ecpm);
    void RaiseLoadFailed(int code, const std::string& msg);
    void RaiseShow();
    void RaiseShowFailed(int code, const std::string& msg);
    void RaiseClicked();
    void RaiseClosed();
    void RaiseReward();

    void setListener(std::shared_ptr<NetMarvelAdListener> listener) override;
    void load() override;
    void show() override;
    bool isReady() override;

private:
    void Call(const std::function<void(NetMarvelAdListener&)>& call);

    std::shared_ptr<Recorder> recorder_;
    std::string javaClass_;
    std::string placementId_;
    mutable std::mutex mutex_;
    std::shared_ptr<NetMarvelAdListener> listener_;
    std::deque<VendorReply> loadReplies_;
    bool ready_ = false;
};

class FakeNetMarvelJava : public NetMarvelJava {
public:
    FakeNetMarvelJava();
    ~FakeNetMarvelJava() override;

    // The Java thread: scripted answers come from it; tests post listener calls to it.
    VendorThread& thread();
    void OnJavaThread(std::function<void()> call) { thread().Post(std::move(call)); }
    void Drain() { thread().Drain(); }

    // Off: no class handle can be had (as off the phone).
    void SetClassesAvailable(bool available) { classesAvailable_ = available; }
    void SetInteractiveReady(const std::string& placementId, bool ready);
    // On: adapter loads and interactive opens throw std::runtime_error.
    void SetCallsThrow(bool on);
    // A message of the Java side to the receiver object, delivered on the main thread.
    void SendToReceiver(const std::string& method, const std::string& argument) { SendMessage(method, argument); }

    // Every adapter object made, in order; the last one made for a placement.
    std::vector<std::shared_ptr<FakeNetMarvelAd>> Adapters() const;
    std::shared_ptr<FakeNetMarvelAd> LastAdapter(const std::string& placementId) const;

    std::vector<std::string> Calls() const;
    int CountCalls(const std::string& prefix) const;
    void ClearCalls();

    bool HasClass(const std::string& className) override;
    void init(const std::string& appId) override;
    void setAdDebug(bool adDebug) override;
    void setLogDebug(bool logDebug) override;
    void loadInteractive(const std::string& placementId, std::int64_t rewardDelayMillis) override;
    bool isInteractiveReady(const std::string& placementId, std::int64_t rewardDelayMillis) override;
    void openInteractive(const std::string& placementId, float rewardAmount, std::int64_t rewardDelayMillis,
                         const std::string& rewardUnit, const std::string& rewardTitle, const std::string& dialogTitle,
                         const std::string& dialogContent, const std::string& dialogButton) override;
    std::shared_ptr<NetMarvelJavaAd> NewAdapter(const std::string& javaClass, const std::string& placementId) override;

private:
    std::shared_ptr<FakeNetMarvelAd::Recorder> recorder_;
    bool classesAvailable_ = true;
    std::set<std::string> readyPlacements_;
    std::vector<std::shared_ptr<FakeNetMarvelAd>> adapters_;
};

}  // namespace platform

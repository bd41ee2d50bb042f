#pragma once
// The SDK's process-wide notices between its own parts and the game (ads shown,
// revenue paid, attribution known, messaging). Separate from the game's event bus.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"

namespace sdk {

struct AFConversionInfo;

// One multicast handler list. Adding and removing swap in a new list, so
// subscribers on any thread never lose each other and a raise walks a snapshot.
template <class... Args>
class HandlerList {
public:
    using Handler = platform::Delegate<Args...>;

    // Appends unless an equal handler (same object, same method) is already there.
    void Add(Handler handler) {
        std::lock_guard lock(mutex_);
        for (auto& h : *list_)
            if (h == handler) return;
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }
    void Remove(const Handler& handler) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        for (auto it = next->end(); it != next->begin();) {
            --it;
            if (*it == handler) {
                next->erase(it);
                list_ = std::move(next);
                return;
            }
        }
    }
    // Calls every handler in subscription order; a handler's exception goes out
    // to the raiser and the handlers after it are not called.
    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        for (auto& h : *snapshot) h(args...);
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return list_->size();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<const std::vector<Handler>>();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const std::vector<Handler>> list_ = std::make_shared<const std::vector<Handler>>();
};

class Events {
public:
    // Subscriptions.
    static HandlerList<bool>& onAdShowEvent() { return _onAdShowEvent; }
    static HandlerList<double>& onRevenuePaid() { return _onRevenuePaid; }
    static HandlerList<const AFConversionInfo&>& onConversionDataFinish() { return _onConversionDataFinish; }
    // Nothing in the system raises this one.
    static HandlerList<>& onInitCompleted() { return _onLoginCompleted; }

    // Raising.
    static void OnAdShow(bool show) { _onAdShowEvent.Raise(show); }
    static void OnRevenuePaid(double show) { _onRevenuePaid.Raise(show); }
    static void OnConversionDataFinish(const AFConversionInfo& data) { _onConversionDataFinish.Raise(data); }
    static void OnFirebaseTokenReceived(const std::string& data) { _onFirebaseTokenReceived.Raise(data); }
    static void OnFirebaseReceivedKV(const std::pair<std::string, std::string>& data) {
        _onFirebaseReceivedKV.Raise(data);
    }
    static void OnFirebaseMessageReceived(const std::string& title, const std::string& body) {
        _onFirebaseMessageReceived.Raise(title, body);
    }

    // Empties every list (between tests).
    static void ResetForTests();

    static inline HandlerList<bool> _onAdShowEvent;
    static inline HandlerList<double> _onRevenuePaid;
    static inline HandlerList<const AFConversionInfo&> _onConversionDataFinish;
    static inline HandlerList<const std::string&> _onFirebaseTokenReceived;
    static inline HandlerList<const std::pair<std::string, std::string>&> _onFirebaseReceivedKV;
    static inline HandlerList<const std::string&, const std::string&> _onFirebaseMessageReceived;
    static inline HandlerList<> _onLoginCompleted;
};

inline void Events::ResetForTests() {
    _onAdShowEvent.Clear();
    _onRevenuePaid.Clear();
    _onConversionDataFinish.Clear();
    _onFirebaseTokenReceived.Clear();
    _onFirebaseReceivedKV.Clear();
    _onFirebaseMessageReceived.Clear();
    _onLoginCompleted.Clear();
}

}  // namespace sdk

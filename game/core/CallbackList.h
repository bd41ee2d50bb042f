#pragma once
// A plain multicast callback: adding appends (the same callback may be there twice),
// removing takes out its last copy, raising calls a snapshot in the order added.

#include <utility>
#include <vector>

#include "platform/core/Delegate.h"

namespace game {

template <class... Args>
class CallbackList {
public:
    using Callback = platform::Delegate<Args...>;

    void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
    void Remove(const Callback& callback) {
        for (auto it = callbacks_.end(); it != callbacks_.begin();) {
            --it;
            if (*it == callback) {
                callbacks_.erase(it);
                return;
            }
        }
    }
    void Raise(Args... args) const {
        auto snapshot = callbacks_;
        for (auto& c : snapshot) c(args...);
    }
    bool Empty() const { return callbacks_.empty(); }
    std::size_t Count() const { return callbacks_.size(); }
    void Clear() { callbacks_.clear(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace game

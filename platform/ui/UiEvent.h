#pragma once
// A list of handlers that widgets raise (a button's click, a toggle's change).
// Handlers are added, never replaced; one that throws is logged and the rest
// still run. Raising works on a copy, so a handler may add or remove handlers.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Log.h"

namespace platform::ui {

template <class... Args>
class UiEvent {
  public:
    using Handler = Delegate<Args...>;

    void AddListener(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    // Removes the first handler equal to this one (the same method on the same object).
    void RemoveListener(const Handler& handler) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (*it == handler) {
                handlers_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy) {
            try {
                h(args...);
            } catch (const std::exception& e) {
                Log::Exception(std::string("UI event handler: ") + e.what());
            } catch (...) {
                Log::Exception("UI event handler: unknown exception");
            }
        }
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace platform::ui

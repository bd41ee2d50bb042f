#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace framework {

class Timer;

// Ticks every registered timer once per frame; makes itself on first use and
// survives scene changes.
class TimerManager : public platform::Component {
public:
    static TimerManager* Instance();

    void AddTimer(const std::shared_ptr<Timer>& timer);
    void RemoveTimer(const Timer* timer);
    bool Contains(const Timer* timer) const;
    std::size_t Count() const { return timers_.size(); }

    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace framework

#pragma once
// One condition row of a withdraw card: what a task asks ([type, target]), how far the
// player is (levels passed, cash collected, ads watched, days logged in), a bar and a
// completed mark.

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "framework/ui/PrefabBinder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rewards {

class WithdrawItemCondition : public platform::Component {
public:
    using Task = std::array<int, 2>;

    // The days the user has logged in on; none while there is no user record. The SDK's
    // user record unless replaced (tests).
    using ActiveDaysSource = std::function<std::optional<int>()>;
    static void SetActiveDaysSource(ActiveDaysSource source);

    void Init(const Task& task);
    // Shows the progress; whether the task is done. A row never initialised is not done.
    bool UpdateInfo();
    // (type, target - progress).
    std::pair<int, int> GetGap() const;

    bool initialised() const { return initialised_; }
    const Task& task() const { return task_; }
    // The progress of a task of the type, as the row counts it.
    static int ProgressOf(int type);

private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    platform::GameObject* completed_ = nullptr;
    platform::ui::Label* description_ = nullptr;
    platform::ui::Label* progressText_ = nullptr;
    platform::ui::Image* bar_ = nullptr;
    bool initialised_ = false;
    Task task_{0, 0};
};

}  // namespace rewards

#pragma once
// The notice a completed withdrawal leaves: a top toast some whole seconds later (5 to
// 7, game time, on the toast root), so it appears even after the screen has closed.

namespace rewards {

struct WithdrawCompletion {
    static constexpr int kToastDelayMin = 5;
    static constexpr int kToastDelayMax = 7;
    static constexpr float kToastSeconds = 5;

    static void ScheduleTopToast();
};

}  // namespace rewards

/*
 * Adds each frame's time to one phase and words the result for the log. Every gap goes to exactly
 * one phase, so the phases sum to totalMs(), and the waits are the total less Work.
 */
#include "app/StartupTimeline.h"

#include <cmath>

namespace app {

namespace {

double Ms(StartupTimeline::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Figures are rounded one by one, so printed parts can miss the printed total: 0.5 and 0.5 print
// as 1 and 1, their sum as 1.
std::string Whole(double ms) { return std::to_string(std::lround(ms)); }

}  // namespace

void StartupTimeline::FramePresented(Phase phase, Clock::time_point at) {
    if (firstFrameMs_ < 0) firstFrameMs_ = Ms(at - began_);
    // Frames at 98 ms in Work and 500 ms in LoadingCycle give 98 and 402.
    ms_[static_cast<std::size_t>(phase)] += Ms(at - last_);
    last_ = at;
}

double StartupTimeline::totalMs() const { return Ms(last_ - began_); }

double StartupTimeline::waitsMs() const { return totalMs() - ms(Phase::Work); }

std::string StartupTimeline::Summary(std::int64_t frame) const {
    return "Start-up: the board takes taps after " + Whole(totalMs()) + " ms (frame " + std::to_string(frame) +
           "): designed waits " + Whole(waitsMs()) + " ms (loading cycle " + Whole(ms(Phase::LoadingCycle)) +
           ", player's tap " + Whole(ms(Phase::PlayersTap)) + ", cut scene " + Whole(ms(Phase::CutScene)) +
           ", pop-in " + Whole(ms(Phase::PopIn)) + "), work " + Whole(ms(Phase::Work)) + " ms, first frame after " +
           Whole(firstFrameMs_) + " ms";
}

std::string StartupTimeline::FirstFrameLine() const {
    return "Start-up: the first frame was presented after " + Whole(firstFrameMs_) + " ms";
}

}  // namespace app

#pragma once
// Where the wall time of a start-up goes, from the program's beginning until the board
// first takes taps: the designed waits (the rest of the loading view's last cycle, the
// player's tap on the first screen, the cut scene, the tiles' pop-in) apart from the
// work. Each frame's time, since the end of the frame before (the first: since the
// beginning), counts to the state the frame ended in.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace app {

class StartupTimeline {
public:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Work, LoadingCycle, PlayersTap, CutScene, PopIn };

    explicit StartupTimeline(Clock::time_point began) : began_(began), last_(began) {}

    // A frame was presented at `at` in that state.
    void FramePresented(Phase phase, Clock::time_point at);

    // Milliseconds since the beginning until the first frame was presented (-1: none yet).
    double firstFrameMs() const { return firstFrameMs_; }
    double totalMs() const;
    double waitsMs() const;
    double ms(Phase phase) const { return ms_[static_cast<std::size_t>(phase)]; }
    // One line for the log, e.g. "Start-up: the board takes taps after 1310 ms (frame
    // 152): designed waits 1066 ms (loading cycle 402, player's tap 310, cut scene 0,
    // pop-in 354), work 244 ms, first frame after 98 ms".
    std::string Summary(std::int64_t frame) const;
    // The first line the log gets: "Start-up: the first frame was presented after 98 ms".
    std::string FirstFrameLine() const;

private:
    Clock::time_point began_, last_;
    double firstFrameMs_ = -1;
    std::array<double, 5> ms_{};
};

}  // namespace app

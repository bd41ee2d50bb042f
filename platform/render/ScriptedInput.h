#pragma once
// Input read from a script, for headless runs and tests. One event per line:
//
//   # a comment; blank lines are ignored
//   <frame> <x> <y>                a tap: pointer 0 down at <frame>, up at <frame> + 1
//   <frame> down <x> <y> [<id>]    pointer <id> (default 0) goes down
//   <frame> move <x> <y> [<id>]
//   <frame> up <x> <y> [<id>]
//   <frame> key <name>             a key press and release ("Return", "Escape", …)
//   <frame> text <utf-8 text>      typed text (the rest of the line)
//   <frame> quit
//   <frame> pause                  the app goes out of sight (as a minimised window)
//   <frame> resume                 and comes back
//
// <frame> is the frame loop's count (a whole number, 0 or more); <x> <y> are screen
// pixels (decimals allowed). Events come out in frame order, lines of one frame in
// file order. A line that does not parse is logged with its number and skipped.

#include <string>
#include <string_view>

#include "platform/render/InputEvent.h"

namespace platform::render {

class ScriptedInput final : public InputSource {
public:
    static ScriptedInput FromText(std::string_view script);
    // An unreadable file gives an empty script and a logged error.
    static ScriptedInput FromFile(const std::string& path);

    // Every event due by this frame that was not given out yet (frames skipped by
    // the caller are caught up, never lost).
    std::vector<InputEvent> Poll(std::int64_t frame) override;
    bool Finished() const { return next_ >= events_.size(); }
    std::size_t EventCount() const { return events_.size(); }
    // The frame of the last event; -1 for an empty script.
    std::int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    struct Timed {
        std::int64_t frame;
        InputEvent event;
    };
    std::vector<Timed> events_;
    std::size_t next_ = 0;
};

}  // namespace platform::render

#pragma once
// What the player did, in a form that does not depend on where it came from (SDL's
// mouse and touch, or a script of taps). Positions are screen coordinates.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace platform::render {

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,   // key holds the key's name ("Return", "Backspace", "Escape", "A", …)
        KeyUp,
        Text,      // text holds typed UTF-8
        Quit,      // the window was closed
        Resize,    // windowSize holds the window's new size
        Pause,     // the app went out of the player's sight or lost the focus
        Resume,    // the app is back in sight and has the focus
    };
    Type type = Type::PointerMove;
    Vec2 position;       // pointer events
    int pointerId = 0;   // 0 the mouse; touches are numbered from 1
    std::string key;
    std::string text;
    Size windowSize;

    static InputEvent Pointer(Type type, Vec2 position, int pointerId = 0) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // The events that happened since the last call, oldest first; frame is the
    // frame loop's count, which scripted sources go by.
    virtual std::vector<InputEvent> Poll(std::int64_t frame) = 0;
};

}  // namespace platform::render

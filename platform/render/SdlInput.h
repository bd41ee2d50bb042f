#pragma once
// Input from SDL's event queue: the left mouse button and touches become pointer
// events (a touch is not reported a second time as the mouse SDL makes of it),
// plus keys, typed text, window resizes and quit. The window's life becomes pause
// (focus lost, minimised, hidden, sent to the background) and resume (focus gained,
// restored, shown, back in the foreground).

#include <cstdint>
#include <map>

#include "platform/render/InputEvent.h"

union SDL_Event;

namespace platform::render {

class Renderer;

class SdlInput final : public InputSource {
public:
    // Positions are mapped through the renderer's viewport into screen coordinates.
    explicit SdlInput(const Renderer& renderer);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    std::vector<InputEvent> Poll(std::int64_t frame) override;
    // One SDL event in neutral form; false when it is not one the game uses.
    bool Translate(const SDL_Event& event, InputEvent& out);

private:
    int TouchId(std::int64_t fingerId, bool release);

    const Renderer& renderer_;
    bool eventsStarted_ = false;
    std::map<std::int64_t, int> touches_;  // SDL finger id -> pointer id
};

}  // namespace platform::render

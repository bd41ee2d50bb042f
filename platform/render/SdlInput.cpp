/*
 * Drains SDL's event queue on each Poll and turns the events the game uses into neutral ones,
 * dropping the rest. Mouse and touch positions go through the renderer's viewport, so the renderer
 * has to outlive this object. Fingers keep a small pointer id from their first event until they
 * lift, and that table is the state carried from one Poll to the next.
 */
#include "platform/render/SdlInput.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform::render {

SdlInput::SdlInput(const Renderer& renderer) : renderer_(renderer) {
    // SDL counts the starts of a subsystem, so the destructor gives back only a start that
    // succeeded.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Log::Error(std::string("Cannot start SDL events: ") + SDL_GetError());
    else eventsStarted_ = true;
}

SdlInput::~SdlInput() {
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The frame number is not used: whatever has queued up since the last call is returned in SDL's
// order.
std::vector<InputEvent> SdlInput::Poll(std::int64_t) {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        InputEvent out;
        if (Translate(event, out)) events.push_back(std::move(out));
    }
    return events;
}

// Finds the finger's pointer id or gives it a free one. With fingers A = 1 and B = 2 down, lifting
// A frees 1; a new finger then gets 1 while B keeps 2.
int SdlInput::TouchId(std::int64_t fingerId, bool release) {
    auto it = touches_.find(fingerId);
    int id;
    if (it != touches_.end()) {
        id = it->second;
    } else {
        // The smallest number no finger down holds.
        id = 1;
        // The table is ordered by finger, not by id, so each candidate is checked against all
        // entries. With 1 and 2 in use the passes try 1, 2 and then 3.
        for (bool taken = true; taken; ) {
            taken = false;
            for (auto& [finger, used] : touches_)
                if (used == id) taken = true;
            if (taken) ++id;
        }
        touches_[fingerId] = id;
    }
    // Erased after the lookup, so the release carries the same id as the press.
    if (release) touches_.erase(fingerId);
    return id;
}

bool SdlInput::Translate(const SDL_Event& e, InputEvent& out) {
    using Type = InputEvent::Type;
    auto screen = [&](float x, float y) { return renderer_.ScreenFromWindow({x, y}); };
    switch (e.type) {
        case SDL_QUIT:
            out.type = Type::Quit;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = Type::Resize;
                    // This size stays in window units; it is not mapped to the screen as pointer
                    // positions are.
                    out.windowSize = {e.window.data1, e.window.data2};
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // One change of the window can bring several of these events, such as
                    // minimised and focus lost. Each becomes its own Pause, so the receiver has to
                    // accept repeats; Resume works the same way.
                    out.type = Type::Pause;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.type = Type::Resume;
                    return true;
                default:
                    return false;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            out.type = Type::Pause;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out.type = Type::Resume;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as a made-up mouse. Those are dropped here and in the
            // motion case, since the finger events below already cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            out = InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                                      screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out = InputEvent::Pointer(Type::PointerMove,
                                      screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch positions come as fractions of the window.
            int w = 0, h = 0;
            if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
            else {
                // Without the window its size is rebuilt from the viewport, which is centred and
                // so has equal bars on both sides: 437.5 * 2 + 405 = 1280.
                Rect view = renderer_.Viewport();
                w = static_cast<int>(view.x * 2 + view.w), h = static_cast<int>(view.y * 2 + view.h);
            }
            Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown : e.type == SDL_FINGERUP ? Type::PointerUp
                                                                                                : Type::PointerMove;
            out = InputEvent::Pointer(type, screen(e.tfinger.x * w, e.tfinger.y * h),
                                      TouchId(e.tfinger.fingerId, e.type == SDL_FINGERUP));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
            // A held key repeats as further SDL_KEYDOWN events, and these pass through as further
            // KeyDown events. The name is copied, as SDL may reuse its buffer.
            out.key = SDL_GetKeyName(e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            out.type = Type::Text;
            out.text = e.text.text;
            return true;
        default:
            return false;
    }
}

}  // namespace platform::render

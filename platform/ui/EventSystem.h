#pragma once
// The pointer and keyboard side of the user interface, one per engine. In the
// input phase of every frame it reads its input source (and events queued by
// hand), hit-tests the user interface at each pointer event and sends pointer
// down, up, click and drag to the objects hit. Typed text and keys go to the
// selected object. It also keeps the frame's pointer and key state that Input
// reports.
//
// A click is a press and a release over the same click handler with no drag in
// between that went to another object. A drag begins once the pointer has moved
// pixelDragThreshold pixels from where it went down.
//
// Event positions arrive in the renderer's screen coordinates (top-left origin,
// y down) and are turned into screen pixels with y up (Screen's height).

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/EventData.h"

namespace platform::ui {

class EventSystem : public EngineService {
  public:
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended };
        int fingerId = 0;
        Vector2 position;
        Vector2 deltaPosition;
        Phase phase = Phase::Began;
    };

    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    static EventSystem& Of(Engine& engine) { return engine.Service<EventSystem>(); }
    static EventSystem& current() { return Of(Engine::Current()); }

    // Read in every frame's input phase; none stops reading. The source must
    // outlive its use here.
    void SetInputSource(render::InputSource* source) { source_ = source; }
    // Handled in the next input phase, after the source's events.
    void Queue(render::InputEvent event) { queued_.push_back(std::move(event)); }
    // Handles one event now.
    void Process(const render::InputEvent& event);

    // Every user-interface element under the point (pixels, y up), nearest first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // For each point, whether any user-interface element lies under it; the interface
    // is gathered once for all of them.
    std::vector<bool> AnyUnder(const std::vector<Vector2>& screenPositions) const;
    // Whether a pointer is over a user-interface element (-1: the mouse, or the
    // primary pointer; otherwise that pointer's id).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    float pixelDragThreshold = 10;

    // --- the frame's input, as Input reports it
    bool primaryDown() const { return primaryDown_; }
    bool primaryHeld() const { return primaryHeld_; }
    bool primaryUp() const { return primaryUp_; }
    Vector2 primaryPosition() const { return primaryPosition_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool KeyDown(const std::string& key) const { return keysDown_.contains(key); }
    bool KeyHeld(const std::string& key) const { return keysHeld_.contains(key); }
    bool KeyUp(const std::string& key) const { return keysUp_.contains(key); }
    // The pointer's data while it is down (none otherwise).
    const PointerEventData* Pointer(int pointerId) const;

  private:
    void BeginFrame();
    void PointerDown(int id, Vector2 position);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position);
    void Key(const std::string& key, bool down);
    void TouchState(int id, Vector2 position, Touch::Phase phase);
    Vector2 FromRenderer(render::Vec2 p) const;

    Engine& engine_;
    Engine::HookId hook_ = 0;
    render::InputSource* source_ = nullptr;
    std::deque<render::InputEvent> queued_;
    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
    Vector2 mousePosition_;
    bool mouseKnown_ = false;

    int primaryId_ = -1;
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
    Vector2 primaryPosition_;
    std::vector<Touch> touches_;
    std::set<std::string> keysDown_, keysHeld_, keysUp_;
};

}  // namespace platform::ui

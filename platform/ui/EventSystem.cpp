/*
 * Turns renderer input events into handler calls on interface objects and into the pointer and key
 * state of the current frame. A hook in the input phase resets the one-frame state, then passes
 * the source's events and the queued ones through Process. A press finds its handlers and stores
 * them in pointers_ under the pointer's id; moves and the release work from that entry, which the
 * release erases. Handlers run in the middle of these methods and may destroy objects, change the
 * selection or feed in more events, so stored objects are read again through their handles after
 * such calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiScene.h"

namespace platform::ui {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::Input, [this] {
        // Must come before the events: it clears the down and up flags that they set.
        BeginFrame();
        if (source_)
            for (auto& e : source_->Poll(engine_.time().frameCount)) Process(e);
        // The event is moved out and popped before it is handled, so a handler may call Queue.
        // What it adds is handled in this same loop, not a frame later.
        while (!queued_.empty()) {
            render::InputEvent e = std::move(queued_.front());
            queued_.pop_front();
            Process(e);
        }
    });
}

// The hook captures this, so it must not outlive the object.
EventSystem::~EventSystem() { engine_.RemoveFrameHook(hook_); }

Vector2 EventSystem::FromRenderer(render::Vec2 p) const {
    // With a screen height of 720, a renderer y of 100 becomes 620.
    return {p.x, static_cast<float>(Screen::height()) - p.y};
}

// Resets what lasts one frame. primaryHeld_ and keysHeld_ stay, since only a release ends them.
void EventSystem::BeginFrame() {
    primaryDown_ = primaryUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    // An ended touch stays in the list until here, so touches() shows it as Ended for the rest of
    // the frame of its release.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

void EventSystem::Process(const render::InputEvent& e) {
    using Type = render::InputEvent::Type;
    switch (e.type) {
        case Type::PointerDown:
            PointerDown(e.pointerId, FromRenderer(e.position));
            break;
        case Type::PointerMove:
            PointerMove(e.pointerId, FromRenderer(e.position));
            break;
        case Type::PointerUp:
            PointerUp(e.pointerId, FromRenderer(e.position));
            break;
        case Type::KeyDown:
            Key(e.key, true);
            break;
        case Type::KeyUp:
            Key(e.key, false);
            break;
        case Type::Text:
            // Without a selected object the text is dropped.
            if (GameObject* s = selected_.get())
                ExecuteEvents::Execute<ITextInputHandler>(
                    s, [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
            break;
        case Type::Quit:
            engine_.Quit();
            break;
        // Needs no work here: FromRenderer asks Screen for the height at each event.
        case Type::Resize:
            break;
        case Type::Pause:
            engine_.SetPaused(true);
            break;
        case Type::Resume:
            engine_.SetPaused(false);
            break;
    }
}

// A key pressed and released within one frame is in both keysDown_ and keysUp_ but no longer in
// keysHeld_. Only the press reaches the selected object; a repeated press without a release calls
// OnKey again.
void EventSystem::Key(const std::string& key, bool down) {
    if (down) {
        keysDown_.insert(key);
        keysHeld_.insert(key);
        if (GameObject* s = selected_.get())
            ExecuteEvents::Execute<ITextInputHandler>(s,
                                                      [&](ITextInputHandler& h) { h.OnKey(key); });
    } else {
        keysHeld_.erase(key);
        keysUp_.insert(key);
    }
}

// Keeps the touch list in step with the pointer events. Id 0 is treated as the mouse and gets no
// touch, and a move or end for an unlisted finger is ignored. Ended replaces even Began, so a tap
// that starts and ends within one frame is reported as Ended.
void EventSystem::TouchState(int id, Vector2 position, Touch::Phase phase) {
    if (id == 0) return;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.fingerId == id; });
    if (it == touches_.end()) {
        if (phase != Touch::Phase::Began) return;
        touches_.push_back({id, position, {0, 0}, phase});
        return;
    }
    it->deltaPosition = position - it->position;
    it->position = position;
    // A touch that began this frame reports Began until the frame is over.
    if (it->phase != Touch::Phase::Began || phase == Touch::Phase::Ended) it->phase = phase;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Set before the handlers run, so that OnDeselect already sees the new selection and a nested
    // call compares against it.
    selected_ = object;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else or destroyed the object; then it must not be
    // told that it is selected.
    if (object && selected_.get() == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

namespace {

// The hits of one point among the gathered elements, nearest first; stops at the first
// when `first` is set.
std::vector<RaycastResult> HitsAt(const std::vector<UiElement>& elements, Vector2 screen, bool first) {
    std::vector<RaycastResult> out;
    // The last element gathered counts as the nearest, so the list is walked from the back.
    // Testing before decrementing lets the unsigned index reach 0 without wrapping: three elements
    // give 2, 1, 0, and an empty list gives none.
    for (std::size_t i = elements.size(); i-- > 0;) {
        const UiElement& e = elements[i];
        Graphic* g = e.graphic;
        if (!g->raycastTarget() || !e.blocksRaycasts || !g->isActiveAndEnabled()) continue;
        // The clip is compared in screen pixels, while HitTest needs the point in world space,
        // which the element's root canvas works out.
        if (e.clipped && !e.clip.Contains(screen)) continue;
        Vector3 world = e.root->ScreenToWorld(screen);
        if (!g->HitTest(world)) continue;
        RaycastResult r;
        r.gameObject = &g->gameObject();
        r.graphic = g;
        r.canvas = e.canvas;
        r.screenPosition = screen;
        r.worldPosition = world;
        r.sortingOrder = e.sortingOrder;
        r.depth = static_cast<int>(i);
        out.push_back(r);
        if (first) break;
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    return HitsAt(UiScene::Collect(engine_), screen, false);
}

std::vector<bool> EventSystem::AnyUnder(const std::vector<Vector2>& screenPositions) const {
    // Gathered once and shared by the points; each search stops at its first hit, because only its
    // existence matters. Result i belongs to point i.
    const std::vector<UiElement> elements = UiScene::Collect(engine_);
    std::vector<bool> out;
    out.reserve(screenPositions.size());
    for (Vector2 p : screenPositions) out.push_back(!HitsAt(elements, p, true).empty());
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    auto found = RaycastAll(data.position);
    // Appends: what the caller already has in results stays.
    results.insert(results.end(), found.begin(), found.end());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) {
        // The primary pointer counts only while it has an entry, that is, while it is down. After
        // its release primaryId_ keeps the old id but the lookup fails, and the last mouse
        // position decides.
        if (primaryId_ >= 0)
            if (auto it = pointers_.find(primaryId_); it != pointers_.end())
                return !RaycastAll(it->second.position).empty();
        if (!mouseKnown_) return false;
        return !RaycastAll(mousePosition_).empty();
    }
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) return !RaycastAll(it->second.position).empty();
    // The mouse has a position even when no button is down; another pointer without an entry
    // counts as over nothing.
    if (pointerId == 0 && mouseKnown_) return !RaycastAll(mousePosition_).empty();
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::PointerDown(int id, Vector2 position) {
    if (id == 0) {
        mousePosition_ = position;
        mouseKnown_ = true;
    }
    TouchState(id, position, Touch::Phase::Began);
    // A second finger does not take over while the first is held. Once the primary is released,
    // the next press becomes primary, whatever its id.
    if (primaryId_ < 0 || !primaryHeld_) {
        primaryId_ = id;
        primaryDown_ = true;
        primaryHeld_ = true;
        primaryPosition_ = position;
    }

    PointerEventData& d = pointers_[id];
    // Starts from blank data, so nothing is left from an earlier press of this id that had no
    // release.
    d = PointerEventData{};
    d.pointerId = id;
    d.position = d.pressPosition = position;
    d.pressed = true;
    d.eligibleForClick = true;
    auto hits = RaycastAll(position);
    if (!hits.empty()) d.pointerCurrentRaycast = d.pointerPressRaycast = hits.front();
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
    d.pointerEnter = hit;

    // Pressing somewhere else ends the selection (an input field's edit).
    GameObject* selectable = hit ? ExecuteEvents::GetEventHandler<ISelectHandler>(hit) : nullptr;
    // The search climbs the parents, so pressing a child of the selected object keeps the
    // selection. Pressing where nothing selectable is found passes null and clears it.
    if (selectable != selected_.get()) SetSelectedGameObject(selectable);

    Handle<GameObject> press;
    if (hit) {
        // The three handlers are searched for separately and may be different objects: for a
        // button in a scrolling list, the click can belong to the button and the drag to the list.
        GameObject* target = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
        d.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        // Without a down handler the click handler counts as the pressed object, so it still gets
        // OnPointerUp.
        press = target ? target : d.pointerClick.get();
        d.pointerPress = press;
        d.clickTime = engine_.time().unscaledTime;
        if (target)
            ExecuteEvents::Execute<IPointerDownHandler>(
                target, [&](IPointerDownHandler& h) { h.OnPointerDown(pointers_[id]); });
    }
}

void EventSystem::PointerMove(int id, Vector2 position) {
    if (id == 0) {
        mousePosition_ = position;
        mouseKnown_ = true;
    }
    TouchState(id, position, Touch::Phase::Moved);
    if (id == primaryId_ && primaryHeld_) primaryPosition_ = position;
    auto it = pointers_.find(id);
    // Moves of a pointer that is not down update only the stored positions; no handler is called.
    if (it == pointers_.end() || !it->second.pressed) return;
    PointerEventData& d = it->second;
    // Taken before the position is overwritten, as it is the step from the last event.
    d.delta = position - d.position;
    d.position = position;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // Measured from the press, not from the last move. With a threshold of 10 and a press at (100,
    // 100), a move to (106, 100) does nothing; a further move to (110, 100) starts the drag and
    // also sends the first OnDrag, with a delta of (4, 0).
    if (!d.dragging && Vector2::Distance(position, d.pressPosition) >= pixelDragThreshold) {
        d.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Dragging something other than what was pressed (a list under a button) cancels the press.
        if (d.pointerPress.get() != d.pointerDrag.get()) {
            // The pressed object gets its OnPointerUp now; clearing pointerPress below keeps
            // PointerUp from sending it again.
            if (GameObject* press = d.pointerPress.get())
                ExecuteEvents::Execute<IPointerUpHandler>(
                    press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.reset();
        }
    }
    // The target is read from its handle again, since the handlers above may have destroyed it.
    if (d.dragging)
        if (GameObject* target = d.pointerDrag.get())
            ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(int id, Vector2 position) {
    auto it = pointers_.find(id);
    // A release away from the last known position is first played as a move, so a drag gets its
    // final step, or even begins, before it ends.
    if (it != pointers_.end() && it->second.pressed && !(it->second.position == position))
        PointerMove(id, position);
    if (id == 0) {
        mousePosition_ = position;
        mouseKnown_ = true;
    }
    TouchState(id, position, Touch::Phase::Ended);
    if (id == primaryId_ && primaryHeld_) {
        primaryHeld_ = false;
        primaryUp_ = true;
        primaryPosition_ = position;
    }
    // Searched for again because handlers run by the move may have changed pointers_.
    it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.pressed) return;
    // Copied: the handlers below may start new presses.
    PointerEventData d = it->second;
    d.position = position;
    auto hits = RaycastAll(position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHere =
        hit ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) : nullptr;
    // The release may land on a different graphic than the press, as long as both lead up to the
    // same click handler. The order is up, click, end of drag.
    if (d.eligibleForClick && clickHere && clickHere == d.pointerClick.get()) {
        d.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    pointers_.erase(id);
}

}  // namespace platform::ui

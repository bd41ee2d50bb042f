/*
 * Takes a press through a chain of tests and lets at most one board tile out at the end. Update
 * polls the primary button and Tap does the rest: user interface first, then the camera, the
 * colliders under the point and finally the tile itself. Initialize has to run first, since until
 * then both return at once and the tray pointer is unset. The switch and the event are static, so
 * they are shared by every instance and keep their state across scenes.
 */
#include "game/input/Raycast.h"

#include <climits>

#include "game/board/Piece.h"
#include "game/scene/GameScene.h"
#include "game/tray/Procession.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Physics2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace game {
namespace {

// A null hit or one without a sprite renderer gives INT_MIN, so Sort can compare such entries
// without dereferencing them and they sink to the end.
int OrderOf(const platform::Collider2D* hit) {
    const auto* sprite = hit ? hit->gameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
    return sprite ? sprite->sortingOrder() : INT_MIN;
}

}  // namespace

void Raycast::Initialize() {
    // Copied once, so the scene must exist and have its procession reference filled in before this
    // runs.
    procession = GameScene::Instance()->procession;
    pointerEventData = {};
    uiRaycastResults.clear();
    initialized = true;
    platform::Log::Info("Raycast Initialize Done");
}

void Raycast::Update() {
    if (!initialized || !canClick || !platform::ui::Input::GetMouseButtonDown(0)) return;
    Tap(platform::ui::Input::mousePosition().xy());
}

bool Raycast::IsPointerOverUIObject(platform::Vector2 screenPoint) {
    auto& events = platform::ui::EventSystem::Of(engine());
    // The event system hit-tested the screens when this press went down: its answer
    // serves, and the walk over every object is not made twice for one tap.
    auto pressedHere = [&](int id) -> const platform::ui::PointerEventData* {
        const auto* d = events.Pointer(id);
        return d && d->pressed && d->pressPosition == screenPoint ? d : nullptr;
    };
    // Pointer 0 is tried first, then the touches until one matches. The positions must be exactly
    // equal; otherwise the full raycast below decides.
    const platform::ui::PointerEventData* press = pressedHere(0);
    for (const auto& touch : events.touches())
        if (!press) press = pressedHere(touch.fingerId);
    if (press) return press->pointerPressRaycast.isValid();

    pointerEventData.position = screenPoint;
    uiRaycastResults.clear();
    platform::ui::EventSystem::Of(engine()).RaycastAll(pointerEventData, uiRaycastResults);
    return !uiRaycastResults.empty();
}

platform::Camera* Raycast::BoardCamera() {
    platform::Camera* c = camera_.get();
    // Losing the main camera tag also makes the kept camera stale, so a tag moved to another
    // camera takes effect at the next tap.
    if (!c || !c->isActiveAndEnabled() || !c->gameObject().CompareTag(platform::Camera::kMainCameraTag)) {
        c = platform::Camera::main();
        camera_ = c;
    }
    return c;
}

void Raycast::Sort(std::vector<platform::Collider2D*>& hits) {
    const std::size_t n = hits.size();
    // Writing i + 1 < n avoids n - 1, which would wrap round for an empty list. Only a strictly
    // lower order is swapped, which keeps ties in place: 3, 7, 7 becomes 7, 3, 7 and then 7, 7, 3.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = 0; j + 1 < n - i; ++j)
            if (OrderOf(hits[j]) < OrderOf(hits[j + 1])) std::swap(hits[j], hits[j + 1]);
}

void Raycast::Tap(platform::Vector2 screenPoint) {
    if (!initialized || !canClick) return;
    if (IsPointerOverUIObject(screenPoint)) return;
    platform::Camera* camera = BoardCamera();
    if (!camera) return;
    platform::Vector3 world = camera->ScreenToWorldPoint(platform::Vector3(screenPoint.x, screenPoint.y, 0));
    auto hits = platform::Physics2D::Of(engine()).OverlapPointAll(world.xy());
    Sort(hits);
    // A block set while the query ran (by this frame's other work) is honoured.
    if (hits.empty() || !hits.front() || !canClick) return;
    platform::GameObject& top = hits.front()->gameObject();
    auto* piece = top.GetComponent<Piece>();
    // Only the front hit is examined, so a covered tile or another object on top uses up the tap
    // and nothing beneath it is tried.
    if (!piece || !top.CompareTag(Piece::kTagBoard) || !piece->overlapSet.empty()) return;
    if (!RayCastEvent.Empty()) RayCastEvent.Raise(platform::Vector3(world.x, world.y, 0));
    if (procession) procession->AddToList(*piece);
}

}  // namespace game

/*
 * Follows board taps from an installed source, marks the nearest step as done and moves the finger
 * to the first step still open. The source is shared by all instances and is read once, in Start,
 * so it must be set before then. OnDestroy makes the call that ends the subscription.
 */
#include "framework/guide/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "framework/text/AnalyticsEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "sdk/analytics/Analytics.h"

namespace framework {
namespace {

GuideMask::TapSource& Source() {
    static GuideMask::TapSource source;
    return source;
}

}  // namespace

void GuideMask::SetTapSource(TapSource source) { Source() = std::move(source); }

void GuideMask::Start() {
    tileDone.assign(kSteps, false);
    if (!Source()) {
        platform::Log::Warning("GuideMask: no tap source is installed; the board tutorial hears no taps");
        return;
    }
    // The handler holds a handle instead of a bare pointer, so a tap that arrives once the
    // component is gone is ignored.
    platform::Handle<GuideMask> self(this);
    unsubscribe_ = Source()([self](platform::Vector3 position) {
        if (GuideMask* live = self.get()) live->OnTileTapped(position);
    });
}

void GuideMask::OnDestroy() {
    if (unsubscribe_) unsubscribe_();
    unsubscribe_ = nullptr;
}

void GuideMask::OnTileTapped(platform::Vector3 position) {
    tapCount += 1;
    // With kSteps at 3, taps 1 and 2 move the finger and tap 3 ends the tutorial. Taps count
    // wherever they land, since the counter rises before any distance is measured.
    if (tapCount > kSteps - 1) {
        sdk::Analytics::Track(AnalyticsEvents::guide_tile_suc);
        if (platform::GameObject* p = parent.get()) engine().Destroy(p);
        return;
    }
    if (tileDone.size() < static_cast<std::size_t>(kSteps)) tileDone.resize(kSteps, false);
    const std::size_t steps = std::min(fingerPos.size(), tilePos.size());
    float best = kFarDistance;
    std::size_t nearest = steps;
    for (std::size_t i = 0; i < steps; ++i) {
        const float dx = tilePos[i].x - position.x, dy = tilePos[i].y - position.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // Still equal to steps when a list is empty or no tile is closer than kFarDistance; the tap
    // then marks nothing.
    if (nearest == steps) return;
    tilePos[nearest] = {kTakenPosition, kTakenPosition, 0};
    if (nearest < tileDone.size()) tileDone[nearest] = true;
    // The lowest open index wins, not the nearest tile: if tile 1 is tapped first, the finger goes
    // to step 0.
    for (std::size_t i = 0; i < steps && i < tileDone.size(); ++i) {
        if (tileDone[i]) continue;
        if (platform::Transform* f = finger.get()) f->SetPosition(fingerPos[i]);
        break;
    }
}

bool GuideMask::IsPointerOverUIObject(platform::Vector2 screenPoint) const {
    return !platform::ui::EventSystem::Of(engine()).RaycastAll(screenPoint).empty();
}

}  // namespace framework

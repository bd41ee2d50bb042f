/*
 * Tracks which 2D colliders overlap and tells trigger listeners when an overlap begins or ends.
 * Once per physics phase, Step refreshes the cached quads and boxes of colliders that changed,
 * compares those with all the others, and records each difference from the stored contacts as a
 * notice. Notices go out only after the lists are settled, since listeners may change the world.
 * Contacts are stored on both colliders and must be added and removed in pairs. Point queries use
 * the same cached boxes to reject early.
 */
#include "platform/scene/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Separating axes of two convex quads; touching does not count as overlap.
bool QuadsOverlap(const Quad& a, const Quad& b) {
    constexpr float kEpsilon = 1e-5f;
    for (const Quad* q : {&a, &b}) {
        // Two neighbouring edges per quad suffice because opposite edges are taken to be parallel;
        // a quad of another shape would need all four.
        for (std::size_t i = 0; i < 2; ++i) {
            Vector2 edge = (*q)[i + 1] - (*q)[i];
            Vector2 axis{-edge.y, edge.x};
            float len = axis.magnitude();
            // An edge without length has no direction to project on.
            if (len < 1e-12f) continue;
            axis = axis / len;
            float aMin = INFINITY, aMax = -INFINITY, bMin = INFINITY, bMax = -INFINITY;
            for (auto& p : a) {
                float d = Vector2::Dot(p, axis);
                aMin = std::min(aMin, d);
                aMax = std::max(aMax, d);
            }
            for (auto& p : b) {
                float d = Vector2::Dot(p, axis);
                bMin = std::min(bMin, d);
                bMax = std::max(bMax, d);
            }
            // A gap on one axis proves the quads apart. Spans 0..1 and 1..2 only touch: 1 <= 1 +
            // kEpsilon, so they do not overlap.
            if (aMax <= bMin + kEpsilon || bMax <= aMin + kEpsilon) return false;
        }
    }
    return true;
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// learn its type.
void LogListenerException(const char* what) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + ": unknown exception");
    }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameHook(FramePhase::Physics, [this] { Step(); });
}

// Colliders may outlive the world, so their pointers back to it are cleared, and the hook goes
// because it captures this.
Physics2D::~Physics2D() {
    engine_.RemoveFrameHook(hook_);
    for (Collider2D* c : colliders_)
        if (c) c->world_ = nullptr;
}

std::size_t Physics2D::colliderCount() const { return colliders_.size() - holes_; }

// Only queues the collider. It takes part in overlaps from the next Step, which sees it as not yet
// participating and refreshes it.
void Physics2D::Add(Collider2D* c) {
    c->world_ = this;
    c->participating_ = false;
    c->shapeDirty_ = true;
    colliders_.push_back(c);
}

void Physics2D::Remove(Collider2D* c, bool notify) {
    std::vector<Notice> notices;
    notify = notify && engine_.isPlaying();
    while (!c->contacts_.empty()) EndContact(c, c->contacts_.back(), notices);
    c->participating_ = false;
    // The slot is set to null instead of erased, which keeps the order and any running index
    // valid; Step closes the gaps later.
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it != colliders_.end()) {
        *it = nullptr;
        ++holes_;
    }
    c->world_ = nullptr;
    if (!notify) return;
    // Only the other side hears it: this collider is on its way out.
    for (auto& n : notices)
        if (Collider2D* other = n.b.get(); other && other != c) Deliver(*other, *c, false);
}

void Physics2D::EndContact(Collider2D* a, Collider2D* b, std::vector<Notice>& out) {
    std::erase(a->contacts_, b);
    std::erase(b->contacts_, a);
    out.push_back({a, b, false});
}

void Physics2D::Refresh(Collider2D* c) {
    Transform& t = c->transform();
    c->quad_ = c->WorldQuad();
    c->seenVersion_ = t.worldVersion();
    c->shapeDirty_ = false;
    // The cross products add up to twice the signed area, so a unit square gives 2 or -2 depending
    // on its winding; only the size matters here.
    float area = 0;
    for (std::size_t i = 0; i < 4; ++i) area += Cross(c->quad_[i], c->quad_[(i + 1) % 4]);
    c->degenerate_ = std::fabs(area) < 1e-10f;
    float xMin = c->quad_[0].x, xMax = xMin, yMin = c->quad_[0].y, yMax = yMin;
    for (auto& p : c->quad_) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    c->box_ = Rect::MinMax(xMin, yMin, xMax, yMax);
}

// At least one side must be a trigger, and colliders of one object ignore each other. The cheap
// box test comes before the costlier axis test.
bool Physics2D::Overlaps(const Collider2D& a, const Collider2D& b) {
    if (!a.isTrigger_ && !b.isTrigger_) return false;
    if (a.degenerate_ || b.degenerate_) return false;
    if (&a.gameObject() == &b.gameObject()) return false;
    if (!a.box_.Overlaps(b.box_)) return false;
    return QuadsOverlap(a.quad_, b.quad_);
}

void Physics2D::Step() {
    // Compacts only once more than half the slots are null: 6 of 10 triggers it, 5 of 10 does not.
    if (holes_ * 2 > colliders_.size()) {
        std::erase(colliders_, nullptr);
        holes_ = 0;
    }
    notices_.clear();
    dirty_.clear();
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        if (!c->live_) {
            if (c->participating_) {
                while (!c->contacts_.empty()) EndContact(c, c->contacts_.back(), notices_);
                c->participating_ = false;
            }
            continue;
        }
        const Transform* t = c->transform_.get();
        if (!c->participating_ || c->shapeDirty_ || !t || t->worldVersion() != c->seenVersion_) {
            Refresh(c);
            c->participating_ = true;
            dirty_.push_back(c);
        }
    }
    // A pair in which neither side changed keeps its state, so only changed colliders are compared
    // with the rest. If both changed, the second pass finds the contact already updated and adds
    // no second notice.
    for (Collider2D* d : dirty_) {
        // A fresh stamp marks the current contacts of d, so the inner loop knows in one comparison
        // whether a pair was touching, with no need to clear old marks.
        std::uint64_t stamp = ++markStamp_;
        for (Collider2D* o : d->contacts_) o->mark_ = stamp;
        for (Collider2D* o : colliders_) {
            if (!o || o == d || !o->participating_) continue;
            bool had = o->mark_ == stamp;
            bool now = Overlaps(*d, *o);
            if (now == had) continue;
            if (now) {
                d->contacts_.push_back(o);
                o->contacts_.push_back(d);
                notices_.push_back({d, o, true});
            } else {
                o->mark_ = 0;
                EndContact(d, o, notices_);
            }
        }
    }
    if (notices_.empty()) return;
    std::vector<Notice> notices;
    // Moved to a local list so that a listener that leads back into Step cannot alter the one
    // being walked.
    notices.swap(notices_);
    Dispatch(notices);
}

void Physics2D::Dispatch(std::vector<Notice>& notices) {
    // Each side hears about the other. The handles are read again before each call, as an earlier
    // listener may have destroyed either collider.
    for (auto& n : notices) {
        if (Collider2D* a = n.a.get(); a && n.b) Deliver(*a, *n.b, n.enter);
        if (Collider2D* b = n.b.get(); b && n.a) Deliver(*b, *n.a, n.enter);
    }
}

void Physics2D::Deliver(Collider2D& to, Collider2D& other, bool enter) {
    GameObject& object = to.gameObject();
    // Index loop: a listener may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->IsAlive()) continue;
        auto* listener = ComponentType::Cast<TriggerListener>(c);
        if (!listener) continue;
        try {
            if (enter)
                listener->OnTriggerEnter2D(other);
            else
                listener->OnTriggerExit2D(other);
        } catch (...) {
            LogListenerException(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D");
        }
        // A listener may have destroyed either collider, and the remaining listeners must not be
        // handed a dead one.
        if (!to.IsAlive() || !other.IsAlive()) return;
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if (!c || !c->live_) continue;
        int layer = c->gameObject().layer();
        if (layer >= 0 && layer < 32 && !(layerMask & (1u << layer))) continue;
        // Unmoved since the last step, its box from then still holds: a point well outside
        // it is outside the shape, without working the shape out again.
        const Transform* t = c->transform_.get();
        if (c->participating_ && !c->shapeDirty_ && t && t->worldVersion() == c->seenVersion_) {
            constexpr float kMargin = 1e-3f;
            const Rect& box = c->box_;
            if (point.x < box.xMin() - kMargin || point.x > box.xMax() + kMargin || point.y < box.yMin() - kMargin ||
                point.y > box.yMax() + kMargin)
                continue;
        }
        // The exact test decides; the box above only rules points out, with a margin so rounding
        // cannot drop a point on an edge.
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace platform

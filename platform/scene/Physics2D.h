#pragma once
// The 2D physics world of an engine: its colliders, their overlaps and queries.
// Steps once per frame in the engine's physics phase.

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Collider2D.h"

namespace platform {

class Physics2D : public EngineService {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    static Physics2D& Of(Engine& engine) { return engine.Service<Physics2D>(); }
    static Physics2D& Current() { return Of(Engine::Current()); }

    // Every active and enabled collider containing the point (edges included), on
    // any of the object layers in the mask, in the order they were first enabled.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = ~0u) const;
    Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = ~0u) const;

    // Works out overlaps and sends their notices; the frame hook calls it.
    void Step();

    std::size_t colliderCount() const;

private:
    friend class Collider2D;
    struct Notice {
        Handle<Collider2D> a, b;
        bool enter;
    };
    void Add(Collider2D* c);
    void Remove(Collider2D* c, bool notify);
    void EndContact(Collider2D* a, Collider2D* b, std::vector<Notice>& out);
    static void Refresh(Collider2D* c);
    static bool Overlaps(const Collider2D& a, const Collider2D& b);
    static void Deliver(Collider2D& to, Collider2D& other, bool enter);
    void Dispatch(std::vector<Notice>& notices);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::vector<Collider2D*> colliders_;  // in order of first enabling; null where removed
    std::size_t holes_ = 0;
    std::uint64_t markStamp_ = 0;
    std::vector<Collider2D*> dirty_;
    std::vector<Notice> notices_;
};

}  // namespace platform

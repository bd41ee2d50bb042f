/*
 * Throws out, moves and draws short-lived sprites. Play emits a burst and starts the clock; Update
 * passes the frame's time to Simulate, which ages and moves the particles, drops expired ones,
 * then emits what the rate owes. Particles are kept in the object's local space, and Draw puts
 * them through its transform, so live ones follow the object.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiPainter.h"

namespace platform::ui {

ParticleSystem::ParticleSystem() : random_(1) { raycastTarget_ = false; }

void ParticleSystem::SetSortingLayerName(std::string name) {
    if (!SortingLayer::Exists(name)) {
        Log::Warning("ParticleSystem: no sorting layer \"" + name + "\"; using Default");
        name = SortingLayer::kDefault;
    }
    sortingLayer_ = std::move(name);
}

int ParticleSystem::sortingLayerIndex() const { return SortingLayer::IndexOf(sortingLayer_); }

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Seeded only when starting from rest, so each such start repeats the same sequence;
        // playing again midway carries the sequence on and keeps the live particles.
        if (!p.playing_) p.random_.seed(p.seed);
        p.playing_ = true;
        p.stopped_ = false;
        p.elapsed_ = 0;
        p.owed_ = 0;
        p.Emit(p.burstCount);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        // Moving the clock to the end halts the rate, and stopped_ prevents a loop from
        // restarting. Particles left alive keep playing_ true until the last one expires.
        p.elapsed_ = p.duration;
        p.stopped_ = true;
        if (clear) p.particles_.clear();
        if (p.particles_.empty()) p.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // With direction 90 and spread 360 the angle runs from -90 to 270 degrees; a speed of 300
        // with spread 0.5 gives 150 to 450.
        float angle =
            (direction + (unit(random_) - 0.5f) * spreadAngle) * std::numbers::pi_v<float> / 180.0f;
        float speed = startSpeed * (1 + (unit(random_) * 2 - 1) * speedSpread);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps the lifetime above zero, since Draw divides by it. A start lifetime of
        // 0.8 gives 0.6 to 1.0 seconds.
        p.lifetime = std::max(0.01f, startLifetime * (0.75f + 0.5f * unit(random_)));
        p.size = startSize * (0.75f + 0.5f * unit(random_));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    float before = elapsed_;
    elapsed_ += seconds;
    if (emissionRate > 0 && before < duration) {
        // Only time within the duration counts, and the fraction is carried over: at 10 per
        // second, steps of 0.25 owe 2.5, so 2 go out, then 0.5 + 2.5 sends 3.
        owed_ += emissionRate * (std::min(elapsed_, duration) - before);
        int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        Emit(n);
    }
    if (elapsed_ >= duration) {
        // A loop restarts the clock with a new burst; otherwise the system counts as playing until
        // its last particle is gone.
        if (loop && !stopped_) {
            elapsed_ = 0;
            Emit(burstCount);
        } else if (particles_.empty()) {
            playing_ = false;
        }
    }
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    const FrameTime& t = engine().time();
    Simulate(static_cast<float>(unscaledTime ? t.unscaledDeltaTime : t.deltaTime));
}

void ParticleSystem::Draw(UiPainter& painter) const {
    if (particles_.empty()) return;
    Transform& t = Transform::Of(gameObject());
    Color c = drawColor();
    for (const auto& p : particles_) {
        // At 0.85 of its life a particle has alpha factor 0.15 / 0.3, or one half.
        float life = p.age / p.lifetime;
        // Full strength for most of the life, then a fade.
        float fade = life < 0.7f ? 1.0f : std::max(0.0f, (1 - life) / 0.3f);
        float h = p.size / 2;
        std::array<Vector3, 4> corners{t.TransformPoint({p.position.x - h, p.position.y - h, 0}),
                                       t.TransformPoint({p.position.x - h, p.position.y + h, 0}),
                                       t.TransformPoint({p.position.x + h, p.position.y + h, 0}),
                                       t.TransformPoint({p.position.x + h, p.position.y - h, 0})};
        painter.Sprite(sprite, painter.QuadOf(corners, p.size), c.WithAlpha(c.a * fade));
    }
}

}  // namespace platform::ui

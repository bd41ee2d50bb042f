#pragma once
// The particle stand-in: bursts of one sprite thrown out from the object,
// slowing under gravity and fading at the end of their life. Inside a canvas it
// draws with the user interface at its place in the hierarchy (units are the
// canvas's); outside one it draws with the world's sprites on its sorting layer
// and order (units are the world's). Each system draws its chance from a source
// of its own, so effects never move the game's random numbers.

#include <random>
#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/SortingLayer.h"
#include "platform/scene/Vector2.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class ParticleSystem : public Graphic {
  public:
    ParticleSystem();

    std::string sprite = "ui/coin";
    int burstCount = 12;         // thrown at each start
    float emissionRate = 0;      // more per second while playing (0: the burst only)
    float duration = 1;          // how long it plays (emits) per start
    bool loop = false;           // starts again after its duration
    float startLifetime = 0.8f;  // seconds
    float startSpeed = 300;      // units per second
    float speedSpread = 0.5f;    // speeds vary by up to this fraction
    float startSize = 32;        // units
    float gravity = 0;           // units per second squared, downwards
    float spreadAngle = 360;     // degrees around `direction`
    float direction = 90;        // degrees; 90 is up
    bool playOnAwake = false;
    bool unscaledTime = false;
    std::uint32_t seed = 1;

    // For drawing outside a canvas.
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    // withChildren: the systems on the objects below too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !stopped_ && elapsed_ < duration; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Moves the particles on by seconds.
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    void Draw(UiPainter& painter) const override;
    bool HitTest(Vector3) const override { return false; }

  private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 1;
    };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool stopped_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
    std::mt19937 random_;
    std::string sortingLayer_{SortingLayer::kDefault};
    int sortingOrder_ = 0;
};

}  // namespace platform::ui

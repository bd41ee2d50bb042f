#pragma once
// The inner workings shared by tweens and sequences (not for game code).
//
// A node plays from elapsed 0 to its full length: a delay, then `loops` passes
// of `duration` seconds. Goto(e) moves it to elapsed e, running start values,
// appliers and callbacks that lie on the way, each once per pass.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo };

namespace tween_detail {

struct Node {
    virtual ~Node() = default;

    // --- settings
    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool autoKill = true;
    std::vector<std::weak_ptr<Liveness>> links;  // the tween dies with any of these

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state
    bool nested = false;   // lives inside a sequence, which moves it
    bool locked = false;   // has been moved once; settings that shape time are fixed
    bool active = true;    // not killed
    bool playing = true;
    bool started = false;  // start values taken
    bool completed = false;
    double elapsed = 0;
    int loop = 0;

    double FullDuration() const;
    bool LinksGone() const;
    void Goto(double e);
    void Rewind();
    void CompleteNow();
    void Kill();

protected:
    // Take start values (leaves).
    virtual void Startup() {}
    // Show the state at `pos` seconds into pass `pass`.
    virtual void Advance(int pass, double pos) = 0;
    // Back to the state before the first pass, keeping the start values.
    virtual void RewindContent() {}
    float Eased(double pos) const;
};

// A tween of one value: Startup takes its start, Apply shows an eased progress.
struct Leaf : Node {
    std::function<void()> startup;
    std::function<void(float)> apply;

protected:
    void Startup() override {
        if (startup) startup();
    }
    void Advance(int pass, double pos) override;
    void RewindContent() override;
};

struct SequenceNode : Node {
    struct Child {
        double start;
        std::shared_ptr<Node> node;
    };
    std::vector<Child> children;  // kept sorted by start; equal starts keep insertion order
    double lastInsert = 0;        // where Join puts the next child

    void Add(double start, std::shared_ptr<Node> child);

protected:
    void Advance(int pass, double pos) override;
    void RewindContent() override;
};

}  // namespace tween_detail
}  // namespace platform

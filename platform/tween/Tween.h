#pragma once
// A running animation, as game code holds it. Copies of a Tween refer to the
// same animation; an empty Tween refers to none, and every call on it does
// nothing. Make tweens with the functions of Tweens (Tweens.h).
//
// A tween starts on the engine's next tween phase (the first one of the frame it
// was made in, if that is still to come), takes its start value when its delay
// is over, and by default is killed once complete. Settings return the tween so
// they chain: Tweens::Scale(t, 1.2f, 0.08).SetEase(Ease::OutBack).OnComplete(f).
//
// A tween never touches a destroyed object: a tween made on a transform or a
// sprite is linked to it, and dies (without its completion callbacks) when it
// goes; SetLink adds more such objects.

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace platform {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween_detail::Node> node) : node_(std::move(node)) {}

    // --- settings (before the tween first plays)
    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(double seconds);
    // loops < 0 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real time, running on while the game's time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // false keeps a completed tween (at its end) until it is killed, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetLink(const Object* object);

    // --- callbacks
    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    // At the end of each pass of a looping tween (and of the last one).
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // --- control
    // Jumps to the end, running on the way every callback not yet run (each once).
    void Complete();
    // Stops it for good; with complete, completes it first.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the beginning (start values showing) and playing.
    void Restart();
    // Moves to `seconds` of elapsed time (delay included) as if played there.
    void Goto(double seconds, bool andPlay = false);

    // --- state
    bool IsActive() const;    // not killed
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;
    double Elapsed() const;
    // Delay plus every pass; infinite for endless loops.
    double Duration() const;

    // A routine's wait for the end of the tween (completed or killed).
    WaitUntil WaitForCompletion() const;
    WaitUntil operator co_await() const { return WaitForCompletion(); }

    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Tween& other) const { return node_ == other.node_; }
    const std::shared_ptr<tween_detail::Node>& node() const { return node_; }

protected:
    bool Editable(const char* what) const;
    std::shared_ptr<tween_detail::Node> node_;
};

// Tweens laid out on one time line. Add children before the sequence first plays;
// a child is moved by the sequence only and must not have played on its own.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<tween_detail::SequenceNode> node);

    // At the end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the last child appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(double seconds, const Tween& tween);
    // Before everything else; the rest moves later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double seconds, std::function<void()> callback);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);

    // The chained settings of Tween, keeping the Sequence type.
    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(double s) { return Self(Tween::SetDelay(s)); }
    Sequence& SetLoops(int n, LoopType t = LoopType::Restart) { return Self(Tween::SetLoops(n, t)); }
    Sequence& SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
    Sequence& SetAutoKill(bool k) { return Self(Tween::SetAutoKill(k)); }
    Sequence& SetLink(const Object* o) { return Self(Tween::SetLink(o)); }
    Sequence& OnStart(std::function<void()> f) { return Self(Tween::OnStart(std::move(f))); }
    Sequence& OnUpdate(std::function<void()> f) { return Self(Tween::OnUpdate(std::move(f))); }
    Sequence& OnStepComplete(std::function<void()> f) { return Self(Tween::OnStepComplete(std::move(f))); }
    Sequence& OnComplete(std::function<void()> f) { return Self(Tween::OnComplete(std::move(f))); }
    Sequence& OnKill(std::function<void()> f) { return Self(Tween::OnKill(std::move(f))); }

private:
    Sequence& Self(Tween&) { return *this; }
    tween_detail::SequenceNode* seq() const;
    bool Adoptable(const Tween& child) const;
};

}  // namespace platform

#pragma once
// The animator stand-in: named clips (AnimationClip.h) on an object, played one
// at a time. A trigger plays the clip it names (the clip of the same name
// unless the template maps it to another); the entry clip plays whenever the
// object becomes active. A clip's events call methods by name on the
// animator's object: every component there that is an AnimationEventReceiver
// is offered the event, then the objects above it if none took it.
//
// Clips are copied into the animator, so an animator never depends on the
// template it was made from.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/AnimationClip.h"

namespace platform::ui {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // True when the receiver has a method of that name (and ran it).
    virtual bool OnAnimationEvent(const std::string& function, const std::string& parameter) = 0;
};

class Animator : public Component {
  public:
    void AddClip(AnimationClip clip);
    bool HasClip(const std::string& name) const { return clips_.contains(name); }
    void MapTrigger(std::string trigger, std::string clip);
    const std::string& entryClip() const { return entry_; }
    void SetEntryClip(std::string clip) { entry_ = std::move(clip); }

    // Plays the clip the trigger names from its start (a warning, once, when it names none).
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string&) {}
    // Plays a clip from `normalizedTime` (0..1 of its length).
    void Play(const std::string& clip, float normalizedTime = 0);
    // Parameters are kept for readers; clips are chosen by triggers only.
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    // Real time instead of game time (plays while the game is paused).
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

    const std::string& currentClip() const { return current_; }
    // Time into the current clip over its length (past 1 once a clip without a loop ended).
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }

    // Moves the current clip on by seconds of animation time.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

  private:
    void Apply(float time);
    void FireEvents(float from, float to, bool includeFrom);
    bool Deliver(const AnimationClip::Event& e);

    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::string> triggers_;
    std::set<std::string> reported_;
    std::string entry_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool freshStart_ = false;
    float speed_ = 1;
    bool unscaledTime_ = false;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
};

}  // namespace platform::ui

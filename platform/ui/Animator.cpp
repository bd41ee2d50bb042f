/*
 * Plays named clips on an object and the objects below it. Update turns frame time into animation
 * seconds, Advance moves time_ on, Apply writes the sampled track values, and FireEvents passes
 * due events to Deliver. Play resets the state they share: current_, time_, playing_ and
 * freshStart_. A delivered event may play another clip or destroy the animator, so a handle to
 * this object and the clip's name are checked again before more work follows an event.
 */
#include "platform/ui/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Animator::AddClip(AnimationClip clip) {
    // The name is copied first because the next line moves the whole clip away. A clip already
    // stored under that name is replaced.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

void Animator::MapTrigger(std::string trigger, std::string clip) {
    triggers_[std::move(trigger)] = std::move(clip);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    // A trigger without a mapping is itself taken as the clip's name.
    const std::string& clip = it != triggers_.end() ? it->second : trigger;
    if (!clips_.contains(clip)) {
        // insert reports true only for a name not yet in the set, so a repeated trigger warns
        // once. Play shares this set.
        if (reported_.insert(trigger).second)
            Log::Warning("Animator on " + gameObject().name() + " has no clip for the trigger \"" +
                         trigger + "\"");
        return;
    }
    Play(clip);
}

void Animator::Play(const std::string& clip, float normalizedTime) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (reported_.insert(clip).second)
            Log::Warning("Animator on " + gameObject().name() + " has no clip \"" + clip + "\"");
        return;
    }
    current_ = clip;
    time_ = it->second.duration * normalizedTime;
    playing_ = true;
    // Tells the next Advance to include events at exactly the start time, which its range would
    // otherwise leave out.
    freshStart_ = true;
    // The starting pose is written here, without waiting for the next Update.
    Apply(time_);
}

float Animator::normalizedTime() const {
    auto it = clips_.find(current_);
    if (it == clips_.end()) return 0;
    // A clip of no length counts as finished, which also avoids dividing by zero.
    return it->second.duration > 0 ? time_ / it->second.duration : 1;
}

void Animator::OnEnable() {
    if (!entry_.empty()) Play(entry_);
}

void Animator::Update() {
    const FrameTime& t = engine().time();
    Advance(static_cast<float>(unscaledTime_ ? t.unscaledDeltaTime : t.deltaTime) * speed_);
}

void Animator::Advance(float seconds) {
    // A negative speed gives negative seconds, so the clip stands still rather than running
    // backwards.
    if (!playing_ || seconds < 0) return;
    Handle<Animator> self(this);
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        playing_ = false;
        return;
    }
    const AnimationClip* clip = &it->second;
    std::string playing = current_;
    float from = time_;
    bool includeFrom = freshStart_;
    freshStart_ = false;
    float to = from + seconds;
    if (clip->loop && clip->duration > 0) {
        // Each pass finishes one round, so a long frame fires the events of every round it
        // crosses. With a duration of 1, a step from 0.75 by 0.5 reaches 1.25: events after 0.75
        // up to 1 fire, then those from 0 to 0.25. includeFrom is set so that events at 0 fire
        // again each round.
        while (to >= clip->duration) {
            FireEvents(from, clip->duration, includeFrom);
            if (!self || current_ != playing) return;
            to -= clip->duration;
            from = 0;
            includeFrom = true;
        }
        time_ = to;
        Apply(time_);
        FireEvents(from, to, includeFrom);
        return;
    }
    if (to >= clip->duration) {
        // Time stops exactly at the end, so the last pose holds whatever the frame's overshoot
        // was.
        time_ = clip->duration;
        Apply(time_);
        FireEvents(from, clip->duration, includeFrom);
        // A changed time_ shows that an event restarted this same clip, which the name alone would
        // not reveal. Going on would stop the new run or replace it with the next clip.
        if (!self || current_ != playing || time_ != clip->duration) return;
        playing_ = false;
        if (!clip->next.empty()) Play(clip->next);
        return;
    }
    time_ = to;
    Apply(time_);
    FireEvents(from, to, includeFrom);
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    auto it = clips_.find(current_);
    if (it == clips_.end()) return;
    // A copy: an event may play another clip or destroy the object.
    std::vector<AnimationClip::Event> events = it->second.events;
    std::string playing = current_;
    Handle<Animator> self(this);
    for (const auto& e : events) {
        // The start is normally excluded so that neighbouring frames do not share an event: one at
        // 0.2 fires in the step from 0.1 to 0.2 and not in the step from 0.2 to 0.3.
        bool due = includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!due) continue;
        Deliver(e);
        if (!self || current_ != playing || gameObject().destroyPending()) return;
    }
}

bool Animator::Deliver(const AnimationClip::Event& e) {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        // The components are listed before any is called, so a receiver that adds or removes
        // components does not disturb the loop.
        std::vector<Handle<Component>> comps;
        for (auto& c : o->components()) comps.emplace_back(c.get());
        bool taken = false;
        for (auto& h : comps) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(h.get());
            if (receiver && h->isActiveAndEnabled() &&
                receiver->OnAnimationEvent(e.function, e.parameter))
                taken = true;
        }
        // Checked only after the whole object has been offered the event, so several components on
        // one object can take it, while objects further up hear it only if none did.
        if (taken) return true;
    }
    Log::Error("AnimationEvent '" + e.function + "' on " + gameObject().name() +
               " has no receiver");
    return false;
}

void Animator::Apply(float time) {
    auto it = clips_.find(current_);
    if (it == clips_.end()) return;
    for (const auto& track : it->second.tracks) {
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        // A track whose path finds no object is skipped and the other tracks still apply.
        if (!target) continue;
        std::vector<float> v = track.Sample(time);
        if (v.empty()) continue;
        using P = AnimationClip::Property;
        switch (track.property) {
            case P::LocalPosition:
                Transform::Of(*target).SetLocalPosition({v[0], v[1], v[2]});
                break;
            case P::LocalScale:
                Transform::Of(*target).SetLocalScale({v[0], v[1], v[2]});
                break;
            case P::LocalEulerAngles:
                Transform::Of(*target).SetLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case P::AnchoredPosition:
                RectTransform::Of(*target).SetAnchoredPosition({v[0], v[1]});
                break;
            case P::Color:
                if (auto* g = target->GetComponent<Graphic>())
                    g->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case P::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->SetAlpha(v[0]);
                else if (auto* g = target->GetComponent<Graphic>())
                    g->SetAlpha(v[0]);
                break;
            case P::FillAmount:
                if (auto* image = target->GetComponent<Image>()) image->SetFillAmount(v[0]);
                break;
            case P::Active: {
                bool on = v[0] >= 0.5f;
                // The animator's own object is left alone, and SetActive is called only on a real
                // change of state.
                if (target != &gameObject() && target->activeSelf() != on) target->SetActive(on);
                break;
            }
        }
    }
}

}  // namespace platform::ui

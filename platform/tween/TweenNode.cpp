#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::tween_detail {

double Node::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool Node::LinksGone() const {
    for (auto& l : links) {
        auto life = l.lock();
        if (!life || !life->alive) return true;
    }
    return false;
}

float Node::Eased(double pos) const {
    if (duration <= 0) return 1.0f;
    float t = static_cast<float>(std::clamp(pos / duration, 0.0, 1.0));
    return customEase ? customEase(t) : Evaluate(ease, t);
}

void Node::Goto(double e) {
    if (!active || completed) return;
    locked = true;
    if (LinksGone()) {
        // Never touch what is gone; a nested tween just drops out of its sequence.
        if (nested) {
            completed = true;
            return;
        }
        Kill();
        return;
    }
    double full = FullDuration();
    e = std::clamp(e, 0.0, full);
    elapsed = e;
    if (!started) {
        if (e < delay) return;
        started = true;
        Startup();
        if (onStart) onStart();
        if (!active) return;
    }
    double t = std::max(0.0, e - delay);
    int pass;
    double pos;
    bool done = false;
    if (loops >= 0 && (duration <= 0 || t >= duration * loops)) {
        pass = std::max(0, loops - 1);
        pos = duration;
        done = true;
    } else {
        pass = static_cast<int>(std::floor(t / duration));
        pos = t - pass * duration;
    }
    while (loop < pass) {
        // Finish the pass under way before the next one begins.
        Advance(loop, duration);
        if (onStepComplete) onStepComplete();
        if (!active) return;
        ++loop;
        if (loopType == LoopType::Restart) RewindContent();
    }
    Advance(pass, pos);
    if (onUpdate) onUpdate();
    if (!active) return;
    if (done && !completed) {
        completed = true;
        if (onStepComplete && loops > 0) onStepComplete();
        if (onComplete) onComplete();
    }
}

void Node::Rewind() {
    elapsed = 0;
    loop = 0;
    completed = false;
    if (started) RewindContent();
}

void Node::CompleteNow() {
    if (!active || completed) return;
    if (loops < 0) loops = loop + 1;  // an endless tween ends with the pass under way
    Goto(FullDuration());
}

void Node::Kill() {
    if (!active) return;
    active = false;
    playing = false;
    if (onKill) onKill();
}

void Leaf::Advance(int pass, double pos) {
    if (!apply) return;
    bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    apply(Eased(backwards ? duration - pos : pos));
}

void Leaf::RewindContent() {
    if (apply) apply(Eased(0));
}

void SequenceNode::Add(double start, std::shared_ptr<Node> child) {
    child->nested = true;
    auto at = std::upper_bound(children.begin(), children.end(), start,
                               [](double s, const Child& c) { return s < c.start; });
    double end = start + child->FullDuration();
    children.insert(at, Child{start, std::move(child)});
    duration = std::max(duration, end);
}

void SequenceNode::Advance(int /*pass*/, double pos) {
    // Index loop: a callback may not add children (the sequence is locked), but
    // it may kill the sequence.
    for (std::size_t i = 0; i < children.size() && active; ++i) {
        Child& c = children[i];
        if (pos < c.start) break;
        c.node->Goto(pos - c.start);
    }
}

void SequenceNode::RewindContent() {
    // Latest first, so the earliest start values are the ones left showing.
    for (auto it = children.rbegin(); it != children.rend(); ++it) it->node->Rewind();
}

}  // namespace platform::tween_detail

/*
 * Tween and Sequence are handles that share a node, and the node holds the state, so copies of a
 * handle steer the same tween. Setters return the handle for chaining and do nothing on an empty
 * one. Delay, loops and the make-up of a sequence are fixed once the node is locked; ease,
 * callbacks, links and the other flags can still change. A sequence places children by start time,
 * using its duration as the place for Append and lastInsert as the place for Join. A nested tween
 * ignores Complete, Kill, Restart and Goto on its own handle.
 */
#include "platform/tween/Tween.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

using tween_detail::Node;
using tween_detail::SequenceNode;

// Also the null check for its callers: after true, node_ may be dereferenced, which is why it
// comes first in their conditions.
bool Tween::Editable(const char* what) const {
    if (!node_) return false;
    if (node_->locked) {
        Log::Warning(std::string("Tween: ") + what + " after the tween began playing is ignored");
        return false;
    }
    return true;
}

Tween& Tween::SetEase(Ease ease) {
    if (node_) {
        node_->ease = ease;
        // Drops a curve set earlier, so that the named ease is not left competing with it.
        node_->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (node_) node_->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (Editable("SetDelay") && !node_->nested) node_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!Editable("SetLoops") || node_->nested) return *this;
    if (loops == 0) loops = 1;
    // Judged by the length at this moment, so a sequence that is still empty gets one loop; add
    // its children before asking for endless loops.
    if (loops < 0 && node_->duration <= 0) {
        Log::Warning("Tween: endless loops of a tween without length play once");
        loops = 1;
    }
    node_->loops = loops;
    node_->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (node_) node_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (node_) node_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(const Object* object) {
    // Links add up: a second call keeps the first object's link too.
    if (node_ && object) node_->links.push_back(object->life());
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (node_) node_->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (node_) node_->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (node_) node_->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (node_) node_->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (node_) node_->onKill = std::move(f);
    return *this;
}

void Tween::Complete() {
    if (!node_ || node_->nested) return;
    // Keep the node alive through its own callbacks, which may drop the last handle.
    auto keep = node_;
    keep->CompleteNow();
    // Callbacks may have killed or restarted the tween meanwhile, so its state is read afresh
    // here.
    if (keep->active && keep->completed && keep->autoKill) keep->Kill();
}

void Tween::Kill(bool complete) {
    if (!node_ || node_->nested) return;
    auto keep = node_;
    if (complete) keep->CompleteNow();
    // Kills whatever autoKill says, unlike Complete.
    keep->Kill();
}

void Tween::Pause() {
    if (node_) node_->playing = false;
}

void Tween::Play() {
    if (node_ && node_->active) node_->playing = true;
}

void Tween::Restart() {
    if (!node_ || !node_->active || node_->nested) return;
    node_->Rewind();
    node_->playing = true;
}

void Tween::Goto(double seconds, bool andPlay) {
    if (!node_ || !node_->active || node_->nested) return;
    auto keep = node_;
    // Going back, or leaving the completed state, starts over from the beginning: at 3 s, Goto(1)
    // rewinds first, while Goto(5) simply moves on.
    if (seconds < keep->elapsed || keep->completed) keep->Rewind();
    keep->Goto(seconds);
    keep->playing = andPlay;
}

bool Tween::IsActive() const { return node_ && node_->active; }
bool Tween::IsPlaying() const { return node_ && node_->active && node_->playing && !node_->completed; }
bool Tween::IsComplete() const { return node_ && node_->completed; }
double Tween::Elapsed() const { return node_ ? node_->elapsed : 0; }
double Tween::Duration() const { return node_ ? node_->FullDuration() : 0; }

WaitUntil Tween::WaitForCompletion() const {
    // The node is captured by shared pointer, so the wait outlives this handle. A killed tween
    // ends the wait as well, even if it never completed.
    return WaitUntil([n = node_] { return !n || !n->active || n->completed; });
}

// --- Sequence

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

SequenceNode* Sequence::seq() const { return static_cast<SequenceNode*>(node_.get()); }

// Returns true only with both nodes present, so callers use seq() and the child's node unchecked.
// A refused child leaves the sequence as it was.
bool Sequence::Adoptable(const Tween& child) const {
    if (!Editable("adding to a sequence")) return false;
    const auto& c = child.node();
    if (!c) return false;
    if (c == node_ || c->nested || c->locked || !c->active) {
        Log::Error("Sequence: a tween can join one sequence, before it has played");
        return false;
    }
    if (c->loops < 0) {
        Log::Warning("Sequence: an endless tween plays once inside a sequence");
        // Changes the child itself, since Prepend shifts the others by its full length, which has
        // to be finite.
        c->loops = 1;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    double at = seq()->duration;
    // Remembered so that a following Join starts together with this tween.
    seq()->lastInsert = at;
    seq()->Add(at, tween.node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    seq()->Add(seq()->lastInsert, tween.node());
    return *this;
}

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    if (seconds < 0) seconds = 0;
    seq()->lastInsert = seconds;
    seq()->Add(seconds, tween.node());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    double length = tween.node()->FullDuration();
    // Makes room before adding at 0: with a 1.5 s tween, children at 0 and 2 move to 1.5 and 3.5.
    // The duration grows equally, so a later Append still lands behind them.
    for (auto& c : seq()->children) c.start += length;
    seq()->duration += length;
    seq()->lastInsert = 0;
    seq()->Add(0, tween.node());
    return *this;
}

namespace {
// Wraps the callback as a leaf's onComplete, so the sequence can hold it like any other child.
std::shared_ptr<tween_detail::Leaf> CallbackNode(std::function<void()> callback) {
    auto leaf = std::make_shared<tween_detail::Leaf>();
    leaf->onComplete = std::move(callback);
    return leaf;
}
}  // namespace

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!Editable("AppendCallback")) return *this;
    // lastInsert is not set here, so callbacks do not become the mark that Join aligns to.
    seq()->Add(seq()->duration, CallbackNode(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
    if (!Editable("InsertCallback")) return *this;
    seq()->Add(seconds < 0 ? 0 : seconds, CallbackNode(std::move(callback)));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    // A gap is only extra duration, with no child: at 2 s, an interval of 0.5 makes the next
    // Append start at 2.5.
    if (Editable("AppendInterval") && seconds > 0) seq()->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (!Editable("PrependInterval") || seconds <= 0) return *this;
    for (auto& c : seq()->children) c.start += seconds;
    seq()->duration += seconds;
    // Moves with the children, so Join still lines up with the same tween as before.
    seq()->lastInsert += seconds;
    return *this;
}

}  // namespace platform

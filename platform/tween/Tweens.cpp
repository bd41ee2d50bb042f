/*
 * Builds value tweens by filling in two functions of a leaf: startup, which reads the start value
 * when the delay is over, and apply, which shows an eased progress e. Both closures hold the same
 * shared_ptr, so what startup stores is what apply reads. MakeLeaf registers the leaf with the
 * current engine's runner, and the maker fills it in before handing it out, ahead of any move.
 * Startup runs once per tween, so later passes and rewinds begin from the same start value.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

using tween_detail::Leaf;
using tween_detail::MakeLeaf;

std::shared_ptr<Leaf> tween_detail::MakeLeaf(double duration, const Object* link) {
    auto leaf = std::make_shared<Leaf>();
    // With length 0, Eased gives full progress, so the first move past the delay shows the end
    // value at once.
    leaf->duration = duration > 0 ? duration : 0;
    if (link) leaf->links.push_back(link->life());
    TweenRunner::Current().Add(leaf);
    return leaf;
}

namespace {

// A tween of one transform value, from where it stands when the tween starts.
template <class T, class Get, class Set>
Tween TransformTween(Transform& t, T to, double duration, Get get, Set set) {
    auto leaf = MakeLeaf(duration, &t);
    auto from = std::make_shared<T>();
    Transform* tr = &t;  // guarded by the link
    leaf->startup = [from, tr, get] { *from = get(*tr); };
    // e is not clamped here: a curve that overshoots to 1.1 takes a move from 0 to 10 as far as
    // 11.
    leaf->apply = [from, tr, set, to](float e) { set(*tr, tween_detail::Lerp(*from, to, e)); };
    return Tween(leaf);
}

// Restates the target as start plus difference so that a plain blend takes the short way: from 350
// to 10 the difference is 20 and the target becomes 370; blending to 10 itself would turn back
// through 340 degrees.
Vector3 Shortest(Vector3 from, Vector3 to) {
    return {from.x + DeltaAngle(from.x, to.x), from.y + DeltaAngle(from.y, to.y),
            from.z + DeltaAngle(from.z, to.z)};
}

Tween RotateTween(Transform& t, Vector3 to, double duration, RotateMode mode, bool local) {
    auto leaf = MakeLeaf(duration, &t);
    Transform* tr = &t;
    struct State {
        Vector3 fromEuler, toEuler;
        Quaternion fromRotation;
    };
    auto s = std::make_shared<State>();
    leaf->startup = [s, tr, to, mode, local] {
        s->fromRotation = local ? tr->localRotation() : tr->rotation();
        s->fromEuler = s->fromRotation.eulerAngles();
        // In the two add modes toEuler is the start plus the angles asked for, so toEuler -
        // fromEuler in apply gives those angles back.
        s->toEuler = mode == RotateMode::Fast ? Shortest(s->fromEuler, to) : s->fromEuler + to;
        if (mode == RotateMode::FastBeyond360) s->toEuler = to;
    };
    leaf->apply = [s, tr, mode, local](float e) {
        Quaternion q;
        switch (mode) {
            case RotateMode::Fast:
            case RotateMode::FastBeyond360:
                q = Quaternion::Euler(tween_detail::Lerp(s->fromEuler, s->toEuler, e));
                break;
            case RotateMode::LocalAxisAdd:
                // A turn multiplied on the right goes about the object's own axes, on the left
                // (next case) about those of the space the rotation was read in. Both build on
                // fromRotation, not on the current rotation, so steps do not pile up.
                q = s->fromRotation * Quaternion::Euler((s->toEuler - s->fromEuler) * e);
                break;
            case RotateMode::WorldAxisAdd:
                q = Quaternion::Euler((s->toEuler - s->fromEuler) * e) * s->fromRotation;
                break;
        }
        if (local)
            tr->SetLocalRotation(q);
        else
            tr->SetRotation(q);
    };
    return Tween(leaf);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.position(); },
                          [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

Tween Tweens::MoveX(Transform& t, float to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.position().x; }, [](Transform& x, float v) {
        // The position is read afresh at each step, so y and z keep what they hold now and a MoveY
        // can run on the same transform at the same time.
        Vector3 p = x.position();
        p.x = v;
        x.SetPosition(p);
    });
}

Tween Tweens::MoveY(Transform& t, float to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.position().y; }, [](Transform& x, float v) {
        Vector3 p = x.position();
        p.y = v;
        x.SetPosition(p);
    });
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.localPosition(); },
                          [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}

Tween Tweens::LocalMoveX(Transform& t, float to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.localPosition().x; },
                          [](Transform& x, float v) {
                              Vector3 p = x.localPosition();
                              p.x = v;
                              x.SetLocalPosition(p);
                          });
}

Tween Tweens::LocalMoveY(Transform& t, float to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.localPosition().y; },
                          [](Transform& x, float v) {
                              Vector3 p = x.localPosition();
                              p.y = v;
                              x.SetLocalPosition(p);
                          });
}

Tween Tweens::Scale(Transform& t, Vector3 to, double d) {
    return TransformTween(t, to, d, [](Transform& x) { return x.localScale(); },
                          [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, double duration, int vibrato, float elasticity) {
    auto leaf = MakeLeaf(duration, &t);
    leaf->ease = Ease::Linear;
    Transform* tr = &t;
    auto from = std::make_shared<Vector3>();
    // An odd number of half waves, so the last swing goes outward again: vibrato 1 gives 3 (out,
    // back, out), 10 gives 21.
    int halfWaves = 2 * std::max(1, vibrato) + 1;
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    leaf->startup = [from, tr] { *from = tr->localScale(); };
    leaf->apply = [from, tr, punch, halfWaves, elasticity](float e) {
        float phase = e * halfWaves;
        // In odd waves the sine is negative, and elasticity scales those swings back. With vibrato
        // 1 and e = 0.5, phase is 1.5, wave 1 and swing -1, so the offset is -0.5 * elasticity *
        // punch. The min keeps e = 1 in the last wave, where 1 - e is 0 and the start scale shows.
        int wave = std::min(static_cast<int>(phase), halfWaves - 1);
        float swing = std::sin(std::numbers::pi_v<float> * phase);
        float amplitude = (1 - e) * (wave % 2 == 1 ? elasticity : 1.0f);
        tr->SetLocalScale(*from + punch * (swing * amplitude));
    };
    return Tween(leaf);
}

Tween Tweens::ShakeScale(Transform& t, double duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    auto leaf = MakeLeaf(duration, &t);
    leaf->ease = Ease::Linear;
    Transform* tr = &t;
    struct State {
        Vector3 from;
        std::vector<Vector3> points;  // offsets, first and last zero
    };
    auto s = std::make_shared<State>();
    // One jolt is one segment between points: vibrato 10 over 0.5 seconds gives 5 segments and 6
    // points. The minimum of 2 leaves at least one point between the two zero ends.
    int jolts = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    Random* random = &Engine::Current().random();
    // The points are drawn when the tween starts, not when it is made, and a looping shake repeats
    // the same ones.
    leaf->startup = [s, tr, strength, jolts, randomness, fadeOut, random] {
        s->from = tr->localScale();
        s->points.assign(1, Vector3::zero());
        float angle = random->Range(0.0f, 360.0f);
        for (int k = 1; k < jolts; ++k) {
            // Each jolt turns back from the last one, give or take the randomness.
            angle = randomness >= 180 ? random->Range(0.0f, 360.0f)
                                      : angle + 180 + random->Range(-randomness, randomness);
            float rad = angle * std::numbers::pi_v<float> / 180;
            // With 5 jolts and fadeOut the sizes run 0.8, 0.6, 0.4, 0.2.
            float size = fadeOut ? 1 - static_cast<float>(k) / jolts : 1;
            float zSign = random->Range(-1.0f, 1.0f);
            s->points.push_back(
                Vector3::Scale(strength, Vector3(std::cos(rad), std::sin(rad), zSign)) * size);
        }
        s->points.push_back(Vector3::zero());
    };
    leaf->apply = [s, tr](float e) {
        if (s->points.size() < 2) return;
        float at = e * static_cast<float>(s->points.size() - 1);
        // The min keeps e = 1 in the last segment: with 6 points, at is 5 and i is 4, and the
        // blend ends on the final zero.
        std::size_t i = std::min(static_cast<std::size_t>(at), s->points.size() - 2);
        Vector3 offset = Vector3::Lerp(s->points[i], s->points[i + 1], at - static_cast<float>(i));
        tr->SetLocalScale(s->from + offset);
    };
    return Tween(leaf);
}

Tween Tweens::Rotate(Transform& t, Vector3 to, double d, RotateMode mode) {
    return RotateTween(t, to, d, mode, false);
}

Tween Tweens::LocalRotate(Transform& t, Vector3 to, double d, RotateMode mode) {
    return RotateTween(t, to, d, mode, true);
}

Tween Tweens::Fade(SpriteRenderer& s, float alpha, double d) {
    SpriteRenderer* sr = &s;
    // The colour is read at each step, so a fade changes alpha and leaves the other channels as
    // they are now.
    return To<float>([sr] { return sr->color().a; }, [sr](float a) { sr->SetColor(sr->color().WithAlpha(a)); },
                     alpha, d, &s);
}

Tween Tweens::ColorTo(SpriteRenderer& s, Color to, double d) {
    SpriteRenderer* sr = &s;
    return To<Color>([sr] { return sr->color(); }, [sr](Color c) { sr->SetColor(c); }, to, d, &s);
}

// The leaf has no length and no apply: the move that reaches the delay completes it and runs the
// callback, so even 0 seconds does not call back from in here. There is no link, so the callback
// must see to it that what it uses still exists. A kill without completion drops the call.
Tween Tweens::DelayedCall(double seconds, std::function<void()> callback, bool unscaledTime) {
    auto leaf = MakeLeaf(0, nullptr);
    leaf->delay = seconds > 0 ? seconds : 0;
    leaf->unscaled = unscaledTime;
    leaf->onComplete = std::move(callback);
    return Tween(leaf);
}

Sequence Tweens::NewSequence() {
    auto node = std::make_shared<tween_detail::SequenceNode>();
    node->ease = Ease::Linear;  // a sequence's own time runs straight
    // An empty sequence has no length and would complete on its first tick, so children should be
    // added straight away. They were registered as roots themselves; once nested, the runner skips
    // and drops them.
    TweenRunner::Current().Add(node);
    return Sequence(node);
}

void Tweens::SetCapacity(std::size_t capacity) { TweenRunner::Current().SetCapacity(capacity); }
std::size_t Tweens::ActiveCount() { return TweenRunner::Current().activeCount(); }
void Tweens::KillAll(bool complete) { TweenRunner::Current().KillAll(complete); }
void Tweens::Kill(const Object& target, bool complete) { TweenRunner::Current().Kill(target, complete); }

}  // namespace platform

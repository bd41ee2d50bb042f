#pragma once
// Making tweens. Every function makes a tween that plays in the current engine;
// see Tween.h for how tweens run. Durations are seconds.
//
// The generic To() tweens anything through a getter and a setter, guarded by the
// object they belong to; the user interface's images (fade, fill) use it.

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/scene/Color.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"

namespace platform {

class Transform;
class SpriteRenderer;

enum class RotateMode {
    Fast,           // the shortest way to the target angles (never a full turn)
    FastBeyond360,  // from the current angles to the target ones as written (-720: two turns)
    WorldAxisAdd,   // turns by the angles about the world axes
    LocalAxisAdd,   // turns by the angles about the object's own axes
};

namespace tween_detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline double Lerp(double a, double b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// A leaf tween registered with the current engine's runner.
std::shared_ptr<Leaf> MakeLeaf(double duration, const Object* link);
}  // namespace tween_detail

struct Tweens {
    // --- positions
    static Tween Move(Transform& t, Vector3 to, double duration);
    static Tween MoveX(Transform& t, float to, double duration);
    static Tween MoveY(Transform& t, float to, double duration);
    static Tween LocalMove(Transform& t, Vector3 to, double duration);
    static Tween LocalMoveX(Transform& t, float to, double duration);
    static Tween LocalMoveY(Transform& t, float to, double duration);

    // --- scales
    static Tween Scale(Transform& t, Vector3 to, double duration);
    static Tween Scale(Transform& t, float to, double duration) { return Scale(t, Vector3(to, to, to), duration); }
    // Out by `punch` and back, springing `vibrato` times; elasticity 0..1 is how far
    // it swings back past the start. Ends at the start scale.
    static Tween PunchScale(Transform& t, Vector3 punch, double duration, int vibrato = 10,
                            float elasticity = 1);
    // Random jolts of up to `strength`, `vibrato` per second, each turned up to
    // `randomness` degrees from the last (>= 180: any way); fading out if asked.
    // Ends at the start scale. Draws from the engine's random source.
    static Tween ShakeScale(Transform& t, double duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, double duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true) {
        return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
    }

    // --- rotations (Euler degrees)
    static Tween Rotate(Transform& t, Vector3 to, double duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 to, double duration, RotateMode mode = RotateMode::Fast);

    // --- sprites
    static Tween Fade(SpriteRenderer& s, float alpha, double duration);
    static Tween ColorTo(SpriteRenderer& s, Color to, double duration);

    // --- anything
    // From the getter's value when the tween starts to `to`; `link` (may be none)
    // is the object the value belongs to: the tween dies with it.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T to, double duration,
                    const Object* link = nullptr) {
        auto leaf = tween_detail::MakeLeaf(duration, link);
        auto from = std::make_shared<T>();
        leaf->startup = [from, getter] { *from = getter(); };
        leaf->apply = [from, setter, to](float e) { setter(tween_detail::Lerp(*from, to, e)); };
        return Tween(leaf);
    }
    // From `from` to `to`, handing each step to `onStep`.
    template <class T>
    static Tween Value(T from, std::type_identity_t<T> to, double duration,
                       std::type_identity_t<std::function<void(T)>> onStep,
                       const Object* link = nullptr) {
        auto leaf = tween_detail::MakeLeaf(duration, link);
        leaf->apply = [from, to, onStep](float e) { onStep(tween_detail::Lerp(from, to, e)); };
        return Tween(leaf);
    }
    // A fade of an alpha value (an image, a group), 0..1.
    static Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                      double duration, const Object* link) {
        return To<float>(std::move(getAlpha), std::move(setAlpha), to, duration, link);
    }
    // A fill amount (a filled image); the image bounds the value itself.
    static Tween Fill(std::function<float()> getFill, std::function<void(float)> setFill, float to,
                      double duration, const Object* link) {
        return To<float>(std::move(getFill), std::move(setFill), to, duration, link);
    }

    // Calls `callback` after `seconds` (a tween of nothing).
    static Tween DelayedCall(double seconds, std::function<void()> callback, bool unscaledTime = false);
    static Sequence NewSequence();

    // --- all tweens of the current engine
    static void SetCapacity(std::size_t capacity);
    static std::size_t ActiveCount();
    static void KillAll(bool complete = false);
    // The tweens linked to that object.
    static void Kill(const Object& target, bool complete = false);
};

}  // namespace platform

/*
 * Maps progress to eased progress, one formula per curve. Evaluate settles both ends first, then
 * picks the formula in a switch. Many in-out curves are built by InOut from their "in" half, and
 * the "in" bounce is OutBounce mirrored in time and value. There is no shared state, so it can be
 * called from any thread.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // about 10% overshoot

// Four arcs of one parabola, each shifted to its own low point and raised so that neighbours meet
// at 1. At t = 1/2.75 the second arc is 0.5/2.75 from its centre, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPow(float t, float p) { return std::pow(t, p); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned exactly because some formulas miss them: InExpo would give 2^-10,
    // about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return 1 - InPow(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return 1 - InPow(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return x * x * x * x; });
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return 1 - InPow(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return x * x * x * x * x; });
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return std::pow(2.0f, 10 * x - 10); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic:
            return InOut(t, [](float x) {
                if (x <= 0) return 0.0f;
                return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
            });
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0; at t = 0.5 the result is about 1.088, already past the target.
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            // InOut halves the dip, so the constant is raised by 1.525 to about 2.59, which keeps
            // the overshoot near 10%.
            return InOut(t, [](float x) { return (kBack * 1.525f + 1) * x * x * x - kBack * 1.525f * x * x; });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace platform

#pragma once
// A curve of keys (time, value, tangents) evaluated with cubic Hermite pieces
// between keys and held flat before the first and after the last.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keeps the keys in time order.
    void AddKey(Keyframe key);
    // 0 without keys.
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform

#pragma once
// The darkening mask's material: which hole it cuts (its "shader") and the
// properties that place the hole, in the canvas's local units:
//   "_Center"              the hole's centre (x, y, 0, 0)
//   "_SliderX", "_SliderY" half width and half height of a rectangular hole
//   "_Slider"              radius of a circular hole
// GuideMaskImage draws by it.

#include <array>
#include <map>
#include <string>

namespace framework {

class MaskMaterial {
public:
    enum class Shader { Rect, Circle };

    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kSliderX = "_SliderX";
    static constexpr const char* kSliderY = "_SliderY";
    static constexpr const char* kSlider = "_Slider";

    explicit MaskMaterial(Shader shader) : shader_(shader) {}

    Shader shader() const { return shader_; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetVector(const std::string& name, std::array<float, 4> value) { vectors_[name] = value; }
    std::array<float, 4> GetVector(const std::string& name) const {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? std::array<float, 4>{0, 0, 0, 0} : it->second;
    }
    bool HasProperty(const std::string& name) const { return floats_.contains(name) || vectors_.contains(name); }

private:
    Shader shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::array<float, 4>> vectors_;
};

}  // namespace framework

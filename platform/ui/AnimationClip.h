#pragma once
// One animation of the animator stand-in, as a template describes it: tracks
// that move a property of an object below the animator through keys (linear
// between keys), and events that call a method by name at a time.
//
//   {"duration": 0.3, "loop": false, "next": "idle",
//    "tracks": [{"path": "Panel", "property": "localScale",
//                "keys": [[0, [0.8, 0.8, 1]], [0.3, [1, 1, 1]]]}],
//    "events": [{"time": 0.3, "function": "Close"}]}
//
// Properties: "localPosition", "localScale", "localEulerAngles" (3 numbers),
// "anchoredPosition" (2), "color" (4), "alpha" (the object's canvas group, else
// its graphic), "fillAmount" (an image) and "active" (on from 0.5, no blending).
// A path is relative to the animator's object; "" is that object. The duration
// defaults to the last key or event.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

struct AnimationClip {
    enum class Property {
        LocalPosition,
        LocalScale,
        LocalEulerAngles,
        AnchoredPosition,
        Color,
        Alpha,
        FillAmount,
        Active
    };

    struct Key {
        float time = 0;
        std::vector<float> value;
    };
    struct Track {
        std::string path;
        Property property = Property::LocalScale;
        std::vector<Key> keys;  // by time
        // The value at a time (the first and last keys hold outside them).
        std::vector<float> Sample(float time) const;
    };
    struct Event {
        float time = 0;
        std::string function;
        std::string parameter;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::string next;  // the clip that follows when this one ends
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time

    // None, with the reason in `error`, for a clip that does not read.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& j, std::string name,
                                                 std::string& error);
    static std::optional<Property> PropertyNamed(const std::string& name);
};

}  // namespace platform::ui

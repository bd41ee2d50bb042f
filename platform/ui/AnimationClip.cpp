/*
 * Reads an animation clip from JSON and gives the value of a track at a given time. FromJson looks
 * up each track's property, reads its keys to the number of floats that property takes, and sorts
 * keys and events by time. Sample depends on this: its search needs sorted keys, and its blend
 * needs neighbouring values of equal width. When FromJson returns nothing, error says why; on
 * success error is left as it was.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <map>

namespace platform::ui {
namespace {

// There is no default label, so a compiler can warn when a new property is missing here; the last
// return is for values outside the enum.
std::size_t Width(AnimationClip::Property p) {
    using P = AnimationClip::Property;
    switch (p) {
        case P::LocalPosition:
        case P::LocalScale:
        case P::LocalEulerAngles:
            return 3;
        case P::AnchoredPosition:
            return 2;
        case P::Color:
            return 4;
        case P::Alpha:
        case P::FillAmount:
        case P::Active:
            return 1;
    }
    return 1;
}

// A single number or boolean fills every component: 2 for a localScale reads as 2, 2, 2. A list
// must have exactly width numbers, so a color needs all four. On false, out may be partly filled.
bool ReadValue(const nlohmann::json& v, std::size_t width, std::vector<float>& out) {
    out.clear();
    if (v.is_number()) {
        out.assign(width, v.get<float>());
        return true;
    }
    if (v.is_boolean()) {
        out.assign(width, v.get<bool>() ? 1.0f : 0.0f);
        return true;
    }
    if (!v.is_array() || v.size() != width) return false;
    for (auto& x : v) {
        if (!x.is_number()) return false;
        out.push_back(x.get<float>());
    }
    return true;
}

}  // namespace

std::optional<AnimationClip::Property> AnimationClip::PropertyNamed(const std::string& name) {
    static const std::map<std::string, Property> names{
        {"localPosition", Property::LocalPosition},
        {"localScale", Property::LocalScale},
        {"localEulerAngles", Property::LocalEulerAngles},
        {"anchoredPosition", Property::AnchoredPosition},
        {"color", Property::Color},
        {"alpha", Property::Alpha},
        {"fillAmount", Property::FillAmount},
        {"active", Property::Active}};
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::vector<float> AnimationClip::Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave time strictly between the first and last key, so after is neither
    // begin nor end and both neighbours exist. Where inner keys share a time, a is the last listed
    // of them, which makes the value jump there.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    // An on/off value is not blended; it holds until the next key.
    if (property == Property::Active) return a.value;
    float span = b.time - a.time;
    // Keys at 0 and 2 with values 10 and 20 give f = 0.25 at time 0.5, and so 12.5. Angles blend
    // as plain numbers too: 350 to 10 goes down through 180.
    float f = span > 0 ? (time - a.time) / span : 1;
    std::vector<float> v(a.value.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, std::string name,
                                                     std::string& error) {
    if (!j.is_object()) {
        error = "clip " + name + " is not an object";
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = std::move(name);
    clip.loop = j.value("loop", false);
    clip.next = j.value("next", std::string());
    // The latest key or event time, never below 0; it becomes the duration when the clip gives
    // none.
    float last = 0;
    if (auto it = j.find("tracks"); it != j.end()) {
        if (!it->is_array()) {
            error = "clip " + clip.name + ": tracks must be a list";
            return std::nullopt;
        }
        for (auto& t : *it) {
            Track track;
            track.path = t.value("path", std::string());
            auto property = PropertyNamed(t.value("property", std::string()));
            if (!property) {
                error = "clip " + clip.name + ": unknown property \"" +
                        t.value("property", std::string()) + "\"";
                return std::nullopt;
            }
            track.property = *property;
            auto keys = t.find("keys");
            if (keys == t.end() || !keys->is_array() || keys->empty()) {
                error = "clip " + clip.name + ": a track needs keys";
                return std::nullopt;
            }
            for (auto& k : *keys) {
                Key key;
                const nlohmann::json* value = nullptr;
                // A key is either a pair such as [0.5, 1] or an object with t and v. If neither
                // form fits, value stays null and the whole clip is refused.
                if (k.is_array() && k.size() == 2 && k[0].is_number()) {
                    key.time = k[0].get<float>();
                    value = &k[1];
                } else if (k.is_object() && k.contains("t") && k["t"].is_number() &&
                           k.contains("v")) {
                    key.time = k["t"].get<float>();
                    value = &k["v"];
                }
                if (!value || !ReadValue(*value, Width(track.property), key.value)) {
                    error = "clip " + clip.name + ": a key of " +
                            t.value("property", std::string()) + " does not read";
                    return std::nullopt;
                }
                last = std::max(last, key.time);
                track.keys.push_back(std::move(key));
            }
            // Keys may be listed in any order. The sort is stable because the listed order of keys
            // with equal times decides which value Sample jumps to.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Key& a, const Key& b) { return a.time < b.time; });
            clip.tracks.push_back(std::move(track));
        }
    }
    // Unlike tracks, events that are not a list are passed over without an error.
    if (auto it = j.find("events"); it != j.end() && it->is_array()) {
        for (auto& e : *it) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
                error = "clip " + clip.name + ": an event needs a function";
                return std::nullopt;
            }
            Event ev{e.value("time", 0.0f), e["function"].get<std::string>(),
                     e.value("parameter", std::string())};
            last = std::max(last, ev.time);
            clip.events.push_back(std::move(ev));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    // A duration in the JSON wins over the latest time, even when it is shorter than the keys.
    clip.duration = j.value("duration", last);
    if (clip.duration < 0) clip.duration = 0;
    return clip;
}

}  // namespace platform::ui

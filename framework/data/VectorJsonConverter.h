#pragma once
// JSON form of the vector types (2-, 3- and 4-component float vectors, 2- and
// 3-component integer vectors): an object with "x", "y" and, as the type has them, "z"
// and "w". Any type shaped like one (only those members, all float or all int) is
// written and read this way by the JSON layer.

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace framework {

namespace detail {
template <class V> concept HasXY = requires(V v) { v.x; v.y; };
template <class V> concept HasZ = requires(V v) { v.z; };
template <class V> concept HasW = requires(V v) { v.w; };
template <class V> constexpr std::size_t ComponentCount() { return 2 + (HasZ<V> ? 1 : 0) + (HasW<V> ? 1 : 0); }
template <class V> using Component = std::remove_cvref_t<decltype(std::declval<V&>().x)>;
}  // namespace detail

template <class V>
concept VectorType = detail::HasXY<V> && std::is_aggregate_v<V> &&
                     (std::is_same_v<detail::Component<V>, float> || std::is_same_v<detail::Component<V>, int>) &&
                     sizeof(V) == detail::ComponentCount<V>() * sizeof(detail::Component<V>) &&
                     (!detail::HasW<V> || detail::HasZ<V>) &&
                     (std::is_same_v<detail::Component<V>, float> || !detail::HasW<V>);

class VectorJsonConverter {
public:
    int decimals = 0;
    bool roundFloats = false;

    VectorJsonConverter() = default;
    explicit VectorJsonConverter(int decimalCount) : decimals(decimalCount), roundFloats(true) {}

    template <class T>
    static constexpr bool CanConvert() { return VectorType<T>; }

    template <VectorType V>
    nlohmann::json Write(const V& value) const {
        nlohmann::json out = nlohmann::json::object();
        out["x"] = Component(value.x);
        out["y"] = Component(value.y);
        if constexpr (detail::HasZ<V>) out["z"] = Component(value.z);
        if constexpr (detail::HasW<V>) out["w"] = Component(value.w);
        return out;
    }

    // Missing members read as 0; a member of the wrong kind throws the JSON layer's error.
    template <VectorType V>
    V Read(const nlohmann::json& json) const {
        if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a vector must be a JSON object", &json);
        V value{};
        value.x = Member<detail::Component<V>>(json, "x");
        value.y = Member<detail::Component<V>>(json, "y");
        if constexpr (detail::HasZ<V>) value.z = Member<detail::Component<V>>(json, "z");
        if constexpr (detail::HasW<V>) value.w = Member<detail::Component<V>>(json, "w");
        return value;
    }

private:
    nlohmann::json Component(int v) const { return v; }
    nlohmann::json Component(float v) const {
        if (!roundFloats) return v;
        double scale = std::pow(10.0, decimals);
        return std::floor(static_cast<double>(v) * scale) / scale;
    }
    template <class C>
    static C Member(const nlohmann::json& json, const char* name) {
        auto it = json.find(name);
        if (it == json.end()) return C{};
        if (!it->is_number()) throw nlohmann::json::type_error::create(302, std::string("vector member ") + name + " is not a number", &json);
        return it->get<C>();
    }
};

}  // namespace framework

NLOHMANN_JSON_NAMESPACE_BEGIN
template <class V>
    requires framework::VectorType<V>
struct adl_serializer<V, void> {
    static void to_json(json& j, const V& value) { j = framework::VectorJsonConverter{}.Write(value); }
    static void from_json(const json& j, V& value) { value = framework::VectorJsonConverter{}.Read<V>(j); }
};
NLOHMANN_JSON_NAMESPACE_END

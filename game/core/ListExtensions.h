#pragma once
// Small list helpers: an in-place shuffle, a checked swap, a random pick and a log line.
// Chance comes from the engine's random source unless one is given.

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

struct ListExtensions {
    // Walks from the back, swapping each place with one drawn from [0, count) folded
    // into the places not yet passed.
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list, platform::Random& random) {
        if (list.size() < 2) return list;
        const int count = static_cast<int>(list.size());
        for (int i = count - 1; i >= 0; --i) {
            int r = random.Range(0, count);
            Swap(list, static_cast<std::size_t>(i), static_cast<std::size_t>(r % (i + 1)));
        }
        return list;
    }
    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list) {
        return ShuffleList(list, platform::Engine::Current().random());
    }

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t first, std::size_t second) {
        if (list.size() < 2) throw std::invalid_argument("List count should be at least 2 for a swap.");
        if (first >= list.size()) throw std::out_of_range("FirstIndex cannot be negative or out of range.");
        if (second >= list.size()) throw std::out_of_range("SecondIndex cannot be negative or out of range.");
        if (first == second) return;
        using std::swap;
        swap(list[first], list[second]);
    }

    // Throws std::out_of_range for an empty list, which has nothing to pick.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list, platform::Random& random) {
        if (list.empty()) throw std::out_of_range("list is empty");
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        return RandomItem(list, platform::Engine::Current().random());
    }

    template <class T>
    static void LogList(const std::vector<T>& list) {
        LogList(list, [](const T& item) { return TextOf(item); });
    }
    template <class T, class Selector>
    static void LogList(const std::vector<T>& list, Selector selector) {
        std::string line;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) line += "-";
            line += TextOf(std::invoke(selector, list[i]));
        }
        platform::Log::Info(line);
    }

private:
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::is_convertible_v<const V&, std::string>) {
            return std::string(value);
        } else if constexpr (std::is_enum_v<V>) {
            return std::to_string(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::is_arithmetic_v<V>) {
            return std::to_string(value);
        } else {
            return value.ToString();
        }
    }
};

}  // namespace game

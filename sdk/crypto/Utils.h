#pragma once
// Conversions of time, numbers, addresses and hashes shared by the SDK and the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneUtils.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "sdk/time/DateTime.h"

namespace sdk {

class Utils {
public:
    static constexpr const char* splitNormal = ".";
    static constexpr const char* splitOther = ",";

    // MD5 of the bytes as 32 lower-case hexadecimal digits (also for empty text).
    static std::string MD5String(std::string_view content);
    // The span from 1970-01-01 00:00 to the reading as it stands (a local reading gives
    // local wall-clock milliseconds), rounded to the nearest.
    static std::int64_t ToMilliseconds(const DateTime& time);
    static std::int64_t ToSeconds(const DateTime& time);
    static std::string str(std::int64_t value) { return std::to_string(value); }
    // A new random GUID text, 8-4-4-4-12 lower-case hexadecimal digits. Drawn from the
    // system's entropy, not the seedable game source: two installs must never share one.
    static std::string getuuId();
    // The local reading in universal time, plus the hours.
    static DateTime ConvertTimeToUtc(const DateTime& time, double hours);
    // The text's bytes in an encoding: UTF-8, UTF-16 little-endian ("Unicode") or ASCII
    // (a character outside it becomes "?").
    enum class Encoding { UTF8, Unicode, ASCII };
    // Base64 of the text's bytes in the encoding; the text itself when it cannot be
    // encoded (it is not UTF-8).
    static std::string Base64Encode(std::string_view source, Encoding encoding = Encoding::UTF8);

    // Letters, digits and !()*-._ stay, a blank becomes "+", every other byte "%XX".
    static std::optional<std::string> UrlEncode(const std::optional<std::string>& value);
    static std::string UrlEncode(std::string_view bytes);
    // The same over `count` bytes from `offset` of an array (none: a missing array). When
    // nothing needs encoding the array itself comes back, unless it was only a part of it
    // or `alwaysCreateNewReturnValue` asks for a copy. Throws as the parameter check does.
    using Bytes = std::shared_ptr<std::vector<std::uint8_t>>;
    static Bytes UrlEncode(const Bytes& bytes, int offset, int count, bool alwaysCreateNewReturnValue = false);
    // False for a missing array with nothing to read; a missing array with a count, or an
    // offset or count outside the array, throws std::invalid_argument.
    static bool ValidateUrlEncodingParameters(const Bytes& bytes, int offset, int count);
    static bool IsUrlSafeChar(char ch);
    static char IntToHex(int n);

    static std::string NumberToUnit(std::string_view value);
    static std::string NumberToUnit(double value);
    static std::string NumberToUnit(float value);
    static std::string GetRealNum(std::string_view num);
    static std::string CombineFloatTemp(std::string_view value, int lenth);
    static std::string NumberTrimTemp(std::string_view s);
    static std::string NumberTrim(std::string_view s);
    static std::string ConvertToKMG(double data, int decimalPlaces);
    static double Decimal2(double num);
    static int largest(float value);
    template <class T>
    static std::string ToSqlType() {
        if constexpr (std::is_same_v<T, std::string>) return "TEXT";
        else if constexpr (std::is_integral_v<T>) return "INTEGER";
        else if constexpr (std::is_floating_point_v<T>) return "REAL";
        else return typeid(T).name();
    }
    // Random letters and digits; at least one character.
    static std::string getRandomString(int length);

    // A number's default text: the shortest that reads back the same.
    static std::string DefaultText(double value);

    // --- the scene
    // A new child of `trans` with a layout box, at its origin: zero position, no rotation,
    // unit scale.
    static platform::GameObject* AddChild(platform::Transform& trans);
    // Anchors the box to the whole parent, then pins it to the parent's edges with the
    // screen's size (height for top and bottom, width for left and right).
    static void resetRectTransform(platform::ui::RectTransform& rect);
    // Destroys every child, last first (at the end of the frame).
    static void ClearChildren(platform::Transform& trans);
    // The object's component of type T, attached first when missing.
    template <class T>
    static T& AddComponent(platform::Transform& tran) {
        return platform::SceneUtils::GetOrAddComponent<T>(tran.gameObject());
    }
};

}  // namespace sdk

#pragma once
// Text helpers: unpacking of packed JSON documents, MD5 and URL-safe Base64 for request
// signing, and small checks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class StringCategory {
public:
    static constexpr char padding[] = {'='};

    // Base64, then gzip, then text. Throws std::runtime_error with the reason on input
    // that is not Base64 or not gzip. With useUTF8 false the bytes are read as UTF-16LE.
    static std::string Decompress(std::string_view s, bool useUTF8 = true);
    // As Decompress, but logs the reason and gives none.
    static std::optional<std::string> TryDecompress(std::string_view s);
    // Empty text comes back unchanged; otherwise 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view source);
    // Base64 re-encoded without "=" padding, "+" as "-", "/" as "_". Throws
    // std::invalid_argument when the input is not Base64.
    static std::string URLSafe(std::string_view toEncodeAsBytes);
    static bool IsBase64String(std::string_view s);
    // Longer addresses than the mail standard allows are refused outright.
    static constexpr std::size_t kMaxEmailLength = 254;
    static bool IsEmail(std::string_view inputData);
    // Throws std::invalid_argument when a piece is not a whole number.
    static std::vector<int> SplitToIntArray(std::string_view inputData, char separator);
    static bool IsNullOrEmpty(std::string_view source) { return source.empty(); }
    static bool ContainsIgnoreCase(std::string_view source, std::string_view value);
    // ASCII case only: header and member names.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // The bytes as text, every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string ToValidUtf8(std::string_view bytes);
};

}  // namespace sdk

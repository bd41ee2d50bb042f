#pragma once
// What the fuzz targets share: the input as text, a quiet log, and a packed (Base64 of
// gzip) form so the readers behind the unpacking see the fuzzer's bytes too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/Crypto.h"
#include "platform/core/Log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Readers log every fault they meet; the fuzzer's output would drown in it.
inline void QuietLog() {
    static const bool once = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

inline std::string Packed(std::string_view text) {
    return platform::Crypto::Base64Encode(platform::Crypto::GzipCompress(text));
}

}  // namespace fuzz

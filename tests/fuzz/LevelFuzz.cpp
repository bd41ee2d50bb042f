// Packed levels: the input as a packed level text, and packed (so the board reader sees
// the bytes themselves).

#include "framework/level/LevelPacking.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::Text(data, size);
    (void)framework::LevelPacking::Decode(text);
    (void)framework::LevelPacking::Decode(fuzz::Packed(text));
    return 0;
}

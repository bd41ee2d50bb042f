// GIF pictures, every frame.

#include "platform/render/GifDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

// Frames and result are both dropped, so only a fault during decoding, such as a crash, stops the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    (void)platform::render::GifDecoder::Decode(fuzz::Text(data, size),
                                               [](platform::render::GifFrame) { return true; });
    return 0;
}

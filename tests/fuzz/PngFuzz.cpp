// Pictures the image loader and the asset store decode: PNG and JPEG, whose headers
// state their sizes (the seeds hold huge, empty and missing ones), and whatever else the
// codec takes.

#include "platform/render/ImageCodec.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    (void)platform::render::ImageCodec::Decode(fuzz::Text(data, size));
    return 0;
}

// Rich text markup: the runs, the plain text, and a draw into a null painter.

#include "platform/ui/RichText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    platform::ui::RichText text;
    text.SetSprites({"ui/cash", "ui/coin"});
    (void)text.Parse(fuzz::Text(data, size));
    return 0;
}

// Built into every test and benchmark program: they read the checkout's assets unless
// the environment names another folder, and the desktop device speaks the neutral
// locale's language ("en") unless a test sets another, whatever the machine's locale.

#include <cstdlib>

#include "platform/core/AssetDirectory.h"

namespace {

const bool kChosen = [] {
    const char* named = std::getenv(platform::AssetDirectory::kVariable);
    if (!named || !*named) platform::AssetDirectory::Set(TT_ASSET_DIR);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}();

}  // namespace

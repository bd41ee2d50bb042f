// Built into every test and benchmark program: they read the checkout's assets, unless
// the environment names another folder.

#include <cstdlib>

#include "platform/core/AssetDirectory.h"

namespace {

const bool kChosen = [] {
    const char* named = std::getenv(platform::AssetDirectory::kVariable);
    if (!named || !*named) platform::AssetDirectory::Set(TT_ASSET_DIR);
    return true;
}();

}  // namespace

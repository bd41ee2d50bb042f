#include "rewards/withdraw/TopToastHost.h"

#include "platform/core/Log.h"

namespace rewards {
namespace {

TopToastHost::Show& Installed() {
    static TopToastHost::Show show;
    return show;
}

}  // namespace

void TopToastHost::ShowTopToast(const std::string& title, const std::string& tips, float seconds) {
    if (Installed()) {
        Installed()(title, tips, seconds);
        return;
    }
    platform::Log::Info("top toast: " + title + " / " + tips);
}

void TopToastHost::Install(Show show) { Installed() = std::move(show); }

}  // namespace rewards

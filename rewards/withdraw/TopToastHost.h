#pragma once
// Where the withdraw flow's top toasts go: a title and a text shown for some seconds
// above every other view. The toast views are the game's; until the game installs how
// to show them, a top toast is only logged.

#include <functional>
#include <string>

namespace rewards {

class TopToastHost {
public:
    using Show = std::function<void(const std::string& title, const std::string& tips, float seconds)>;

    static void ShowTopToast(const std::string& title, const std::string& tips, float seconds);
    // None restores the logging default.
    static void Install(Show show);
};

}  // namespace rewards

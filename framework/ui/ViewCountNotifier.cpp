/*
 * Keeps one list of handlers for the whole process and calls them in the order they subscribed.
 */
#include "framework/ui/ViewCountNotifier.h"

#include <algorithm>

namespace framework {

std::vector<ViewCountNotifier::Handler>& ViewCountNotifier::Handlers() {
    static std::vector<Handler> handlers;
    return handlers;
}

void ViewCountNotifier::SubscribeChildrenCountChanged(Handler handler) {
    if (!handler) return;
    auto& list = Handlers();
    if (std::find(list.begin(), list.end(), handler) != list.end()) return;
    list.push_back(std::move(handler));
}

void ViewCountNotifier::RaiseChildrenCountChanged(const std::string& rootName, int count) {
    // Looping over a copy lets a handler subscribe another during the call; the newcomer hears the
    // next count.
    auto copy = Handlers();
    for (auto& h : copy) h(rootName, count);
}

void ViewCountNotifier::ResetForTests() { Handlers().clear(); }

}  // namespace framework

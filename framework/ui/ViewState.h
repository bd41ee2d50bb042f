#pragma once
// What a view reports to its opener.

#include <functional>

namespace framework {

enum class ViewState {
    ShowSuccess = 0,        // the view is under its root (from Init)
    BusinessCompleted = 1,  // claimed, confirmed, the cut scene ended
    BusinessFailed = 2,     // refused, cancelled, a wrong code
    Destroy = 3,            // the view has closed (from Close)
};

using ViewStateHandler = std::function<void(ViewState)>;

}  // namespace framework

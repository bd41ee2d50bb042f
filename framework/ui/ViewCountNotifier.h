#pragma once
// Tells whoever listens how many views a root holds, after every opening and
// every closing: (the root's object name, the count). A handler subscribed twice
// hears each announcement once; there is no unsubscribing, subscribers live as
// long as the game.

#include <string>
#include <vector>

#include "platform/core/Delegate.h"

namespace framework {

class ViewCountNotifier {
  public:
    using Handler = platform::Delegate<const std::string&, int>;

    static void SubscribeChildrenCountChanged(Handler handler);
    static void RaiseChildrenCountChanged(const std::string& rootName, int count);
    // Forgets every handler (between tests).
    static void ResetForTests();

  private:
    static std::vector<Handler>& Handlers();
};

}  // namespace framework

#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// Raised by the event bus when a listener's signature does not match its id's.
class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace framework

#include "framework/config/AccountType.h"

namespace framework {

std::string AccountTypeName(AccountType type) {
    std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace framework

#pragma once
// The three props that help the player.

#include <string_view>
#include <utility>

#include "framework/data/EnumNames.h"

namespace framework {

enum class PropType { Back = 0, Remove = 1, Shuffle = 2 };

template <>
struct EnumNames<PropType> {
    static constexpr std::pair<PropType, std::string_view> entries[] = {
        {PropType::Back, "Back"}, {PropType::Remove, "Remove"}, {PropType::Shuffle, "Shuffle"}};
};

}  // namespace framework

#pragma once
// The web-ad placements of the reward screens, as the web-ad waterfall knows them.

namespace rewards {

struct H5AdScenes {
    static constexpr const char* Float = "float_h5";
    static constexpr const char* Icon = "icon_h5";
    static constexpr const char* CashReplace = "cashReplace_h5";
    static constexpr const char* ChestReplace = "chestReplace_h5";
    static constexpr const char* LevelPassReplace = "levelPassReplace_h5";
};

}  // namespace rewards

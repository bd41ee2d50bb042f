/*
 * Gives the names as compile-time C strings, once as single constants for the place that reports
 * an event and once together in All for code that walks the whole set. The constants are spelled
 * out first and All is built from them, so the text of an event exists in one place only. Nothing
 * here sends anything or holds state. As static constexpr members they are implicitly inline, so
 * several source files can include the header without clashing definitions.
 */
#pragma once
// The names of the game's analytics events. Each constant is named as its text.

#include <array>

namespace framework {

// Adding an event takes three edits: the constant, its entry in All and the size of All. A
// misspelt constant fails to compile, whereas a misspelt string literal would pass unnoticed as a
// new event name.
struct AnalyticsEvents {
    // app_open is a prefix of app_open_suc, so names must be matched whole; a prefix test would
    // take one for the other. The three app_ names fill All[0] to All[2].
    static constexpr const char* app_open = "app_open";
    static constexpr const char* app_open_suc = "app_open_suc";
    static constexpr const char* app_exit = "app_exit";
    // The guide_ names fill All[3] to All[7]. guide_redeem_click and guide_redeem1_click differ by
    // one digit and are separate events.
    static constexpr const char* guide_start_click = "guide_start_click";
    static constexpr const char* guide_game_tips = "guide_game_tips";
    static constexpr const char* guide_tile_suc = "guide_tile_suc";
    static constexpr const char* guide_redeem_click = "guide_redeem_click";
    static constexpr const char* guide_redeem1_click = "guide_redeem1_click";
    // The game_ names fill All[8] to All[23]. The word after the prefix groups them further:
    // level, suc, fail, dollar, chest and props.
    static constexpr const char* game_level_enter = "game_level_enter";
    static constexpr const char* game_level_suc = "game_level_suc";
    static constexpr const char* game_suc_adclick = "game_suc_adclick";
    static constexpr const char* game_suc_close = "game_suc_close";
    static constexpr const char* game_level_fail = "game_level_fail";
    static constexpr const char* game_fail_replay = "game_fail_replay";
    static constexpr const char* game_fail_skip = "game_fail_skip";
    static constexpr const char* game_dollar_show = "game_dollar_show";
    static constexpr const char* game_dollar_adclick = "game_dollar_adclick";
    static constexpr const char* game_dollar_close = "game_dollar_close";
    static constexpr const char* game_chest_show = "game_chest_show";
    static constexpr const char* game_chest_adclick = "game_chest_adclick";
    static constexpr const char* game_chest_close = "game_chest_close";
    static constexpr const char* game_props_return = "game_props_return";
    static constexpr const char* game_props_clean = "game_props_clean";
    static constexpr const char* game_props_refresh = "game_props_refresh";
    // The redeem_ names fill All[24] to All[47], the largest group with 24 of the 56.
    static constexpr const char* redeem_icon_click = "redeem_icon_click";
    static constexpr const char* redeem_ui_show = "redeem_ui_show";
    static constexpr const char* redeem_user_click = "redeem_user_click";
    static constexpr const char* redeem_user_show = "redeem_user_show";
    static constexpr const char* redeem_user_submit = "redeem_user_submit";
    static constexpr const char* redeem_user_close = "redeem_user_close";
    static constexpr const char* redeem_code_open = "redeem_code_open";
    static constexpr const char* redeem_code_pass = "redeem_code_pass";
    static constexpr const char* redeem_code_close = "redeem_code_close";
    static constexpr const char* redeem_task_finish = "redeem_task_finish";
    static constexpr const char* redeem_level_click = "redeem_level_click";
    static constexpr const char* redeem_multiply_show = "redeem_multiply_show";
    static constexpr const char* redeem_multiply_click = "redeem_multiply_click";
    static constexpr const char* redeem_multiply_timeup = "redeem_multiply_timeup";
    static constexpr const char* redeem_multiply_later = "redeem_multiply_later";
    static constexpr const char* redeem_multiply_now = "redeem_multiply_now";
    static constexpr const char* redeem_review_show = "redeem_review_show";
    static constexpr const char* redeem_suc = "redeem_suc";
    static constexpr const char* redeem_spin_show = "redeem_spin_show";
    static constexpr const char* redeem_spin_go = "redeem_spin_go";
    static constexpr const char* redeem_spin_reward = "redeem_spin_reward";
    static constexpr const char* redeem_undone_show = "redeem_undone_show";
    static constexpr const char* redeem_undone_go = "redeem_undone_go";
    static constexpr const char* redeem_undone_later = "redeem_undone_later";
    // The setting_ names fill All[48] to All[55]. Each switch has a single name for both
    // directions, so the name alone does not tell whether the setting went on or off.
    static constexpr const char* setting_icon_click = "setting_icon_click";
    static constexpr const char* setting_ui_show = "setting_ui_show";
    static constexpr const char* setting_sound_switch = "setting_sound_switch";
    static constexpr const char* setting_music_switch = "setting_music_switch";
    static constexpr const char* setting_vibration_switch = "setting_vibration_switch";
    static constexpr const char* setting_policy_click = "setting_policy_click";
    static constexpr const char* setting_terms_click = "setting_terms_click";
    static constexpr const char* setting_ui_close = "setting_ui_close";

    // Holds the constants in their order of declaration. The size is written by hand: one entry
    // too many fails to compile, but one too few compiles and leaves a null pointer at the end,
    // which a loop that builds strings from the entries would trip over. The entries are pointers,
    // so compare them as text, for example through std::string_view, and not with ==.
    static constexpr std::array<const char*, 56> All{
        app_open, app_open_suc, app_exit, guide_start_click, guide_game_tips, guide_tile_suc,
        guide_redeem_click, guide_redeem1_click, game_level_enter, game_level_suc, game_suc_adclick,
        game_suc_close, game_level_fail, game_fail_replay, game_fail_skip, game_dollar_show,
        game_dollar_adclick, game_dollar_close, game_chest_show, game_chest_adclick,
        game_chest_close, game_props_return, game_props_clean, game_props_refresh,
        redeem_icon_click, redeem_ui_show, redeem_user_click, redeem_user_show, redeem_user_submit,
        redeem_user_close, redeem_code_open, redeem_code_pass, redeem_code_close,
        redeem_task_finish, redeem_level_click, redeem_multiply_show, redeem_multiply_click,
        redeem_multiply_timeup, redeem_multiply_later, redeem_multiply_now, redeem_review_show,
        redeem_suc, redeem_spin_show, redeem_spin_go, redeem_spin_reward, redeem_undone_show,
        redeem_undone_go, redeem_undone_later, setting_icon_click, setting_ui_show,
        setting_sound_switch, setting_music_switch, setting_vibration_switch, setting_policy_click,
        setting_terms_click, setting_ui_close
    };
};

}  // namespace framework

#pragma once

// The keys that the main window's layout and its handlers have in common. That of an element with a value is also its
// key in the settings file.
namespace core::keys {

inline constexpr const char* INTERFACE = "-INTERFACE-";
inline constexpr const char* AUTO_KICK = "-AUTO_KICK-";
inline constexpr const char* COLOR_HEX = "-COLOR-HEX-";
inline constexpr const char* OUTPUT = "-OUTPUT-";

inline constexpr const char* QOS_SCHEDULER = "-QOS_SCHEDULER-";
inline constexpr const char* QOS_APP = "-QOS_APP-";
inline constexpr const char* QOS_DSCP = "-QOS_DSCP-";

inline constexpr const char* OPEN_HOTKEY_WINDOW = "-OPEN_HOTKEY_WINDOW-";
inline constexpr const char* APPLY_ALL = "-APPLY_ALL-";
inline constexpr const char* RESET_ALL = "-RESET_ALL-";
inline constexpr const char* RESET_DEFAULT = "-RESET_DEFAULT-";
inline constexpr const char* RESTORE_BG_COLOR = "-RESTORE_BG_COLOR-";
inline constexpr const char* CHECK_STATUS = "-CHECK_STATUS-";
inline constexpr const char* USE_SETTINGS = "-USE_SETTINGS-";
inline constexpr const char* AUTO_TUNE = "-AUTO_TUNE-";
inline constexpr const char* OPEN_DEVICE_MANAGER = "-OPEN_DEVICE_MANAGER-";

struct SliderKeys {
    const char* slider;
    const char* value_text;  // the number shown above it
};

inline constexpr SliderKeys DELAY{"-SLIDER_DELAY-", "-DELAY_VALUE_TEXT-"};
inline constexpr SliderKeys HITREG{"-SLIDER_HITREG-", "-HITREG_VALUE_TEXT-"};

}  // namespace core::keys

#pragma once

#include "platform/forms.h"

// The fonts and colours that the main window and the installer have in common.
namespace core {

inline constexpr platform::forms::Font FONT_UI{"Microsoft JhengHei", 11};

using platform::forms::ButtonColours;

inline constexpr struct {
    ButtonColours OPTIMIZE{"white", "#4571ec"};
    ButtonColours APPLY_ALL{"white", "#6ef157"};
    ButtonColours RESET_ALL{"white", "#e65356"};
    ButtonColours CHECK_STATUS{"white", "#8B7FD6"};
    ButtonColours USE_SETTINGS{"white", "#f0a03f"};
    ButtonColours AUTO_TUNE{"white", "#6466FC"};
    ButtonColours DEVICE_MGR{"white", "#444444"};
    ButtonColours PROFILE_LATENCY{"white", "#1E90FF"};
    ButtonColours PROFILE_STABILITY{"white", "#6120AC"};
    ButtonColours PROFILE_KB{"white", "#F8429D"};
} BTN_COLORS;

// The main window's background until the user picks another.
inline constexpr const char* DEFAULT_BACKGROUND = "#01143B";

inline constexpr const char* INSTALL_BG = "#01143B";
inline constexpr const char* INSTALL_TEXT = "#e5e7eb";
inline constexpr const char* INSTALL_BUTTON_BG = "#3b82f6";
inline constexpr const char* INSTALL_BUTTON_TEXT = "white";
inline constexpr const char* INSTALL_ACCENT = "#22c55e";
inline constexpr const char* INSTALL_CANCEL_BG = "#ef4444";

// The buttons of the popups, in the language in force.
platform::forms::PopupCaptions popup_captions();

}  // namespace core

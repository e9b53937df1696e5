// The GUI toolkit of a program without windows: nothing is shown and nobody is asked, so no request waits for a user.

#include "platform/popups.h"

namespace platform::forms {

void popup(const Texts& /*texts*/, const PopupOptions& /*options*/) {}

void popup_error(const Texts& /*texts*/, const PopupOptions& /*options*/) {}

void popup_scrolled(const Texts& /*texts*/, Size /*size*/, const PopupOptions& /*options*/) {}

bool popup_yes_no(const Texts& /*texts*/, const PopupOptions& /*options*/) {
    return true;
}

void popup_auto_close(const Texts& /*texts*/, std::chrono::milliseconds /*duration*/, Wait /*wait*/,
                      const PopupOptions& /*options*/) {}

}  // namespace platform::forms

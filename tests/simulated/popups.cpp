/*
 * Shows no popup but records each one in the machine's journal and returns at once, so that a test
 * can check kind, texts and options afterwards.
 */
#include "platform/popups.h"

#include "tests/simulated/machine.h"

namespace platform::forms {

using simulated::machine;
using Kind = simulated::Popup::Kind;

void popup(const Texts& texts, const PopupOptions& options) {
    machine().popups.add({Kind::plain, texts, options});
}

void popup_error(const Texts& texts, const PopupOptions& options) {
    machine().popups.add({Kind::error, texts, options});
}

void popup_scrolled(const Texts& texts, Size size, const PopupOptions& options) {
    machine().popups.add({Kind::scrolled, texts, options, size});
}

bool popup_yes_no(const Texts& texts, const PopupOptions& options) {
    machine().popups.add({Kind::yes_no, texts, options});
    // The same arranged answer serves each question until the test changes it.
    return machine().answers_yes;
}

void popup_auto_close(const Texts& texts, std::chrono::milliseconds duration, Wait wait, const PopupOptions& options) {
    // The empty braces fill the size, which only scrolled popups have.
    machine().popups.add({Kind::auto_close, texts, options, {}, duration, wait});
}

}  // namespace platform::forms

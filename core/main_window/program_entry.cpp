#include "core/main_window/program_entry.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/hotkeys/listener.h"
#include "core/installer/uninstaller.h"
#include "core/main_window/main_window.h"
#include "core/startup/appearance.h"
#include "core/startup/language.h"
#include "core/startup/start_up.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace core {
namespace {

bool asks_to_uninstall() {
    const auto arguments = platform::program_arguments();
    return !arguments.empty() && platform::equals_ignoring_case(arguments.front(), "/uninstall");
}

void run_command() {
    if (asks_to_uninstall()) {
        uninstall_application();
        return;
    }
    // Loading and saving try again, and say so if they fail.
    std::error_code ignored;
    std::filesystem::create_directories(SETTINGS_DIR, ignored);
    load_hotkeys();
    main();
}

// The program has no console of its own, so without the popup it would simply vanish.
int run_and_show_errors() {
    try {
        run_command();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::print_error_line(error.what());
        platform::forms::popup_error({t(APP_LANG, "manual.error.generic.title"), error.what()});
        return EXIT_FAILURE;
    }
}

}  // namespace

int program_entry() {
    try {
        return platform::forms::run(run_and_show_errors, popup_captions);
    } catch (const std::exception& toolkit_error) {
        platform::print_error_line(toolkit_error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace core

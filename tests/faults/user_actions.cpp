/*
 * Builds the list of actions that the fault tests repeat, each a name with a function that drives
 * a simulated desktop and returns what the user saw. An action prepares the desktop, calls begin,
 * and only then does what is to be tested, because the caller starts to log and to fail calls at
 * begin. Window actions script the user's steps first and then run the program, API actions send
 * one request, and hot swaps call the core directly. Small helpers wrap one another to add a
 * button key or the mark of a kick, and the tables at the end put them together.
 */
#include "tests/faults/user_actions.h"

#include "core/hotkeys/hot_swap.h"
#include "core/installer/installation.h"
#include "core/main_window/element_keys.h"
#include "core/profiles/profile_catalog.h"
#include "platform/files.h"
#include "tests/server/api_calls.h"

namespace simulated {
namespace {

namespace keys = core::keys;
using Actions = std::vector<UserAction>;
using Begin = UserAction::Begin;
using Script = std::function<void(User&)>;
using core::Json;

// The program has no console, so what it prints does not count.
Seen run_desktop_program(Desktop& desktop) {
    Desktop::run();
    const auto popups = platform::join(desktop.messages(), "\n");
    std::string status_pane;
    for (const auto& window : desktop.user.windows) {
        // Windows without a status pane are passed over; if none has one, the text is just the
        // popups.
        if (window->values.contains(keys::OUTPUT)) {
            status_pane = window->values.text(keys::OUTPUT);
        }
    }
    // Only the popups count as alerts, so a warning that stands in the status pane alone does not
    // satisfy a test that looks for an alert.
    return {popups + "\n" + status_pane, popups};
}

// The steps are scripted before the program runs. Begin comes after the auto-kick setting, when
// the main window is already up, so the calls of starting the program belong to the preparations
// here; the action "start" covers those.
UserAction in_window(std::string name, Script script) {
    return {std::move(name), [script = std::move(script)](Desktop& desktop, const Begin& begin) {
                script(desktop.user.set(keys::AUTO_KICK, true).then([&](ShownWindow&) { begin(); }));
                return run_desktop_program(desktop);
            }};
}

UserAction button(
    std::string name, std::string key, const Script& afterwards = [](User&) {}) {
    // The lambda takes its own copies of the key and the script, since it runs long after this
    // function has returned. It must be made before the key is moved away in the next line.
    auto action = in_window(std::move(name), [=](User& user) { afterwards(user.press(key)); });
    action.button = std::move(key);
    return action;
}

// A promise that some tool call is made while the game is blocked or the adapter is down; the
// fault test checks it against the fault-free run.
UserAction kicking(UserAction action) {
    action.kicks = true;
    return action;
}

UserAction apply_all(std::string name, bool ticked) {
    // Goes by what the window shows, so a new check box is included without a change here.
    const auto set_every_box = [ticked](ShownWindow& window) {
        for (const auto& element : window.elements) {
            if (const auto* box = std::get_if<platform::forms::CheckBox>(&element)) {
                window.store(box->key, ticked);
            }
        }
    };
    auto action = in_window(std::move(name), [=](User& user) { user.then(set_every_box).press(keys::APPLY_ALL); });
    action.button = keys::APPLY_ALL;
    return action;
}

Seen start(Desktop& desktop, const Begin& begin) {
    // Called before the program runs, so that the calls of the start itself are open to faults.
    begin();
    return run_desktop_program(desktop);
}

// Gives the installer a file to copy and scripts both presses before the program starts.
Seen install(Desktop& desktop, const Begin& begin) {
    platform::write_file(desktop.executable, "program");
    desktop.environment.erase(core::MODE_VARIABLE);
    desktop.user.press("-EN-").press("-INSTALL-");
    return start(desktop, begin);
}

Seen uninstall(Desktop& desktop, const Begin& begin) {
    platform::write_file(desktop.executable, "program");
    // A real installation, so that there is something to remove. It is done before begin, and its
    // own calls therefore cannot fail by injection.
    EXPECT_EQ(core::install_application({core::INSTALL_DIR, true, true}).outcome,
              core::InstallResult::Outcome::installed);
    // From here on the program runs as the installed copy, with the argument that asks for
    // removal.
    desktop.executable = core::INSTALL_DIR / core::APP_EXE_NAME;
    desktop.arguments = {"/uninstall"};
    return start(desktop, begin);
}

// Holds the profile by reference, so it must be given an entry of the lasting catalogue and not a
// temporary.
UserAction hot_swap(const core::ProfileEntry& profile) {
    return {fmt::format("hot_swap_{}", profile.key), [&profile](Desktop& desktop, const Begin& begin) {
                // The hot swap is given no adapter, so one is selected beforehand, as a
                // preparation.
                core::select_adapter({ETHERNET.guid, ETHERNET.description});
                begin();
                core::execute_hot_swap(std::string(profile.action_id), {});
                const auto lines = platform::join(desktop.printed.all(), "\n");
                return Seen{lines, lines};
            }};
}

UserAction request(std::string name, const char* method, const char* path, Json body = Json::object()) {
    // Added to each body, replacing fields of the same name. The body of a profile request, which
    // has one field of its own, ends up with four.
    body.update({{"guid", ETHERNET.guid}, {"interface_name", ETHERNET.description}, {"auto_kick", true}});
    return {std::move(name), [=](Desktop&, const Begin& begin) {
                begin();
                // A step that fails is part of the answer, and no failure of the request.
                const auto data = server::data_of(server::ask(method, path, body.dump())).dump();
                // No part of an answer can scroll away, so all of it counts as alerts too.
                return Seen{data, data};
            }};
}

}  // namespace

Actions user_actions() {
    // Scripted to follow the press that opens the plan: first generate it, then confirm it.
    const auto confirm_plan = [](User& user) { user.press("-GENERATE_PLAN-").press("Confirm and Apply"); };
    Actions actions{
        {"start", start},
        in_window("choose_adapter", [](User& user) { user.set(keys::INTERFACE, WIRELESS.description); }),
        in_window("choose_colour", [](User& user) { user.choose_colour("#102030"); }),
        apply_all("apply_all_ticked", true),
        apply_all("apply_none_ticked", false),
        button("reset_all", keys::RESET_ALL),
        button("reset_to_defaults", keys::RESET_DEFAULT),
        button("restore_colour", keys::RESTORE_BG_COLOR),
        button("check_status", keys::CHECK_STATUS),
        button("device_manager", keys::OPEN_DEVICE_MANAGER),
        button("hotkey_editor", keys::OPEN_HOTKEY_WINDOW),
        kicking(button("sliders", keys::USE_SETTINGS)),
        kicking(button("custom_plan", keys::AUTO_TUNE, confirm_plan)),
        {"install", install},
        {"uninstall", uninstall},
        request("api_status", "GET", "/api/status"),
        request("api_lang", "POST", "/api/lang"),
        request("api_interfaces", "GET", "/api/interfaces"),
        request("api_check_status", "POST", "/api/check-status"),
        request("api_load_settings", "GET", "/api/settings/user"),
        request("api_save_settings", "POST", "/api/settings/user"),
        request("api_i18n", "GET", "/api/i18n"),
        request("api_detect_mtu", "POST", "/api/mtu/detect"),
        kicking(request("api_use_settings", "POST", "/api/use-settings")),
        kicking(request("api_sliders", "POST", "/api/settings/apply-sliders")),
        kicking(request("api_customize", "POST", "/api/customize")),
        kicking(request("api_reset", "POST", "/api/settings/reset")),
    };
    // Each profile adds three actions: its button, its API request and its hot swap. The hot swap
    // is not marked as kicking, so the fault test fails if it ever blocks the game or disables the
    // adapter.
    for (const auto& profile : core::PROFILE_CATALOG) {
        const std::string key(profile.key);
        actions.push_back(kicking(button("profile_" + key, std::string(profile.button_key))));
        actions.push_back(kicking(request("api_profile_" + key, "POST", "/api/profiles/apply", {{"profile", key}})));
        actions.push_back(hot_swap(profile));
    }
    return actions;
}

}  // namespace simulated

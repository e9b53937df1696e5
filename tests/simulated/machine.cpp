/*
 * Sets up and tears down the simulated machine and routes the program's tool calls. The
 * constructor makes a temporary folder, the environment and a seeded registry, and puts the
 * machine in `current`, where `machine()` finds it. Tool calls are journalled, then offered to the
 * interceptions, and only then run by `tools`.
 */
#include "tests/simulated/machine.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/text.h"

namespace simulated {
namespace {

namespace fs = std::filesystem;

Machine* current = nullptr;

fs::path make_root() {
    // `mkdtemp` replaces the X's in place, so it needs a writable string. The blank and the
    // Chinese characters end up in every path below the root.
    auto pattern = (fs::temp_directory_path() / "zo 測試-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder for the simulated machine");
    }
    return pattern;
}

}  // namespace

platform::Error access_denied_error() {
    return {platform::Error::Kind::access_denied, ACCESS_DENIED};
}

// `previous_` is the last member, so the machine becomes current once its other members exist. The
// destructor puts the former one back, which means that nested machines must end in reverse order.
Machine::Machine() : root(make_root()), previous_(std::exchange(current, this)) {
    const auto folder = [&](const char* name) {
        fs::create_directories(root / name);
        return root / name;
    };
    environment = {
        {"APPDATA", folder("AppData")}, {"PROGRAMFILES", folder("Program Files")},    {"TEMP", folder("Temp")},
        {"ZO_GAME_HOST", "127.0.0.1"},  {"ZO_DOWNLOAD_URL", "http://127.0.0.1/down"},
    };
    special_folders = {{23, folder("Programs")}, {25, folder("Desktop")}};
    executable = folder("Downloads") / "ZentravaRuzorevir.exe";

    seed_registry();
    registry.deny(std::string(ADAPTER_CLASS) + "\\Properties", Deny::everything);
    // Empties the journal, so that a test finds no calls from the set-up in it.
    registry_calls.take();
}

Machine::~Machine() {
    current = previous_;
    std::error_code ignored;
    // The error code keeps a failed clean-up from throwing out of the destructor, which would end
    // the test program.
    fs::remove_all(root, ignored);
}

void Machine::note(const RegistryCall& call) {
    // Recorded first, so a call that the function below fails by throwing is listed too.
    registry_calls.add(call);
    if (before_registry_call) {
        before_registry_call(call);
    }
}

Tools Machine::tools_now() const {
    const std::scoped_lock lock(tools_mutex_);
    return tools;
}

platform::ToolResult Machine::run_tool(platform::Tool tool, const platform::Arguments& words) {
    const auto command = std::string(platform::tool_name(tool)) + " " + platform::join(words, " ");
    commands.add(command);
    // Runs before the lock is taken, so an interception may itself call `tools_now`. What it
    // throws reaches the caller.
    if (const auto intercepted = intercept_tool ? intercept_tool(command) : std::nullopt) {
        return *intercepted;
    }
    try {
        const std::scoped_lock lock(tools_mutex_);
        return tools.run(tool, words);
    } catch (const UnknownCommand& error) {
        std::cerr << error.what() << ": " << command << '\n';
        std::abort();
    }
}

void Machine::answer(std::string part, platform::ToolResult result) {
    intercept(std::move(part), [result = std::move(result)] { return result; });
}

void Machine::fail_to_start(std::string part) {
    // The return type must be spelled out, since a body that only throws would be deduced as void.
    intercept(std::move(part), []() -> platform::ToolResult { throw platform::not_found_error(); });
}

void Machine::intercept(std::string part, std::function<platform::ToolResult()> outcome) {
    // The newest interception is asked first and falls back on the copy of the earlier one. After
    // answers for "a" and then "a b", the command "a b c" gets the second and "a c" the first.
    intercept_tool = [part = std::move(part), outcome = std::move(outcome),
                      earlier = intercept_tool](const std::string& command) -> std::optional<platform::ToolResult> {
        if (platform::contains(command, part)) {
            return outcome();
        }
        return earlier ? earlier(command) : std::nullopt;
    };
}

Machine& machine() {
    if (current == nullptr) {
        std::abort();
    }
    return *current;
}

}  // namespace simulated

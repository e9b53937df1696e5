#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/network.h"
#include "platform/popups.h"
#include "platform/process.h"
#include "tests/simulated/journal.h"
#include "tests/simulated/keyboard.h"
#include "tests/simulated/registry.h"
#include "tests/simulated/scheduler.h"
#include "tests/simulated/seed.h"
#include "tests/simulated/tools.h"
#include "tests/simulated/user.h"

// The platform layer for native tests: a Windows machine in memory, with its files in a temporary folder.
namespace simulated {

inline constexpr const char* ACCESS_DENIED = "Access is denied.";
inline constexpr const char* NOT_FOUND = "The system cannot find the file specified.";
inline constexpr const char* NO_SUCH_HOST = "No such host is known.";

platform::Error access_denied_error();

struct RegistryCall {
    enum class Kind { open_key, create_key, delete_key, list_subkeys, get_value, set_value, delete_value };

    Kind kind;
    std::string path;
    std::string name;
    std::optional<platform::Access> access;  // that `open_key` asks for
};

struct Popup {
    enum class Kind { plain, error, scrolled, yes_no, auto_close };

    Kind kind;
    platform::forms::Texts texts;
    platform::forms::PopupOptions options;
    platform::forms::Size size;
    std::chrono::milliseconds duration{};
    platform::forms::Wait wait = platform::forms::Wait::until_closed;
};

struct StartedProgram {
    std::filesystem::path file;
    std::map<std::string, std::string> variables;
};

// While one exists, it is the machine that the platform layer acts on. A test arranges the plain members before the
// program's threads start.
class Machine {
public:
    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const std::filesystem::path root;

    Registry registry;
    Journal<RegistryCall> registry_calls;
    std::function<void(const RegistryCall&)> before_registry_call;  // may throw to fail the call
    void note(const RegistryCall& call);

    Tools tools;
    // A copy of `tools`, for a test that looks while the program's threads run.
    [[nodiscard]] Tools tools_now() const;
    // A command that the tools do not know ends the test program, since a setter would swallow an exception.
    platform::ToolResult run_tool(platform::Tool tool, const platform::Arguments& words);

    // Each tool call, as its words joined by blanks.
    Journal<std::string> commands;
    // Asked first about each command: may answer in the tool's place, or throw as if the tool could not start.
    std::function<std::optional<platform::ToolResult>(const std::string& command)> intercept_tool;
    // Adds an interception for the commands that contain `part`.
    void answer(std::string part, platform::ToolResult result);
    void fail_to_start(std::string part);

    Journal<StartedProgram> started;
    bool starting_fails = false;

    // These can be neither replaced nor deleted.
    std::set<std::filesystem::path> files_in_use;

    Scheduler scheduler;
    // The names that resolve, with their IPv4 addresses.
    std::map<std::string, std::vector<std::string>, CaseBlindLess> hosts{{"localhost", {"127.0.0.1"}}};
    std::map<std::string, std::vector<platform::SrvRecord>, CaseBlindLess> srv_records;
    bool has_tcp = true;
    // Asked at each look at the socket layer; may throw, to make the status client fail with an error.
    std::function<void()> before_tcp_check;
    // Gives the size of a URL's body, on any thread. Without it every download fails.
    std::function<std::uint64_t(const std::string& url)> serve_download;

    std::map<std::string, std::string, CaseBlindLess> environment;
    std::vector<std::string> arguments;
    std::filesystem::path executable;
    bool packaged = true;
    std::string locale = "zh_TW";

    int admin = 1;
    bool elevation_fails = false;
    int elevation_requests = 0;
    std::map<int, std::filesystem::path> special_folders;
    int shell_notifications = 0;
    std::vector<std::filesystem::path> fonts;

    Journal<std::string> printed;
    Journal<Popup> popups;
    bool answers_yes = true;
    User user;
    Keyboard keyboard;

    // The clock moves only when the program sleeps or a test moves it.
    std::atomic<std::chrono::milliseconds::rep> elapsed_ms = 0;

private:
    void intercept(std::string part, std::function<platform::ToolResult()> outcome);

    mutable std::mutex tools_mutex_;
    Machine* previous_;
};

Machine& machine();

}  // namespace simulated

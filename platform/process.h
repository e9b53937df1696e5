#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Windows' own command-line tools. Each is started from its place under the system folder and never looked for,
// because an administrator's process must not run a file of that name from the download folder.
enum class Tool { arp, ipconfig, nbtstat, netsh, ping, powershell, sc, wmic };

// The first word of the tool's command line.
std::string_view tool_name(Tool tool);

std::filesystem::path tool_path(Tool tool);

using Arguments = std::vector<std::string>;

struct ToolResult {
    int exit_code = 0;
    std::string out;  // UTF-8, every line end a single line feed
    std::string err;

    [[nodiscard]] bool succeeded() const { return exit_code == 0; }
};

// Runs a tool without a console window and waits for it. Any exit status is a result. Throws `Error` when the tool
// cannot be started, and when it outlasts `timeout`, after ending it.
ToolResult run_tool(Tool tool, const Arguments& arguments,
                    std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// Starts a program without arguments and does not wait. It gets this process's environment with `variables` on top.
void start_program(const std::filesystem::path& program, const std::map<std::string, std::string>& variables);

// Starts a batch file unseen, in a process group of its own, so that it outlives this process. Its
// environment is made as that of `start_program`.
void start_detached_batch(const std::filesystem::path& batch_file,
                          const std::map<std::string, std::string>& variables = {});

// Opens the Device Manager and does not wait.
void start_device_manager();

// Joins words into a command line that Windows' rules take apart into the same words.
std::string command_line(const Arguments& words);

}  // namespace platform

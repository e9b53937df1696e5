// Stands in for netsh, PowerShell and the other tools in the Wine sandbox: it is the tool that its file is named after.
// All that it ever changes is the state in C:\zo-sandbox, and the shortcut files that it is asked for.

#include <windows.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/stand_in/saved_tools.h"

namespace {

namespace fs = std::filesystem;
using platform::Tool;

const fs::path FOLDER = L"C:\\zo-sandbox";
const fs::path STATE = FOLDER / "tools.json";

// No real tool ends with this status.
constexpr int STAND_IN_FAILED = 99;

// Calls take turns at the state and the log. A call that is ended midway gives up its turn.
class Turn {
public:
    Turn() : mutex_(CreateMutexW(nullptr, FALSE, L"zo-sandbox-tools")) {
        if (mutex_ == nullptr || WaitForSingleObject(mutex_, INFINITE) == WAIT_FAILED) {
            throw std::runtime_error("the state cannot be locked");
        }
    }
    ~Turn() {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    HANDLE mutex_;
};

Tool own_tool() {
    std::array<wchar_t, MAX_PATH> file{};
    GetModuleFileNameW(nullptr, file.data(), MAX_PATH);
    const auto name = platform::to_lower(platform::to_text(fs::path(file.data()).stem()));
    for (const auto tool :
         {Tool::arp, Tool::ipconfig, Tool::nbtstat, Tool::netsh, Tool::ping, Tool::powershell, Tool::sc, Tool::wmic}) {
        if (platform::tool_name(tool) == name) {
            return tool;
        }
    }
    throw std::runtime_error("no tool is named " + name);
}

void log(const std::string& line) {
    std::ofstream(FOLDER / "tools.log", std::ios::binary | std::ios::app) << line + "\n";
}

// Logs the call, and tells whether a test wants it held back.
bool announce(const std::string& line) {
    const Turn turn;
    const auto hold = simulated::load_tools(STATE).hold;
    log(line);
    return !hold.empty() && platform::contains(line, hold);
}

platform::ToolResult answer(Tool tool, const platform::Arguments& arguments) {
    fs::create_directories(FOLDER);
    auto line = std::string(platform::tool_name(tool)) + " " + platform::join(arguments, " ");
    std::ranges::replace(line, '\n', ' ');
    const bool held = announce(line);
    while (held && platform::path_exists(FOLDER / "hold")) {
        Sleep(20);
    }

    const Turn turn;
    const auto before = simulated::load_tools(STATE);
    auto tools = before;
    try {
        auto result = tools.run(tool, arguments);
        if (tools != before) {
            simulated::save_tools(STATE, tools);
        }
        return result;
    } catch (const simulated::UnknownCommand&) {
        log("UNKNOWN " + line);
        throw;
    }
}

void print(DWORD stream, const std::string& text) {
    const auto bytes = platform::replace_all(text, "\n", "\r\n");
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int wmain(int count, wchar_t** words) {
    try {
        platform::Arguments arguments;
        for (int i = 1; i < count; ++i) {
            arguments.push_back(platform::to_text(words[i]));
        }
        const auto result = answer(own_tool(), arguments);
        print(STD_OUTPUT_HANDLE, result.out);
        print(STD_ERROR_HANDLE, result.err);
        return result.exit_code;
    } catch (const std::exception& error) {
        print(STD_ERROR_HANDLE, std::string("stand-in: ") + error.what() + "\n");
        return STAND_IN_FAILED;
    }
}

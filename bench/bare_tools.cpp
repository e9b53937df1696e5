// bare_tools LOG: starts the tools of a stand-ins' log again, one after the other, without a console window and
// without reading their output. Prints the seconds that it took.

#include <windows.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

struct Call {
    std::filesystem::path program;
    std::wstring command;
};

// The log has no quotes. In the sandbox, only a script has blanks inside an argument.
Call call_of(const std::string& line) {
    constexpr std::string_view BEFORE_SCRIPT = "-Command ";
    if (line.starts_with("powershell")) {
        const auto script = line.find(BEFORE_SCRIPT) + BEFORE_SCRIPT.size();
        return {tool_path(Tool::powershell), to_utf16(line.substr(0, script) + command_line({line.substr(script)}))};
    }
    return {tool_path(Tool::netsh).replace_filename(split_words(line).at(0) + ".exe"), to_utf16(line)};
}

void run(Call& call, HANDLE nowhere) {
    STARTUPINFOW startup{.cb = sizeof startup,
                         .dwFlags = STARTF_USESTDHANDLES,
                         .hStdInput = nowhere,
                         .hStdOutput = nowhere,
                         .hStdError = nowhere};
    PROCESS_INFORMATION child{};
    check(CreateProcessW(call.program.c_str(), call.command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &child));
    const UniqueHandle process(child.hProcess);
    const UniqueHandle thread(child.hThread);
    WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace

int main() {  // NOLINT(bugprone-exception-escape): an error is to end the measurement
    std::vector<Call> calls;
    std::ifstream log(program_arguments().at(0));
    for (std::string line; std::getline(log, line);) {
        calls.push_back(call_of(line));
    }
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    const auto nowhere =
        own_handle(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING, 0, nullptr));
    const auto start = Clock::now();
    for (auto& call : calls) {
        run(call, nowhere.get());
    }
    print_line(std::to_string(std::chrono::duration<double>(Clock::now() - start).count()));
}

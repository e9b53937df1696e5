// The child process of the platform layer's tests. Its first argument says what it does.

#include <windows.h>

#include <string>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/windows/unicode.h"

namespace {

using namespace platform;

void write(DWORD stream, const std::string& bytes) {
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A call of `start_program` passes no arguments.
void report_start() {
    std::string report = to_utf8(GetCommandLineW());
    for (const auto* name : {"ZO_KEPT", "ZO_REPLACED", "ZO_ADDED"}) {
        report += "|" + environment_variable(name).value_or("unset");
    }
    write_file(executable_path().replace_extension("txt"), report);
}

void flood(int megabytes) {
    for (int i = 0; i < megabytes * 4; ++i) {
        write(STD_ERROR_HANDLE, std::string(std::size_t{256} * 1024, 'e'));
        write(STD_OUTPUT_HANDLE, std::string(std::size_t{256} * 1024, 'o'));
    }
}

// Leaves a process behind that holds this one's output open.
void leave_heir() {
    std::wstring command = L"puppet hang";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION heir{};
    if (CreateProcessW(executable_path().c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &heir) != FALSE) {
        print_line("left");
    }
}

// Windows starts a windowed program like this; Wine hands it its parent's console.
void drop_streams() {
    FreeConsole();
    SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    SetStdHandle(STD_ERROR_HANDLE, nullptr);
}

int act(const std::string& verb, const Arguments& rest) {
    if (verb == "echo") {
        print_line(join(rest, "|"));
    } else if (verb == "echo-without-streams") {
        drop_streams();
        print_line(join(rest, "|"));
    } else if (verb == "identify") {
        print_line(to_text(executable_path()));
        print_error_line(to_utf8(GetCommandLineW()));
    } else if (verb == "emit") {
        write(STD_OUTPUT_HANDLE, read_file(to_path(rest.at(0))));
    } else if (verb == "flood") {
        flood(std::stoi(rest.at(0)));
    } else if (verb == "chatter") {
        for (;;) {
            print_line("still here");
        }
    } else if (verb == "hang") {
        Sleep(INFINITE);
    } else if (verb == "leave-heir") {
        leave_heir();
    } else if (verb == "signal") {
        SetEvent(ULongToHandle(std::stoul(rest.at(0))));
    } else if (verb == "ask") {
        return MessageBoxW(nullptr, to_utf16(rest.at(1)).c_str(), to_utf16(rest.at(0)).c_str(), MB_YESNO);
    } else if (verb == "exit") {
        return std::stoi(rest.at(0));
    }
    return 0;
}

}  // namespace

int main() {
    const auto arguments = program_arguments();
    if (arguments.empty()) {
        report_start();
        return 0;
    }
    return act(arguments.front(), {arguments.begin() + 1, arguments.end()});
}

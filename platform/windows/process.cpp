#include "platform/process.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <span>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/windows/output_pipe.h"
#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Variables = std::map<std::string, std::string>;
using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// Asked of the system, because whoever starts this process chooses its environment.
fs::path system_folder() {
    std::array<wchar_t, MAX_PATH> folder{};
    if (GetSystemDirectoryW(folder.data(), folder.size()) == 0) {
        throw last_error();
    }
    return folder.data();
}

struct LessIgnoringCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
        return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    }
};

// This process's environment with `variables` on top, sorted as Windows expects it.
std::wstring environment_block(const Variables& variables) {
    std::map<std::wstring, std::wstring, LessIgnoringCase> entries;
    for (const auto& [name, value] : variables) {
        entries.emplace(to_system_name(name), to_system_name(name) + L'=' + to_system_name(value));
    }
    const Unique<wchar_t*, FreeEnvironmentStringsW> inherited(GetEnvironmentStringsW());
    for (const wchar_t* next = inherited.get(); next != nullptr && *next != L'\0';) {
        const std::wstring entry(next);
        entries.emplace(entry.substr(0, entry.find(L'=', 1)), entry);  // a name may begin with the sign: "=C:"
        next += entry.size() + 1;
    }
    std::wstring block;
    for (const auto& [name, entry] : entries) {
        block += entry + L'\0';
    }
    return block + L'\0';
}

// Several threads start children at once, and without a list each child would inherit the others' pipes.
class InheritedHandles {
public:
    explicit InheritedHandles(std::span<HANDLE> handles) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* const list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        check(InitializeProcThreadAttributeList(list, 1, 0, &size));
        list_.reset(list);
        check(UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                        handles.size_bytes(), nullptr, nullptr));
    }

    [[nodiscard]] LPPROC_THREAD_ATTRIBUTE_LIST list() const { return list_.get(); }

private:
    std::vector<std::byte> storage_;
    Unique<LPPROC_THREAD_ATTRIBUTE_LIST, DeleteProcThreadAttributeList> list_;
};

struct Launch {
    fs::path program;
    std::string command;
    DWORD flags = 0;
    Variables variables;
    fs::path folder;                               // this process's when empty
    std::optional<std::array<HANDLE, 3>> streams;  // input, output and error: all that the child inherits
};

UniqueHandle start(Launch launch) {
    STARTUPINFOEXW startup{.StartupInfo = {.cb = sizeof startup}};
    std::optional<InheritedHandles> inherited;
    if (launch.streams) {
        auto& streams = *launch.streams;
        startup.lpAttributeList = inherited.emplace(streams).list();
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdInput = streams[0];
        startup.StartupInfo.hStdOutput = streams[1];
        startup.StartupInfo.hStdError = streams[2];
    }
    auto command = to_system_name(launch.command);
    auto environment = environment_block(launch.variables);
    PROCESS_INFORMATION child{};
    check(CreateProcessW(launch.program.c_str(), command.data(), nullptr, nullptr, inherited ? TRUE : FALSE,
                         launch.flags | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT, environment.data(),
                         launch.folder.empty() ? nullptr : launch.folder.c_str(), &startup.StartupInfo, &child));
    const UniqueHandle thread(child.hThread);
    return UniqueHandle(child.hProcess);
}

// A tool that asks a question reads the end of its input at once instead of waiting for an answer.
UniqueHandle empty_input() {
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    return own_handle(
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr));
}

DWORD milliseconds_until(const Deadline& deadline) {
    if (!deadline) {
        return INFINITE;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - steady_now());
    return static_cast<DWORD>(std::clamp<std::int64_t>(left.count(), 0, INFINITE - 1));
}

// Empties both pipes until the process has ended. Gives false when the deadline came first.
bool collect_until_ended(HANDLE process, OutputPipe& out, OutputPipe& err, const Deadline& deadline) {
    const std::array events{process, out.ready(), err.ready()};
    for (;;) {
        const DWORD left = milliseconds_until(deadline);
        const DWORD event = WaitForMultipleObjects(events.size(), events.data(), FALSE, left);
        if (event == WAIT_FAILED) {
            throw last_error();
        }
        if (event == WAIT_OBJECT_0) {
            return true;
        }
        if (event == WAIT_TIMEOUT || left == 0) {
            return false;
        }
        (event == WAIT_OBJECT_0 + 1 ? out : err).collect();
    }
}

// Some tools end their lines with two carriage returns and a line feed.
std::string decode_output(const std::string& bytes) {
    const auto text = is_valid_utf8(bytes) ? bytes : from_code_page(bytes, CP_OEMCP);
    return replace_all(replace_all(replace_all(text, "\r\r\n", "\n"), "\r\n", "\n"), "\r", "\n");
}

}  // namespace

fs::path tool_path(Tool tool) {
    auto folder = system_folder();
    if (tool == Tool::powershell) {
        folder /= R"(WindowsPowerShell\v1.0)";
    } else if (tool == Tool::wmic) {
        folder /= "wbem";
    }
    return folder / (std::string(tool_name(tool)) + ".exe");
}

ToolResult run_tool(Tool tool, const Arguments& arguments, std::optional<std::chrono::milliseconds> timeout) {
    Arguments words{std::string(tool_name(tool))};
    words.insert(words.end(), arguments.begin(), arguments.end());

    const auto input = empty_input();
    OutputPipe out;
    OutputPipe err;
    const auto process = start({.program = tool_path(tool),
                                .command = command_line(words),
                                .flags = CREATE_NO_WINDOW,
                                .streams = std::array{input.get(), out.child_end(), err.child_end()}});

    if (!collect_until_ended(process.get(), out, err, timeout ? Deadline(steady_now() + *timeout) : std::nullopt)) {
        // Ending a process takes a moment, or for ever when it is stuck in a driver.
        constexpr DWORD GRACE_MS = 5000;
        TerminateProcess(process.get(), ERROR_TIMEOUT);
        WaitForSingleObject(process.get(), GRACE_MS);
        throw win32_error(ERROR_TIMEOUT);
    }
    DWORD exit_code = 0;
    check(GetExitCodeProcess(process.get(), &exit_code));
    return {static_cast<int>(exit_code), decode_output(out.finish()), decode_output(err.finish())};
}

void start_program(const fs::path& program, const Variables& variables) {
    start({.program = program, .command = command_line({to_text(program)}), .variables = variables});
}

void start_detached_batch(const fs::path& batch_file, const Variables& variables) {
    // The interpreter expands %names% even between quotes, but only once, so the path travels in a variable. It
    // gets a hidden console: without any, each command of the batch would open a visible one. It works in the
    // system folder, where it holds no folder of ours open and finds Windows' own commands first.
    auto with_path = variables;
    with_path["ZO_BATCH_FILE"] = to_text(fs::absolute(batch_file));
    start({.program = system_folder() / "cmd.exe",
           .command = R"(cmd /d /v:off /s /c ""%ZO_BATCH_FILE%"")",
           .flags = CREATE_NO_WINDOW | CREATE_NEW_PROCESS_GROUP,
           .variables = std::move(with_path),
           .folder = system_folder()});
}

void start_device_manager() {
    const auto folder = system_folder();
    start({.program = folder / "mmc.exe",
           .command = command_line({"mmc", to_text(folder / "devmgmt.msc")}),
           .folder = folder});
}

}  // namespace platform

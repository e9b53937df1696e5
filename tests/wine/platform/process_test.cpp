#include "platform/process.h"

#include <windows.h>

#include <future>

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"
#include "tests/wine/expectations.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using wine::eventually;
using wine::failure_of;

const fs::path SYSTEM = R"(C:\windows\system32)";
const fs::path AWKWARD_FOLDER = to_path(R"(C:\玩家 (1) & 100% %OS% ^!OS!)");

void place_puppet(const fs::path& file) {
    create_folders(file.parent_path());
    write_file(file, read_file(executable_path().parent_path() / "puppet.exe"));
}

class Process : public testing::Test {
protected:
    static void SetUpTestSuite() { place_puppet(SYSTEM / "netsh.exe"); }

    static ToolResult puppet(const Arguments& arguments) { return run_tool(Tool::netsh, arguments); }
};

TEST_F(Process, ArgumentsArriveAsGiven) {
    const Arguments words{"",          "two words", R"(name="無線網路 2")", R"(C:\a b\)", R"(\\"\)", "\"", "tab\there",
                          "%OS% & ^|", "🎉"};
    auto arguments = words;
    arguments.insert(arguments.begin(), "echo");
    EXPECT_EQ(puppet(arguments).out, join(words, "|") + "\n");

    EXPECT_THROW(puppet({"echo", "cut\0short"s}), Error);
}

TEST_F(Process, AnyExitStatusIsAResult) {
    for (const int status : {0, 1, int{STILL_ACTIVE}, -1}) {
        EXPECT_EQ(puppet({"exit", std::to_string(status)}).exit_code, status);
    }
}

TEST_F(Process, ToolsComeFromTheSystemFolderAndNeverFromADecoy) {
    const std::pair<Tool, const char*> places[] = {{Tool::ping, "ping.exe"},
                                                   {Tool::powershell, R"(WindowsPowerShell\v1.0\powershell.exe)"},
                                                   {Tool::wmic, R"(wbem\wmic.exe)"}};
    const fs::path downloads = R"(C:\downloads)";
    create_folders(downloads);
    fs::current_path(downloads);
    for (const auto& [tool, place] : places) {
        const auto file = SYSTEM / place;
        for (const auto& folder : {file.parent_path(), downloads, executable_path().parent_path()}) {
            place_puppet(folder / file.filename());
        }
        const auto result = run_tool(tool, {"identify"});
        EXPECT_EQ(to_lower(result.out), to_lower(to_text(file)) + "\n");
        EXPECT_EQ(result.err, std::string(tool_name(tool)) + " identify\n");
    }

    place_puppet(downloads / "nbtstat.exe");
    fs::remove(SYSTEM / "nbtstat.exe");
    EXPECT_EQ(failure_of([] { run_tool(Tool::nbtstat, {"identify"}); }), Error::Kind::not_found);
}

TEST_F(Process, MegabytesOnBothPipesArriveWhole) {
    const auto result = puppet({"flood", "4"});
    EXPECT_TRUE(result.out == std::string(4 << 20, 'o')) << result.out.size();
    EXPECT_TRUE(result.err == std::string(4 << 20, 'e')) << result.err.size();
}

TEST_F(Process, OutputIsUtf8OrElseTheOemCodePage) {
    ASSERT_EQ(GetOEMCP(), 437U);
    const std::pair<std::string, std::string> cases[] = {
        {"確定。\r\n", "確定。\n"},
        {"caf\x82", "café"},
        {"\xE7\xB6", "τ╢"},
        {"a\0b"s, "a\0b"s},
        {"a\r\r\nb\r\n\r\nc\rd\n", "a\nb\n\nc\nd\n"},
    };
    for (const auto& [bytes, text] : cases) {
        write_file(R"(C:\bytes)", bytes);
        EXPECT_EQ(puppet({"emit", R"(C:\bytes)"}).out, text);
    }
    // Traditional Chinese, cut off in the middle of a character.
    EXPECT_THAT(from_code_page("\xA6\x5E\xC2\xD0\xA6", 950), testing::StartsWith("回覆"));
}

TEST_F(Process, AToolThatOutlastsItsTimeIsEnded) {
    place_puppet(SYSTEM / "arp.exe");
    for (const auto* verb : {"hang", "chatter"}) {
        EXPECT_EQ(failure_of([&] { run_tool(Tool::arp, {verb}, 500ms); }), Error::Kind::timed_out) << verb;
    }
    EXPECT_EQ(run_tool(Tool::arp, {"echo", "in time"}, 5min).out, "in time\n");
    // The file of a running program cannot be deleted.
    EXPECT_TRUE(eventually([] { return DeleteFileW((SYSTEM / "arp.exe").c_str()) != FALSE; }));
}

TEST_F(Process, AProcessThatTheToolLeavesBehindIsNotWaitedFor) {
    EXPECT_EQ(puppet({"leave-heir"}).out, "left\n");
}

TEST_F(Process, AChildInheritsNoHandleButItsOwn) {
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    const auto event = own_handle(CreateEventW(&inheritable, TRUE, FALSE, nullptr));
    ASSERT_TRUE(puppet({"signal", std::to_string(HandleToULong(event.get()))}).succeeded());
    EXPECT_EQ(WaitForSingleObject(event.get(), 0), DWORD{WAIT_TIMEOUT});
}

TEST_F(Process, ConcurrentCallsEachGetTheirOwnOutput) {
    std::map<std::string, std::future<ToolResult>> calls;
    for (int i = 0; i < 16; ++i) {
        const auto word = std::to_string(i);
        calls[word] = std::async(std::launch::async, puppet, Arguments{"echo", word});
    }
    for (auto& [word, call] : calls) {
        EXPECT_EQ(call.get().out, word + "\n");
    }
}

TEST_F(Process, AStartedProgramGetsTheVariablesOnTopOfOurs) {
    const auto program = AWKWARD_FOLDER / "program.exe";
    const auto report = AWKWARD_FOLDER / "program.txt";
    place_puppet(program);
    SetEnvironmentVariableW(L"ZO_KEPT", L"保留");
    SetEnvironmentVariableW(L"zo_replaced", L"old");

    start_program(program, {{"ZO_REPLACED", "new"}, {"ZO_ADDED", "新增"}});

    ASSERT_TRUE(eventually([&] { return !failure_of([&] { read_file(report); }); }));
    EXPECT_EQ(read_file(report), '"' + to_text(program) + "\"|保留|new|新增");
    EXPECT_EQ(environment_variable("ZO_REPLACED"), "old");
    EXPECT_EQ(failure_of([] { start_program(AWKWARD_FOLDER / "absent.exe", {}); }), Error::Kind::not_found);
}

TEST_F(Process, ABatchFileRunsFromAnyPath) {
    create_folders(AWKWARD_FOLDER);
    write_file(AWKWARD_FOLDER / "job.bat", "@md C:\\batch-ran\r\n");
    start_detached_batch(AWKWARD_FOLDER / "job.bat");
    EXPECT_TRUE(eventually([] { return path_exists(R"(C:\batch-ran)"); }));
}

}  // namespace
}  // namespace platform

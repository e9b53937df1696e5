// The small headers of the platform layer, on the simulated machine.

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "tests/simulated/machine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using simulated::machine;

// Turns a failed standard library call into the platform's own exception. The kind is always
// `other`, so callers can't tell a missing path from another failure here.
void check(const std::error_code& error) {
    if (error) {
        throw Error(Error::Kind::other, error.message());
    }
}

void check_not_in_use(const fs::path& file) {
    if (machine().files_in_use.contains(file)) {
        throw simulated::access_denied_error();
    }
}

}  // namespace

Error not_found_error() {
    return {Error::Kind::not_found, simulated::NOT_FOUND};
}

// Returns at once: it only moves the simulated time forward, which both clocks below read.
void sleep_for(std::chrono::milliseconds duration) {
    machine().elapsed_ms += duration.count();
}

std::chrono::steady_clock::time_point steady_now() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(machine().elapsed_ms));
}

std::chrono::seconds unix_time() {
    // The division drops part seconds: after 2500 ms the clock reads 1'700'000'002.
    return std::chrono::seconds(1'700'000'000 + machine().elapsed_ms / 1000);
}

void print_line(std::string_view line) {
    machine().printed.add(std::string(line));
}

// Shares one record with ordinary lines, so their common order is kept but not which stream a line
// was for.
void print_error_line(std::string_view line) {
    print_line(line);
}

void load_libraries_from_system_folder_only() {}

// A variable that is set but empty comes back as an empty string, unlike one that is absent.
std::optional<std::string> environment_variable(std::string_view name) {
    const auto variable = machine().environment.find(std::string(name));
    return variable == machine().environment.end() ? std::nullopt : std::optional(variable->second);
}

void remove_environment_variable(std::string_view name) {
    machine().environment.erase(std::string(name));
}

std::vector<std::string> program_arguments() {
    return machine().arguments;
}

fs::path executable_path() {
    return machine().executable;
}

bool is_packaged_run() {
    return machine().packaged;
}

std::uint32_t process_id() {
    return 4242;
}

std::string user_locale_name() {
    return machine().locale;
}

std::string read_file(const fs::path& file) {
    // Asked before opening, because some standard libraries open a folder without an error and it
    // would then read as an empty file.
    if (fs::is_directory(file)) {
        throw simulated::access_denied_error();
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw not_found_error();
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

void write_file(const fs::path& file, std::string_view content) {
    // The flush pushes buffered bytes out before the stream is tested, so a failure at that point
    // counts too.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        check({errno, std::generic_category()});
    }
}

void create_folders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    check(error);
}

void copy_over(const fs::path& source, const fs::path& target) {
    check_not_in_use(target);
    // The source is read in full before write_file opens and truncates the target, so a missing
    // source leaves the target as it was.
    write_file(target, read_file(source));
}

// A failed comparison, such as one with a missing path, counts as not the same.
bool is_same_entry(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

// symlink_status does not follow links, so a link to a folder is not a plain folder; neither is a
// missing path.
bool is_plain_folder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

std::vector<fs::path> list_folder(const fs::path& folder) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    check(error);
    // Direct children only, in whatever order the file system gives them.
    return {begin(entries), end(entries)};
}

// A path that is already gone is no error, but a folder that still has entries is.
void remove_entry(const fs::path& path) {
    check_not_in_use(path);
    std::error_code error;
    fs::remove(path, error);
    check(error);
}

fs::path tool_path(Tool tool) {
    return machine().root / "System32" / (std::string(tool_name(tool)) + ".exe");
}

// The model answers immediately, so the timeout has no part in the result.
ToolResult run_tool(Tool tool, const Arguments& arguments, std::optional<std::chrono::milliseconds> /*timeout*/) {
    return machine().run_tool(tool, arguments);
}

// A refused start throws before it is recorded, so `started` gains successful starts only.
void start_program(const fs::path& program, const std::map<std::string, std::string>& variables) {
    if (machine().starting_fails) {
        throw simulated::access_denied_error();
    }
    machine().started.add({program, variables});
}

void start_detached_batch(const fs::path& batch_file, const std::map<std::string, std::string>& variables) {
    start_program(batch_file, variables);
}

// Recorded without looking at `starting_fails`, unlike the programs above.
void start_device_manager() {
    machine().started.add({"devmgmt.msc"});
}

int is_user_an_admin() {
    return machine().admin;
}

void request_elevated_copy() {
    // Counted before the failure is raised, so a refused request shows up as well.
    ++machine().elevation_requests;
    if (machine().elevation_fails) {
        throw not_found_error();
    }
}

std::optional<fs::path> special_folder(int csidl) {
    const auto folder = machine().special_folders.find(csidl);
    return folder == machine().special_folders.end() ? std::nullopt : std::optional(folder->second);
}

void notify_associations_changed() {
    ++machine().shell_notifications;
}

void add_private_font(const fs::path& file) {
    machine().fonts.push_back(file);
}

}  // namespace platform

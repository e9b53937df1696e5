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

void check(const std::error_code& error) {
    if (error) {
        throw Error(Error::Kind::other, error.message());
    }
}

}  // namespace

Error not_found_error() {
    return {Error::Kind::not_found, simulated::NOT_FOUND};
}

void sleep_for(std::chrono::milliseconds duration) {
    machine().elapsed_ms += duration.count();
}

std::chrono::steady_clock::time_point steady_now() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(machine().elapsed_ms));
}

std::chrono::seconds unix_time() {
    return std::chrono::seconds(1'700'000'000 + machine().elapsed_ms / 1000);
}

void print_line(std::string_view line) {
    machine().printed.add(std::string(line));
}

void print_error_line(std::string_view line) {
    print_line(line);
}

void load_libraries_from_system_folder_only() {}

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

std::string user_locale_name() {
    return machine().locale;
}

std::string read_file(const fs::path& file) {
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
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        check({errno, std::generic_category()});
    }
}

void create_folders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    check(error);
}

ToolResult run_tool(Tool tool, const Arguments& arguments, std::optional<std::chrono::milliseconds> /*timeout*/) {
    return machine().run_tool(tool, arguments);
}

void start_program(const fs::path& program, const std::map<std::string, std::string>& variables) {
    machine().started.add({program, variables});
}

void start_detached_batch(const fs::path& batch_file) {
    machine().started.add({batch_file});
}

void start_device_manager() {
    machine().started.add({"devmgmt.msc"});
}

int is_user_an_admin() {
    return machine().admin;
}

void request_elevated_copy() {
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

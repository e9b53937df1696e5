#include "core/main_window/program_entry.h"
#include "core/startup/start_up.h"
#include "platform/environment.h"

int main() {
    platform::load_libraries_from_system_folder_only();
    core::start_up();
    return core::program_entry();
}

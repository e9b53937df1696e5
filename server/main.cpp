#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "core/startup/language.h"
#include "core/startup/start_up.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "server/app.h"
#include "server/http_server.h"
#include "server/port.h"

int main() {
    try {
        platform::load_libraries_from_system_folder_only();
        core::start_up();
        core::init_app_lang();

        const auto port = server::configured_port();
        platform::print_line(fmt::format("Zentrava Ruzorevir Backend starting on port {}...", port));
        server::HttpServer http_server(port, server::app);
        platform::print_line(fmt::format("Listening on http://127.0.0.1:{}", http_server.port()));
        http_server.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::print_error_line(fmt::format("Error: {}", error.what()));
        return EXIT_FAILURE;
    }
}

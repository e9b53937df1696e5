#include "server/app.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "platform/console.h"
#include "platform/text.h"
#include "server/fields.h"
#include "server/origin_policy.h"
#include "server/routes.h"

namespace server {
namespace {

using core::Json;

struct Route {
    std::string_view method;
    std::string_view path;
    Response (*handler)(const Json& body);
};

constexpr std::array<Route, 13> ROUTES{{
    {"GET", "/api/status", api_status},
    {"POST", "/api/lang", api_lang},
    {"GET", "/api/interfaces", api_interfaces},
    {"POST", "/api/check-status", api_check_status},
    {"POST", "/api/profiles/apply", api_apply_profile},
    {"POST", "/api/settings/apply-sliders", api_apply_sliders},
    {"POST", "/api/settings/reset", api_reset_settings},
    {"POST", "/api/customize", api_customize},
    {"GET", "/api/settings/user", api_get_user_settings},
    {"POST", "/api/settings/user", api_save_user_settings},
    {"GET", "/api/i18n", api_i18n},
    {"POST", "/api/use-settings", api_use_settings},
    {"POST", "/api/mtu/detect", api_detect_mtu},
}};

// The body of a POST is JSON, whatever type the request declares.
Response run_route(const Route& route, const Request& request) {
    Json body;
    try {
        if (route.method == "POST") {
            body = core::parse_json(request.body);
        }
    } catch (const std::exception& error) {
        return plain_answer(Status::bad_request, std::string("The body cannot be read as JSON: ") + error.what());
    }
    if (!counts_as_true(body)) {
        body = Json::object();
    }
    try {
        return route.handler(body);
    } catch (const std::exception& error) {
        platform::print_error_line(fmt::format("{} {} failed: {}", route.method, route.path, error.what()));
        return plain_answer(Status::internal_error, "Internal Server Error");
    }
}

Response answer_preflight(const Request& request, const std::string& methods) {
    Response response{Status::no_content, {{"Allow", methods}, {"Access-Control-Allow-Methods", methods}}};
    if (const auto headers = request.header("access-control-request-headers")) {
        response.headers["Access-Control-Allow-Headers"] = *headers;
    }
    return response;
}

Response dispatch(const Request& request) {
    const auto path = std::string_view(request.target).substr(0, request.target.find('?'));
    std::vector<std::string> methods;
    for (const auto& route : ROUTES) {
        if (route.path != path) {
            continue;
        }
        if (route.method == request.method) {
            return run_route(route, request);
        }
        methods.emplace_back(route.method);
    }
    if (methods.empty()) {
        return plain_answer(Status::not_found, "Not Found");
    }
    const auto allowed = platform::join(methods, ", ") + ", OPTIONS";
    if (request.method == "OPTIONS") {
        return answer_preflight(request, allowed);
    }
    auto response = plain_answer(Status::method_not_allowed, "Method Not Allowed");
    response.headers["Allow"] = allowed;
    return response;
}

}  // namespace

Response app(const Request& request) {
    if (!is_local_host(request.header("host").value_or(""))) {
        return plain_answer(Status::forbidden, "This API answers to 127.0.0.1 and localhost only.");
    }
    // Withholding the answer would not do: a browser sends a text/plain POST from any page without asking first.
    const auto origin = request.header("origin");
    if (origin && !is_admitted_origin(*origin)) {
        return plain_answer(Status::forbidden, "Pages of this origin may not use this API.");
    }
    auto response = dispatch(request);
    response.headers["Vary"] = "Origin";
    if (origin) {
        response.headers["Access-Control-Allow-Origin"] = *origin;
    }
    return response;
}

}  // namespace server

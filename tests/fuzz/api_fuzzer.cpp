// The API, on a machine where nothing fails.
//
// Each line of an input is a request: its method, target, host, origin ("-" for none) and body, with a blank between
// them. The simulated tools end the program if a field has broken out of its quotes in a command.

#include <algorithm>
#include <optional>
#include <regex>
#include <tuple>

#include "core/startup/json.h"
#include "core/startup/language.h"
#include "core/startup/start_up.h"
#include "core/system_tweaks/timer_resolution.h"
#include "platform/files.h"
#include "platform/text.h"
#include "server/app.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/simulated/machine.h"

namespace fuzz {
namespace {

using server::Request;
using server::Response;
using server::Status;

constexpr std::size_t MOST_REQUESTS = 3;

// Cuts the first word and its blank off the line. Without a blank the word is the whole line, and
// the minimum keeps the cut from going past the end. Two blanks in a row give an empty word.
std::string take_word(std::string_view& line) {
    const auto word = line.substr(0, line.find(' '));
    line.remove_prefix(std::min(word.size() + 1, line.size()));
    return std::string(word);
}

Request read_request(std::string_view line) {
    // Braced initializers are evaluated from left to right, so the method is taken before the
    // target.
    Request request{.method = take_word(line), .target = take_word(line)};
    request.headers["host"] = take_word(line);
    if (const auto origin = take_word(line); !origin.empty() && origin != "-") {
        request.headers["origin"] = origin;
    }
    // The rest is the body, blanks included: "POST /x localhost - {"a": 1}" gives the body {"a":
    // 1}.
    request.body = line;
    return request;
}

std::string saved_settings() {
    return platform::path_exists(core::SETTINGS_FILE) ? platform::read_file(core::SETTINGS_FILE) : "";
}

// Any kind not named here counts as a write, so a new kind that only reads must be added.
bool writes_registry(const simulated::RegistryCall& call) {
    using Kind = simulated::RegistryCall::Kind;
    return call.kind != Kind::open_key && call.kind != Kind::list_subkeys && call.kind != Kind::get_value;
}

void check_admission(const Request& request, const Response& response) {
    static const std::regex HOST(R"((127\.0\.0\.1|localhost)(:\d+)?)");
    const auto origin = request.header("origin").value_or("null");
    const bool admitted = std::regex_match(platform::to_lower(request.headers.at("host")), HOST) &&
                          (origin == "null" || (origin.starts_with("http://") &&
                                                std::regex_match(platform::to_lower(origin.substr(7)), HOST)));
    require(admitted == (response.status != Status::forbidden), "exactly the local callers are admitted");
    // An origin of "null" that was really sent needs the header as well; a request without an
    // origin must not get it.
    require(response.headers.contains("Access-Control-Allow-Origin") == (admitted && request.header("origin")),
            "exactly the admitted pages may read the answer");
}

void check_form(const Response& response) {
    require(platform::is_valid_utf8(response.body), "an answer is UTF-8");
    const bool succeeded = response.status == Status::ok;
    const auto type = response.headers.find("Content-Type");
    if (type == response.headers.end() || type->second != "application/json") {
        require(!succeeded, "a success is JSON");
        return;
    }
    // A body that does not parse, or lacks a field, throws; the error escapes and so becomes a
    // finding.
    const auto envelope = core::Json::parse(response.body);
    require(envelope.at("success") == succeeded && envelope.at("message").is_string() &&
                envelope.contains("data") == succeeded,
            "the envelope agrees with the status");
}

void check_what_is_left(const simulated::Tools& tools) {
    require(tools.firewall_rules.empty(), "no firewall rule is left");
    require(std::ranges::all_of(tools.adapters, [](const auto& adapter) { return adapter.second.enabled; }),
            "no adapter is left disabled");
    const auto settings = saved_settings();
    require(settings.empty() || core::parse_json(settings).is_object(), "the settings file can be read again");
}

// True when the request ran a tool or changed something.
bool check_request(simulated::Machine& machine, const Request& request) {
    const auto settings = saved_settings();
    const core::Language lang = core::APP_LANG;

    const auto response = server::app(request);

    // Taking the calls empties the log, so the next request on the same machine is judged by its
    // own calls only.
    const bool wrote_registry = std::ranges::any_of(machine.registry_calls.take(), writes_registry);
    const bool ran_tools = !machine.commands.take().empty();
    const bool changed = wrote_registry || ran_tools || saved_settings() != settings || core::APP_LANG != lang;
    require(!changed || (response.status == Status::ok && request.method == "POST"),
            "only a POST that succeeds changes anything");
    check_admission(request, response);
    check_form(response);
    check_what_is_left(machine.tools);
    machine.printed.take();
    return changed;
}

}  // namespace

void run(std::string_view input) {
    // Most inputs change nothing, and making a machine takes far longer than refusing them.
    static std::optional<simulated::Machine> machine;
    if (!machine) {
        // The language is a global that outlives the machine, so it is set back by hand before the
        // program starts up on the new one.
        machine.emplace().tools.start_process("javaw");
        core::APP_LANG = core::DEFAULT_LANGUAGE;
        core::start_up();
    }

    auto lines = platform::split(input, '\n');
    // Of five lines the last two are dropped, which bounds the time that one input can take.
    lines.resize(std::min(lines.size(), MOST_REQUESTS));
    bool changed = false;
    for (const auto& line : lines) {
        // The compound assignment does not short-circuit, so each request is sent even after one
        // has changed something.
        changed |= check_request(*machine, read_request(line));
    }
    // Only a changed machine is thrown away. The next input then builds a new one and does not
    // depend on what this one did.
    if (changed) {
        std::ignore = core::set_timer_resolution(false);
        machine.reset();
    }
}

}  // namespace fuzz

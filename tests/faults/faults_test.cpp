// Makes each registry call and each tool call of each user action fail in turn.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "tests/faults/user_actions.h"

namespace simulated {
namespace {

using platform::contains;

// Each injected failure carries this text, and a failure counts as shown when the text turns up in
// what the user saw.
constexpr const char* REASON = "Injected fault.";

// A failure whose reason the user is not given, on purpose.
struct Skip {
    const char* reason;
    const char* actions;  // a pattern for the whole name
    const char* fault;    // a pattern for the beginning of `Fault::text`
};

// The fault pattern meets texts such as "refused: write PATH [NAME]" for the registry and
// "refused: COMMAND" or "not started: COMMAND" for a tool. A row that begins with "refused:"
// therefore does not excuse the same tool for failing to start, while one that begins with ".*"
// covers both. The action patterns go by the names in user_actions.cpp, so renaming an action
// there can put a row out of use.
constexpr auto SKIPS = std::to_array<Skip>({
    // Looking things up
    {"A driver key that cannot be read is passed over: it may be any adapter's", ".*",
     R"(refused: read .*\\Class\\\{.*\}\\)"},
    {"The API has no popup for an unreadable list of adapters, and answers an empty one", "api_interfaces",
     R"(refused: read .*\\Class\\\{[^\\]*$)"},
    {"The connection name comes from wmic instead, or else is the adapter's description", ".*", R"(.*\.InterfaceGuid)"},
    {"The status report shows the default of a value that cannot be read", ".*",
     R"(refused: read .*\\Tcpip\\Parameters)"},
    {"The status report shows as unknown what netsh does not tell", ".*", "refused: netsh interface tcp show global"},

    // Tweaks
    {"A setting that netsh does not offer or accept is taken for one that this Windows lacks", "(?!.*check_status).*",
     ".*: netsh int(erface)? tcp (show global|set global (maxsynretransmissions|congestionprovider|pacingprofile)=)"},
    {"Of the properties that drivers name in different ways, one is enough", ".*",
     R"(refused: write .*\\0001 \[(?!\]|\*Lso|.*Checksum|.*Buffers))"},
    {"Not every adapter has RSS and RSC, so these are only attempted", ".*", "refused: .*able-NetAdapterRs[sc]"},
    {"Of the policies for javaw and java, one is enough", "(?!apply_|reset_all).*", R"(refused: write .*\\Qos\\java)"},
    {"The data usage service is skipped when it cannot be switched", "(?!reset_all).*", R"(refused: write .*\\Ndu )"},
    {"The game's priority is skipped when it cannot be set", ".*", R"(.*\.PriorityClass=)"},
    {"The game's affinity is only attempted, once PowerShell has started", ".*",
     R"(refused: powershell -Command \$?\(Get-Process)"},
    {"A probe that fails counts as too large for the path", ".*", ".*: ping -f"},
    {"The API's reset does not answer for the MTU and the running game", "api_reset",
     R"(.*(set subinterface|-Command \$?\(Get-Process -(Id|Name ')))"},

    // The refresh
    {"A game whose path cannot be read is kicked without firewall rules", ".*", R"(refused: .*-ExpandProperty Path\))"},
    {"netsh is asked instead whether the adapter is connected and uses DHCP", ".*", R"(.*\)\.(Status|Dhcp)$)"},
    {"NetBIOS counts as off when its setting cannot be read", ".*", R"(refused: read .*\\NetBT\\)"},
    {"A hot swap does not print the log of its refresh", "hot_swap_.*",
     "[^:]*: (ipconfig|nbtstat|netsh interface ip delete arpcache)"},

    // The installer
    {"If a running copy could not be stopped, copying over it fails and says so", "install",
     ".*(Stop-Process|call terminate)"},
});

struct Call {
    std::string text;
    bool of_tool = false;
    bool during_kick = false;  // while the game is blocked or the adapter is down
};

// A refused registry call throws access_denied; a refused tool gives exit code 1 with the reason
// on its error stream. Only tools can be not_started, in which case the call itself throws.
enum class Manner { refused, not_started };

// Which later tool calls fail too.
enum class Spread { none, same_tool, every_tool };

// The call is a copy from the fault-free run, so that the repeat can be checked to reach the same
// call at the same position.
struct Fault {
    std::size_t position;
    Call call;
    Manner manner = Manner::refused;
    Spread spread = Spread::none;

    // Position and spread are left out, so a skip that covers a call does so wherever it occurs
    // and however far the failure spreads.
    [[nodiscard]] std::string text() const {
        return (manner == Manner::refused ? "refused: " : "not started: ") + call.text;
    }

    // The tool is the command's first word. With position 4, a netsh command and same_tool, call 4
    // fails and so does a netsh command at 6, but a powershell command at 7 does not. Registry
    // calls after the position are never struck.
    [[nodiscard]] bool strikes(std::size_t at, const Call& other) const {
        const auto tool = [](const Call& of) { return of.text.substr(0, of.text.find(' ')); };
        const bool spreads = spread == Spread::every_tool || (spread == Spread::same_tool && tool(other) == tool(call));
        return at == position || (at > position && other.of_tool && spreads);
    }
};

struct Outcome {
    std::vector<Call> calls;
    Seen seen;
    std::vector<std::string> left_behind;
};

// The names of the firewall rules and of the disabled adapters.
std::vector<std::string> obstacles(const Tools& tools) {
    std::vector<std::string> names;
    for (const auto& rule : tools.firewall_rules) {
        names.push_back(rule.name);
    }
    for (const auto& [guid, adapter] : tools.adapters) {
        if (!adapter.enabled) {
            names.push_back(adapter.alias);
        }
    }
    return names;
}

std::string describe(const RegistryCall& call) {
    using enum RegistryCall::Kind;
    // Fetching a value or listing subkeys is a read whatever access the key was opened with. The
    // other kinds go by their access, so opening a key for reading is a read too.
    const bool reads = call.kind == get_value || call.kind == list_subkeys || call.access == platform::Access::read;
    return fmt::format("{} {} [{}]", reads ? "read" : "write", call.path, call.name);
}

// So that no step finds nothing to do: the game runs, the path is narrow, and there are policies to take back.
void give_every_step_work(Machine& machine) {
    machine.tools.start_process("javaw");
    machine.tools.path_mtu = 1400;
    machine.registry.create(R"(SOFTWARE\Policies\Microsoft\Windows NT\DNSClient)");
    machine.registry.create(R"(SOFTWARE\Policies\Microsoft\Windows\DeliveryOptimization)");
}

// Runs the action on a fresh desktop, logs its calls and lets the fault, if there is one, strike.
// Without a fault the hooks only record.
Outcome perform(const UserAction& action, const std::optional<Fault>& fault = std::nullopt) {
    Outcome outcome;
    Desktop desktop;
    give_every_step_work(desktop);
    const auto fails = [&](const Call& call) {
        // Logged before the decision, so a failing call takes up a position as well, and the
        // call's own index is the size less one.
        outcome.calls.push_back(call);
        return fault && fault->strikes(outcome.calls.size() - 1, call);
    };
    const auto on_registry_call = [&](const RegistryCall& call) {
        if (fails({describe(call)})) {
            throw platform::Error(platform::Error::Kind::access_denied, REASON);
        }
    };
    const auto on_tool_call = [&](const std::string& command) -> std::optional<platform::ToolResult> {
        // The root directory is cut out because the text must be the same on the desktop of the
        // repeat, where the call is compared and matched again.
        const auto on_any_machine = platform::replace_all(command, desktop.root.string(), "");
        if (!fails({on_any_machine, true, !obstacles(desktop.tools).empty()})) {
            return std::nullopt;
        }
        // The fault can be dereferenced here, since a call only fails when there is one.
        if (fault->manner == Manner::not_started) {
            throw platform::Error(platform::Error::Kind::other, REASON);
        }
        return platform::ToolResult{1, "", REASON};
    };
    // The hooks go in when the action calls begin. Its preparations are neither logged nor made to
    // fail, and position 0 is the first call after them.
    outcome.seen = action.perform(desktop, [&] {
        desktop.before_registry_call = on_registry_call;
        desktop.intercept_tool = on_tool_call;
    });
    // Read from the simulated machine itself, so looking does not add a call to the log.
    outcome.left_behind = obstacles(desktop.tools);
    return outcome;
}

// A registry call gives one fault, a tool call two, and a tool call during a kick six: two manners
// by three spreads. Three registry calls, two plain tool calls and one during a kick make 3 + 4 +
// 6 = 13 repeats.
std::vector<Fault> faults_among(const std::vector<Call>& calls) {
    std::vector<Fault> faults;
    for (std::size_t position = 0; position < calls.size(); ++position) {
        const auto& call = calls[position];
        if (!call.of_tool) {
            faults.push_back({position, call});
            continue;
        }
        for (const auto manner : {Manner::refused, Manner::not_started}) {
            faults.push_back({position, call, manner});
            // A kick gets over a single failure by trying again.
            if (call.during_kick) {
                faults.push_back({position, call, manner, Spread::same_tool});
                faults.push_back({position, call, manner, Spread::every_tool});
            }
        }
    }
    return faults;
}

// The action's name must match as a whole, so the row for "install" does not excuse "uninstall".
// The fault's text need only match from its first character on and may go on after the match.
bool excuses(const Skip& skip, const UserAction& action, const Fault& fault) {
    static std::map<std::string, std::regex> compiled;
    const auto pattern = [](const char* text) -> const std::regex& {
        // Compiles a pattern the first time it is asked for. References into a std::map stay valid
        // when more patterns are added, so both can be used in one expression.
        return compiled.try_emplace(text, text).first->second;
    };
    return std::regex_match(action.name, pattern(skip.actions)) &&
           std::regex_search(fault.text(), pattern(skip.fault), std::regex_constants::match_continuous);
}

void check(const UserAction& action, const Fault& fault) {
    SCOPED_TRACE(fmt::format("call {}, spread {}, {}", fault.position, static_cast<int>(fault.spread), fault.text()));
    const auto outcome = perform(action, fault);
    // If the repeat makes another call at this position, the fault has hit something else and the
    // checks below would mean nothing. The assertion leaves only this function; the caller goes on
    // with the next fault.
    ASSERT_EQ(outcome.calls.at(fault.position).text, fault.call.text) << "The action took another course this time";

    // When each later tool call fails too, the kick cannot clean up after itself. What stays
    // behind is then allowed, but a warning line in the alerts must name each rule or adapter.
    if (fault.spread == Spread::every_tool) {
        for (const auto& name : outcome.left_behind) {
            EXPECT_THAT(outcome.seen.alerts, testing::ContainsRegex("\\[警告\\][^\n]*「" + name + "」"));
        }
    } else {
        // With a smaller spread everything must be undone, and then a warning would be a false
        // alarm.
        EXPECT_THAT(outcome.left_behind, testing::IsEmpty());
        EXPECT_FALSE(contains(outcome.seen.text, "[警告]"));
    }
    EXPECT_TRUE(contains(outcome.seen.text, REASON) ||
                std::ranges::any_of(SKIPS, [&](const Skip& skip) { return excuses(skip, action, fault); }))
        << "The user is not told of " << fault.text();
}

using Faults = testing::TestWithParam<UserAction>;

// The first run has no fault and supplies the list of calls; each fault on that list then gets a
// run of its own.
TEST_P(Faults, AreSurvivedUndoneAndShown) {
    const auto [calls, seen, left_behind] = perform(GetParam());
    ASSERT_THAT(left_behind, testing::IsEmpty());
    // Keeps the kicks flag honest in both directions. A kick that no longer took place would
    // otherwise drop the spreading faults unnoticed.
    ASSERT_EQ(std::ranges::any_of(calls, &Call::during_kick), GetParam().kicks);
    for (const auto& fault : faults_among(calls)) {
        check(GetParam(), fault);
    }
}

// The action's name becomes part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(user_actions()), testing::PrintToStringParamName());

// A row is struck off once some fault has it as its only match and the user indeed sees no reason.
// Rows that stay are superfluous, or are hidden by others that overlap them.
TEST(FaultTables, EachSkipIsTheOnlyExcuseOfSomeSilentFailure) {
    std::set<std::string> needless;
    for (const auto& skip : SKIPS) {
        needless.insert(skip.reason);
    }
    for (const auto& action : user_actions()) {
        for (const auto& fault : faults_among(perform(action).calls)) {
            const auto applies = [&](const Skip& skip) { return excuses(skip, action, fault); };
            const auto* const skip = std::ranges::find_if(SKIPS, applies);
            // The count comes first because the found row may only be dereferenced if there is
            // one. The repeat run comes last because it is the costly part.
            if (std::ranges::count_if(SKIPS, applies) == 1 && needless.contains(skip->reason) &&
                !contains(perform(action, fault).seen.text, REASON)) {
                needless.erase(skip->reason);
            }
        }
    }
    EXPECT_THAT(needless, testing::IsEmpty());
}

// A new button in the main window fails here until an action names its key.
TEST(FaultTables, EachButtonOfTheMainWindowHasAnAction) {
    const auto actions = user_actions();
    const Desktop desktop;
    Desktop::run();
    for (const auto& element : desktop.user.window(0).elements) {
        if (const auto* button = std::get_if<platform::forms::Button>(&element)) {
            EXPECT_THAT(actions, testing::Contains(testing::Field(&UserAction::button, button->key)));
        }
    }
}

}  // namespace
}  // namespace simulated

/*
 * Keeps the state of the simulated tools as JSON, so that it outlives each process that uses it.
 * Loading lays the file over a default state; saving writes a draft and moves it over the file.
 * Nothing here locks, so callers that load, change and save must take turns, as main.cpp does with
 * its mutex.
 */
#include "tests/stand_in/saved_tools.h"

#include <windows.h>

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace simulated {

// A string that is not in the table reads as the first entry without an error: a misspelt echo
// becomes `reply`.
NLOHMANN_JSON_SERIALIZE_ENUM(Echo, {{Echo::reply, "reply"},
                                    {Echo::timeout, "timeout"},
                                    {Echo::unreachable, "unreachable"},
                                    {Echo::unknown_host, "unknown_host"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ToolLanguage, {{ToolLanguage::english, "english"},
                                            {ToolLanguage::traditional_chinese, "traditional_chinese"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PortRange, start, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdapterState, alias, enabled, connected, dhcp, mtu, rss, rsc,
                                                power_management, advanced)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FirewallRule, name, direction, program)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QosPolicy, destination, dscp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Process, id, name, path, priority, affinity, connections)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedTools, language, current_windows, netsh_needs_elevation, has_wmic,
                                   has_close_tcp_connection, dns_cache_running, netbios_cooling_down, tcp_globals,
                                   dynamic_ports, adapters, firewall_rules, qos_policies, processes, echo, path_mtu,
                                   reply_times_ms, hold)

SavedTools load_tools(const std::filesystem::path& file) {
    // Reading SavedTools throws on an absent key, so the defaults are written out first and the
    // file is merged over them. {"path_mtu": 1492} changes one member, an array replaces the whole
    // default array, and a null removes its key, which makes the final read throw.
    nlohmann::json state = SavedTools();
    // A file that cannot be opened gives the defaults, but malformed JSON throws.
    if (std::ifstream stream(file, std::ios::binary); stream) {
        state.merge_patch(nlohmann::json::parse(stream));
    }
    return state.get<SavedTools>();
}

void save_tools(const std::filesystem::path& file, const SavedTools& tools) {
    const auto draft = std::filesystem::path(file).concat(".new");
    // The flush brings a failed write to light here, and the temporary stream closes the draft
    // before it is moved.
    if (!(std::ofstream(draft, std::ios::binary) << nlohmann::json(tools).dump(2) << std::flush)) {
        throw std::runtime_error("the state cannot be written");
    }
    // Windows refuses to replace a file while a test is reading it.
    for (int attempt = 0; MoveFileExW(draft.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING) == FALSE; ++attempt) {
        // With 10 ms after each failure, this gives up after about ten seconds.
        if (attempt == 1000) {
            throw std::runtime_error("the state cannot be replaced");
        }
        Sleep(10);
    }
}

}  // namespace simulated

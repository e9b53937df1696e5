/*
 * Keeps the user's settings as one JSON object in a file, guarded by a lock that loads and saves
 * share. Loading turns a missing or broken file into an empty object, and the defaults are merged
 * in only by load_settings_over_defaults(). Changes go through update_user_settings(), which holds
 * the lock from load to save. The paths come from start_up(), which must have run before.
 */
#include "core/startup/user_settings.h"

#include <mutex>
#include <stdexcept>

#include "core/startup/appearance.h"
#include "core/startup/remote_hosts.h"
#include "core/startup/start_up.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

namespace core {
namespace {

using platform::print_line;
using platform::to_text;

// Loads take it too: Windows cannot replace a file while another thread has it open.
std::recursive_mutex file_lock;

}  // namespace

bool _ensure_settings_dir() {
    try {
        // The check keeps the message to the case where the folder is really created.
        if (!platform::path_exists(SETTINGS_DIR)) {
            platform::create_folders(SETTINGS_DIR);
            print_line("已創建設定目錄: " + to_text(SETTINGS_DIR));
        }
        return true;
    } catch (const std::exception& error) {
        print_line(std::string("創建設定目錄失敗: ") + error.what());
        return false;
    }
}

user_settings _get_default_settings() {
    // nlohmann makes an object of this list because each element is a pair that begins with a
    // string; one element of another shape would turn the whole into an array.
    return {
        {"-TCP_NODELAY-", false},
        {"-TCP_ACK_FREQ-", false},
        {"-PING_OPTIMIZATIONS-", false},
        {"-THROTTLING-", false},
        {"-QOS_SCHEDULER-", false},
        {"-QOS_APP-", "javaw.exe"},
        {"-QOS_DSCP-", "46"},
        {"-AUTO_TUNING-", false},
        {"-ECN-", false},
        {"-TIMESTAMPS-", false},
        {"-CHIMNEY-", false},
        {"-SCALING-", false},
        {"-MEDIA_SENSING-", false},
        {"-RSS-", false},
        {"-RSC-", false},
        {"-SYSTEM_RESPONSIVENESS-", false},
        {"-GAME_PRIORITY-", false},
        {"-MINECRAFT_KB_DELAY-", false},
        {"-EXTREME_DELAY-", false},
        {"-MAX_CONN-", "65534"},
        {"-INITIAL_RTO-", "25"},
        {"-TIMER_RESOLUTION-", false},
        {"-DELIVERY_OPTIMIZATION-", false},
        {"-BACKGROUND_APPS-", false},
        {"-POWER_PLAN-", false},
        {"-EXTREME_LOW_LAT-", false},
        {"-NETBIOS-", false},
        {"-LSO-", false},
        {"-INTERRUPT_MODERATION-", false},
        {"-TCP_CHECKSUM_OFFLOAD-", false},
        {"-UDP_CHECKSUM_OFFLOAD-", false},
        {"-DNS_CACHE_OPTIMIZATION-", false},
        {"-NETWORK_BUFFER_OPTIMIZATION-", false},
        {"-TCP_CONNECTION_OPTIMIZATION-", false},
        {"-FAST_OPEN-", false},
        {"-NONSACK_RTT-", false},
        {"-MAX_SYN_RETRANS-", "2"},
        {"-MAX_SYNRETX_VAL-", "2"},
        {"-TCP_MAX_DUP_ACKS-", "2"},
        {"-TCP_TIMEWAIT_DELAY-", "30"},
        {"-AUTO_KICK-", true},
        {"-PING_TARGET-", default_game_host()},
        {"-INTERFACE-", ""},
        {"-INTERFACE_GUID-", ""},
        {"-BACKGROUND_COLOR-", DEFAULT_BACKGROUND},
        {"-SLIDER_DELAY-", 50},
        {"-SLIDER_HITREG-", 50},
        {"hotkeys", Json::object()},
    };
}

user_settings _load_user_settings() {
    const std::scoped_lock lock(file_lock);
    // The result can be ignored here: without the folder, the file is missing too and the load
    // ends with an empty object.
    _ensure_settings_dir();
    try {
        if (!platform::path_exists(SETTINGS_FILE)) {
            print_line("設定檔案不存在，將使用預設值: " + to_text(SETTINGS_FILE));
            return Json::object();
        }
        auto settings = parse_json(platform::read_file(SETTINGS_FILE));
        if (!settings.is_object()) {
            // Caught below, so valid JSON of another kind, such as [1, 2], is logged and gives an
            // empty object like a broken file.
            throw std::invalid_argument("the file holds no JSON object");
        }
        print_line("已載入設定檔案: " + to_text(SETTINGS_FILE));
        return settings;
    } catch (const std::exception& error) {
        print_line(std::string("載入設定失敗: ") + error.what());
        return Json::object();
    }
}

// Known keys keep their place among the defaults and unknown ones follow at the end: with {"x": 1,
// "-ECN-": true} in the file, "-ECN-" turns true where it stands and "x" comes after "hotkeys".
// Values are replaced whole, so a saved "hotkeys" object is not merged with the default one.
user_settings load_settings_over_defaults() {
    const auto defaults = _get_default_settings();
    const auto saved = _load_user_settings();
    auto settings = defaults;
    for (const auto& [key, value] : saved.items()) {
        if (defaults.contains(key)) {
            settings[key] = value;
        } else {
            // Spares the search through all that was added before: a front end may store any number of keys.
            settings.get_ref<Json::object_t&>().emplace_back(key, value);
        }
    }
    return settings;
}

bool _save_user_settings(const user_settings& settings) {
    if (!settings.is_object()) {
        throw std::invalid_argument("the settings must be a JSON object");
    }
    const std::scoped_lock lock(file_lock);
    if (!_ensure_settings_dir()) {
        return false;
    }
    try {
        // JSON escapes line breaks inside strings, so the replacement touches only those of the
        // layout.
        platform::write_file(SETTINGS_FILE, platform::replace_all(dump_json(settings, 2), "\n", "\r\n"));
        print_line("設定已保存到: " + to_text(SETTINGS_FILE));
        return true;
    } catch (const std::exception& error) {
        print_line(std::string("保存設定失敗: ") + error.what());
        return false;
    }
}

bool update_user_settings(const std::function<void(user_settings&)>& change) {
    // The load and the save below lock again on the same thread, which is why the mutex is
    // recursive. `change` runs under the lock too, so it must not wait for a thread that needs the
    // settings. If it throws, nothing is written.
    const std::scoped_lock lock(file_lock);
    auto settings = _load_user_settings();
    change(settings);
    return _save_user_settings(settings);
}

}  // namespace core

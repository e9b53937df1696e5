/*
 * Switches background network features of Windows off and on through the registry. LLMNR and
 * delivery optimization go through policies, which `disable_by_policy` writes or removes; the Ndu
 * service and the background apps have a value that is written in both directions. Apart from the
 * background apps, which belong to the current user, the keys are opened without naming a hive.
 */
#include "core/system_tweaks/services.h"

#include <cstdint>
#include <string_view>

#include "platform/registry.h"

namespace core {
namespace {

using platform::open_for_writing;
using platform::RegistryKey;

constexpr std::string_view DNS_CLIENT_POLICY = R"(SOFTWARE\Policies\Microsoft\Windows NT\DNSClient)";
constexpr std::string_view DELIVERY_POLICY = R"(SOFTWARE\Policies\Microsoft\Windows\DeliveryOptimization)";
constexpr std::string_view NDU_SERVICE = R"(SYSTEM\CurrentControlSet\Services\Ndu)";
constexpr std::string_view BACKGROUND_APPS =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\BackgroundAccessApplications)";

constexpr std::uint32_t START_AUTOMATIC = 2;
constexpr std::uint32_t START_DISABLED = 4;

// A policy's key exists only once some policy in it has been set.
void disable_by_policy(bool disable, std::string_view path, std::string_view name) {
    // Disabling writes an explicit 0. Restoring removes the value instead of writing an opposite,
    // so that no policy applies, and it does not create a key that was missing: there is nothing
    // to undo then.
    if (disable) {
        RegistryKey::create(path).set(name, 0U);
    } else if (const auto key = RegistryKey::open_if_exists(path, platform::Access::write)) {
        key->remove(name);
    }
}

}  // namespace

setter_result set_llmnr(bool disable) {
    return guarded("設定 LLMNR 失敗：", [&] {
        disable_by_policy(disable, DNS_CLIENT_POLICY, "EnableMulticast");
        return disable ? "LLMNR 已停用。" : "LLMNR 已還原。";
    });
}

setter_result set_ndu_disabled(bool disable) {
    return skipped_on_error("NDU 設定已跳過：", [&] {
        // The start type is read when Windows starts the service, so a driver already loaded goes
        // on running, hence the hint about a restart in both messages.
        open_for_writing(NDU_SERVICE).set("Start", disable ? START_DISABLED : START_AUTOMATIC);
        return disable ? "NDU 服務已停用（可能需重啟）。" : "NDU 服務已還原（可能需重啟）。";
    });
}

setter_result reset_ndu_service() {
    return guarded("還原 NDU 服務失敗：", [] {
        // The same write as `set_ndu_disabled(false)`, but under `guarded`, so an error is
        // reported as a failure.
        open_for_writing(NDU_SERVICE).set("Start", START_AUTOMATIC);
        return "NDU 服務已還原為預設值 (自動)。";
    });
}

setter_result set_delivery_optimization(bool disable) {
    return guarded("設定傳遞優化失敗：\n請以管理員身份執行程式\n錯誤: ", [&] {
        disable_by_policy(disable, DELIVERY_POLICY, "DODownloadMode");
        return disable ? "Windows Update 傳遞優化已禁用。" : "Windows Update 傳遞優化已還原。";
    });
}

setter_result set_background_apps(bool disable) {
    return guarded("設定背景應用程式失敗：\n錯誤: ", [&] {
        // The value states the disabling, so 1 turns the apps off and 0 lets them run.
        open_for_writing(BACKGROUND_APPS, platform::Hive::current_user).set("GlobalUserDisabled", disable ? 1U : 0U);
        return "背景應用程式設定已更新。請重新啟動電腦以生效。";
    });
}

}  // namespace core

#pragma once

#include <array>

// What an untouched machine holds: the same for the simulated one and for the Wine sandbox.
namespace simulated {

struct Adapter {
    const char* description;
    const char* guid;
    const char* alias;
    const char* driver_key;
};

inline constexpr const char* ADAPTER_CLASS =
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318})";

inline constexpr Adapter ETHERNET{
    "Example Gigabit Ethernet Controller", "{11111111-AAAA-4AAA-8AAA-111111111111}", "Ethernet",
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318}\0001)"};

inline constexpr Adapter WIRELESS{
    "範例 Wi-Fi 6 無線網路卡", "{22222222-BBBB-4BBB-8BBB-222222222222}", "無線網路 2",
    R"(SYSTEM\CurrentControlSet\Control\Class\{4d36e972-e325-11ce-bfc1-08002be10318}\0002)"};

inline constexpr std::array ADAPTERS{ETHERNET, WIRELESS};

// Writes the keys and values of a fresh Windows with the two adapters, through the platform layer.
void seed_registry();

}  // namespace simulated

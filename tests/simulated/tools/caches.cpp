// The small tools around the address and name caches.

#include "tests/simulated/tools/families.h"

namespace simulated {
namespace {

// A lease can be renewed only on a known adapter that is enabled, has a link and uses DHCP. The
// other cases share one message and the code 1, so the caller can't tell a wrong name from an
// unplugged cable.
ToolResult renew_lease(Tools& tools, const std::string& alias) {
    const auto* adapter = tools.adapter_named(alias);
    if (adapter == nullptr || !adapter->is_up() || !adapter->dhcp) {
        return {1, localized(tools,
                             "The operation failed as no adapter is in the state permissible for \nthis operation.\n",
                             "操作失敗，因為沒有任何介面卡處於允許此操作的狀態。\n")};
    }
    return {0,
            localized(tools, "Ethernet adapter " + alias + ":\n\n   IPv4 Address. . . . . . . . . . . : 192.0.2.10\n",
                      "乙太網路卡 " + alias + ":\n\n   IPv4 位址 . . . . . . . . . . . . : 192.0.2.10\n")};
}

}  // namespace

// The model holds no ARP table, so the one accepted command changes nothing and prints nothing.
ToolResult arp(const Arguments& arguments) {
    if (arguments != Arguments{"-d", "*"}) {
        throw UnknownCommand();
    }
    return {};
}

// Matches the whole argument list, so an extra word makes a command unknown rather than being
// ignored.
ToolResult ipconfig(Tools& tools, const Arguments& arguments) {
    ToolResult result;
    if (arguments == Arguments{"/flushdns"}) {
        result.out = localized(tools, "Successfully flushed the DNS Resolver Cache.\n", "成功清除 DNS 解讀器快取。\n");
    } else if (arguments == Arguments{"/registerdns"}) {
        result.out = localized(tools, "Registration of the DNS resource records has been initiated.\n",
                               "已起始 DNS 資源記錄的登錄。\n");
    } else if (arguments.size() == 2 && arguments[0] == "/renew") {
        result = renew_lease(tools, arguments[1]);
    } else {
        throw UnknownCommand();
    }
    // Put in front after the branches, so a failed renewal carries the heading too, while an
    // unknown command has already thrown.
    result.out.insert(0, localized(tools, "\nWindows IP Configuration\n\n", "\nWindows IP 設定\n\n"));
    return result;
}

ToolResult nbtstat(const Tools& tools, const Arguments& arguments) {
    // Answered before the cooldown is looked at: purging works even while a refresh is refused.
    if (arguments == Arguments{"-R"}) {
        return {0, localized(tools, "    Successful purge and preload of the NBT Remote Cache Name Table.\n",
                             "    已順利清除並預先載入 NBT 遠端快取名稱表格。\n")};
    }
    if (arguments != Arguments{"-RR"}) {
        throw UnknownCommand();
    }
    // The flag is only read here, so a successful refresh does not start a cooldown and a refused
    // one does not end it.
    if (tools.netbios_cooling_down) {
        return {1, localized(tools,
                             "    Failed Release and Refresh of Registered names\n    Please retry after 2 minutes\n",
                             "    無法釋放及重新整理已登錄的名稱\n    請在 2 分鐘後重試\n")};
    }
    return {0, localized(tools, "    The NetBIOS names registered by this computer have been refreshed.\n",
                         "    已重新整理這部電腦登錄的 NetBIOS 名稱。\n")};
}

ToolResult sc(const Tools& tools, const Arguments& arguments) {
    if (arguments != Arguments{"query", "dnscache"}) {
        throw UnknownCommand();
    }
    // The text is the same in both tool languages, and the code is 0 even for a stopped service,
    // so a caller has to read the state line.
    const std::string state = tools.dns_cache_running ? "4  RUNNING" : "1  STOPPED";
    return {0, "\nSERVICE_NAME: dnscache\n        TYPE               : 30  WIN32\n        STATE              : " +
                   state + "\n"};
}

}  // namespace simulated

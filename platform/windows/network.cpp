/*
 * Asks Windows whether this process can open a TCP socket and which servers DNS names for a
 * service. The socket probe runs once and its answer, good or bad, holds until the process ends. A
 * lookup that fails and one that finds no SRV record both give an empty list.
 */
#include "platform/network.h"

#include <winsock2.h>

#include <windns.h>

#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

// `Unique` calls its release function with the pointer alone, while DnsFree also needs to know
// that it gets a whole list.
void free_records(DNS_RECORDW* records) {
    DnsFree(records, DnsFreeRecordList);
}

bool can_open_socket() {
    WSADATA version{};
    if (WSAStartup(MAKEWORD(2, 2), &version) != 0) {
        return false;
    }
    const SOCKET probe = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (probe != INVALID_SOCKET) {
        closesocket(probe);
    }
    WSACleanup();
    return probe != INVALID_SOCKET;
}

}  // namespace

bool tcp_available() {
    static const bool available = can_open_socket();
    return available;
}

std::vector<SrvRecord> find_srv_records(const std::string& name) {
    DNS_RECORDW* first = nullptr;
    const auto status = DnsQuery_W(to_utf16(name).c_str(), DNS_TYPE_SRV, DNS_QUERY_STANDARD, nullptr, &first, nullptr);
    // Takes the list before the status is looked at, so that every way out frees it. The names in
    // it are converted into strings of our own before that.
    const Unique<DNS_RECORDW*, free_records> answer(first);
    if (status != ERROR_SUCCESS) {
        return {};
    }
    std::vector<SrvRecord> records;
    // The answer may also hold aliases and the targets' addresses.
    for (const auto* record = first; record != nullptr; record = record->pNext) {
        if (record->wType == DNS_TYPE_SRV && record->Data.SRV.pNameTarget != nullptr) {
            const auto& service = record->Data.SRV;
            records.push_back({to_utf8(service.pNameTarget), service.wPort, service.wPriority, service.wWeight});
        }
    }
    return records;
}

}  // namespace platform

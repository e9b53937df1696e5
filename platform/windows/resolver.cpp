#include "platform/resolver.h"

#include <winsock2.h>

#include <ws2tcpip.h>

#include <array>

#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"
#include "platform/windows/win32_error.h"

namespace platform {
namespace {

void check_socket_code(int code) {
    if (code != 0) {
        throw win32_error(static_cast<DWORD>(code));
    }
}

// Winsock counts its users, so this does not disturb the rest of the process.
class WinsockUse {
public:
    WinsockUse() {
        WSADATA data{};
        check_socket_code(WSAStartup(MAKEWORD(2, 2), &data));
    }
    ~WinsockUse() { WSACleanup(); }
    WinsockUse(const WinsockUse&) = delete;
    WinsockUse& operator=(const WinsockUse&) = delete;
};

std::string dotted(const ADDRINFOW& answer) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(answer.ai_addr)->sin_addr, text.data(), text.size());
    return text.data();
}

}  // namespace

std::vector<std::string> resolve_ipv4(const std::string& host) {
    // Windows would take the empty name for this machine, and any name only up to a NUL.
    if (host.empty() || host.find('\0') != std::string::npos) {
        throw win32_error(WSAHOST_NOT_FOUND);
    }
    const WinsockUse winsock;
    const ADDRINFOW hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    ADDRINFOW* first = nullptr;
    check_socket_code(GetAddrInfoW(to_utf16(host).c_str(), nullptr, &hints, &first));
    const Unique<ADDRINFOW*, FreeAddrInfoW> answers(first);

    std::vector<std::string> addresses;
    for (const auto* answer = answers.get(); answer != nullptr; answer = answer->ai_next) {
        addresses.push_back(dotted(*answer));
    }
    return addresses;
}

}  // namespace platform

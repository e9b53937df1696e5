#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "platform/network.h"
#include "platform/text.h"
#include "platform/windows/unicode.h"
#include "platform/windows/unique_handle.h"

namespace platform {
namespace {

using Internet = Unique<HINTERNET, WinHttpCloseHandle>;

struct Url {
    bool secure = false;
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring path_and_query;
};

void check_http(BOOL succeeded) {
    if (succeeded == FALSE) {
        const DWORD code = GetLastError();
        const auto error = win32_error(code, L"winhttp.dll");
        throw Error(code == ERROR_WINHTTP_TIMEOUT ? Error::Kind::timed_out : error.kind(), error.what());
    }
}

Internet own(HINTERNET handle) {
    check_http(handle != nullptr ? TRUE : FALSE);
    return Internet(handle);
}

Url take_apart(const std::string& url) {
    const auto text = to_utf16(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    // A length without a buffer asks for a pointer into `text`.
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = std::numeric_limits<DWORD>::max();
    check_http(WinHttpCrackUrl(text.c_str(), 0, 0, &parts));
    return {
        .secure = parts.nScheme == INTERNET_SCHEME_HTTPS,
        .host = std::wstring(parts.lpszHostName, parts.dwHostNameLength),
        .port = parts.nPort,
        .path_and_query =
            std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength).append(parts.lpszExtraInfo, parts.dwExtraInfoLength),
    };
}

Internet open_session(std::string_view user_agent, std::chrono::milliseconds timeout) {
    auto session = own(WinHttpOpen(to_utf16(user_agent).c_str(), WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                   WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    // To WinHTTP, zero means for ever.
    const auto wait = static_cast<int>(std::clamp<std::int64_t>(timeout.count(), 1, std::numeric_limits<int>::max()));
    check_http(WinHttpSetTimeouts(session.get(), wait, wait, wait, wait));
    auto header_wait = static_cast<DWORD>(wait);
    check_http(
        WinHttpSetOption(session.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &header_wait, sizeof header_wait));
    return session;
}

std::optional<std::int64_t> number_in_header(HINTERNET request, DWORD header) {
    std::array<wchar_t, 32> text{};
    DWORD size = sizeof text;
    if (WinHttpQueryHeaders(request, header, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &size,
                            WINHTTP_NO_HEADER_INDEX) == FALSE) {
        return std::nullopt;
    }
    return parse_integer(to_utf8(text.data()));
}

std::uint64_t read_body(HINTERNET request) {
    std::vector<char> buffer(65536);
    std::uint64_t total = 0;
    DWORD size = 0;
    do {
        check_http(WinHttpReadData(request, buffer.data(), static_cast<DWORD>(buffer.size()), &size));
        total += size;
    } while (size != 0);

    // WinHTTP may take a connection that closes early for the end of the body.
    const auto announced = number_in_header(request, WINHTTP_QUERY_CONTENT_LENGTH).value_or(0);
    if (std::cmp_less(total, announced)) {
        throw Error(Error::Kind::other, fmt::format("the download ended after {} of {} bytes", total, announced));
    }
    return total;
}

}  // namespace

std::uint64_t download(const std::string& url, std::string_view user_agent, std::chrono::milliseconds timeout) {
    const auto target = take_apart(url);
    const auto session = open_session(user_agent, timeout);
    const auto server = own(WinHttpConnect(session.get(), target.host.c_str(), target.port, 0));
    const auto request =
        own(WinHttpOpenRequest(server.get(), L"GET", target.path_and_query.c_str(), nullptr, WINHTTP_NO_REFERER,
                               WINHTTP_DEFAULT_ACCEPT_TYPES, target.secure ? WINHTTP_FLAG_SECURE : 0));
    check_http(WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0));
    check_http(WinHttpReceiveResponse(request.get(), nullptr));

    const auto status = number_in_header(request.get(), WINHTTP_QUERY_STATUS_CODE).value_or(0);
    if (status < HTTP_STATUS_OK || status >= HTTP_STATUS_AMBIGUOUS) {
        throw Error(Error::Kind::other, fmt::format("the server answered with HTTP status {}", status));
    }
    return read_body(request.get());
}

}  // namespace platform

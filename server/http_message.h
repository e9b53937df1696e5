#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Requests and answers as plain values, with nothing of a connection about them.
namespace server {

using Headers = std::map<std::string, std::string, std::less<>>;

struct Request {
    std::string method;
    std::string target;
    Headers headers;  // names in lower case; the values of a repeated header are joined with commas
    std::string body;

    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

enum class Status {
    ok = 200,
    no_content = 204,
    bad_request = 400,
    forbidden = 403,
    not_found = 404,
    method_not_allowed = 405,
    content_too_large = 413,
    headers_too_large = 431,
    internal_error = 500,
    unavailable = 503,
};

struct Response {
    Status status = Status::ok;
    Headers headers;
    std::string body;
};

// An answer of the server itself rather than of a route: a line for people to read.
Response plain_answer(Status status, const std::string& text);

}  // namespace server

#pragma once

#include <string>
#include <string_view>

#include "core/startup/json.h"
#include "core/startup/language.h"
#include "server/http_message.h"

// The two forms in which a route answers.
namespace server {

Response _ok(core::Json data = nullptr, const std::string& msg = "OK");

// The default is for a request that is refused before anything was done.
Response _err(const std::string& msg, Status code = Status::bad_request);

// The text of `key` in the current language. Its placeholders are filled only when values are given.
template <typename... Values>
std::string _t(std::string_view key, const Values&... values) {
    const auto text = core::t(core::APP_LANG, key);
    return sizeof...(values) == 0 ? text : core::fill(text, values...);
}

}  // namespace server

#pragma once

#include <string>

#include "core/startup/json.h"
#include "server/http_message.h"

// The two forms in which a route answers.
namespace server {

Response _ok(core::Json data = nullptr, const std::string& msg = "OK");

// The default is for a request that is refused before anything was done.
Response _err(const std::string& msg, Status code = Status::bad_request);

}  // namespace server

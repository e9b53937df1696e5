#include "server/envelope.h"

#include <utility>

namespace server {
namespace {

Response json_answer(Status status, const core::Json& api_envelope) {
    return {status, {{"Content-Type", "application/json"}}, core::dump_json(api_envelope)};
}

}  // namespace

Response _ok(core::Json data, const std::string& msg) {
    return json_answer(Status::ok, {{"success", true}, {"message", msg}, {"data", std::move(data)}});
}

Response _err(const std::string& msg, Status code) {
    return json_answer(code, {{"success", false}, {"message", msg}});
}

}  // namespace server

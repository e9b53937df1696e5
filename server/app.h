#pragma once

#include "server/http_message.h"

namespace server {

// The whole API: checks who is asking, finds the route, reads the body and runs the handler. Any number of threads may
// call it at once. A route's error comes back as an answer.
Response app(const Request& request);

}  // namespace server

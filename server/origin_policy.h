#pragma once

#include <string_view>

// Who may use the API. There is no login, so these two keep the pages of other sites out.
namespace server {

// "127.0.0.1" or "localhost", with or without a port. Any other name has been pointed at this machine from outside.
bool is_local_host(std::string_view host);

// A page served from this machine over plain HTTP, or "null", which is what a page opened from a file sends.
bool is_admitted_origin(std::string_view origin);

}  // namespace server

// DNS and the web, on the simulated machine. Its TCP connections are real ones.

#include "platform/network.h"

#include "tests/simulated/machine.h"

namespace platform {

using simulated::machine;

bool tcp_available() {
    if (machine().before_tcp_check) {
        machine().before_tcp_check();
    }
    return machine().has_tcp;
}

std::vector<SrvRecord> find_srv_records(const std::string& name) {
    const auto records = machine().srv_records.find(name);
    return records == machine().srv_records.end() ? std::vector<SrvRecord>() : records->second;
}

std::uint64_t download(const std::string& url, std::string_view /*user_agent*/, std::chrono::milliseconds /*timeout*/) {
    if (!machine().serve_download) {
        throw Error(Error::Kind::other, "A connection with the server could not be established");
    }
    return machine().serve_download(url);
}

}  // namespace platform

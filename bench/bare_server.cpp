// The least that a Beast server can do: one client at a time, and a fixed answer. Prints where it listens.

#include <iostream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

void serve(tcp::socket socket) {
    socket.set_option(tcp::no_delay(true));
    http::response<http::string_body> response(http::status::ok, 11, R"({"success":true})");
    response.prepare_payload();

    boost::beast::flat_buffer input;
    for (boost::system::error_code error; !error;) {
        http::request<http::string_body> request;
        http::read(socket, input, request, error);
        if (!error) {
            http::write(socket, response, error);
        }
    }
}

}  // namespace

int main() {  // NOLINT(bugprone-exception-escape): an error is to end the measurement
    boost::asio::io_context io;
    tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    std::cout << "Listening on http://" << acceptor.local_endpoint() << std::endl;
    for (;;) {
        serve(acceptor.accept());
    }
}

# shellcheck shell=bash
# A download needs a certificate that is both trusted and made out to the host.

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext subjectAltName=DNS:localhost \
    -keyout key.pem -outform DER -out certificate.der &>"$SANDBOX/certificate.out"
printf 'HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\ndata' >answer
openssl s_server -accept 127.0.0.1:0 -key key.pem -cert certificate.der -certform DER -HTTP &>"$SANDBOX/tls.out" &
wait_until has_printed tls ACCEPT
port=$(sed -n 's/^ACCEPT .*://p' "$SANDBOX/tls.out")

download() { wine downloader.exe "$@" </dev/null | tr -d '\r'; }

assert_contains "$(download "https://localhost:$port/answer")" 'error: '
assert_equal "$(download "https://localhost:$port/answer" certificate.der)" 'bytes: 4'
assert_contains "$(download "https://127.0.0.1:$port/answer" certificate.der)" 'error: '

// downloader URL [CERTIFICATE]: prints the size of the download or its error, after trusting the DER file, if any.

#include <windows.h>

#include <wincrypt.h>

#include "core/status/download_speed.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/windows/win32_error.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        const auto certificate = platform::read_file(argv[2]);
        platform::check(CertAddEncodedCertificateToSystemStoreW(
            L"ROOT", reinterpret_cast<const BYTE*>(certificate.data()), static_cast<DWORD>(certificate.size())));
    }
    const auto result = core::_measure_download_speed(argv[1], 120);
    platform::print_line(result.error ? "error: " + *result.error : "bytes: " + std::to_string(result.bytes));
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

// What a target's one source file includes to become a program of libFuzzer's.
namespace fuzz {

// Each target defines it. An error that escapes is a finding, as are a crash and a hang.
void run(std::string_view input);

inline void require(bool holds, std::string_view rule) {
    if (!holds) {
        std::cerr << "Broken rule: " << rule << '\n';
        std::abort();
    }
}

}  // namespace fuzz

// NOLINTNEXTLINE(readability-identifier-naming, misc-definitions-in-headers)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}

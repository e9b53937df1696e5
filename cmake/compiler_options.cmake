set(ZO_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")

add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wno-missing-field-initializers -Werror)

if(ZO_SANITIZERS)
    add_compile_options(-fsanitize=${ZO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # A program at a fixed address cannot land in a sanitizer's own memory; see tests/run_sanitized.sh.
    add_link_options(-fsanitize=${ZO_SANITIZERS} -no-pie)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN WINVER=0x0A00 _WIN32_WINNT=0x0A00)
    add_compile_definitions(BOOST_SYSTEM_USE_UTF8)
    add_link_options(-static -Wl,--gc-sections,--dynamicbase,--nxcompat,--high-entropy-va)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

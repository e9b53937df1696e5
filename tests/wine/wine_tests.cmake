# Each test runs in a fresh sandbox, in C:\zo-sandbox\programs, which holds the executables of the PROGRAMS targets.
# DISPLAY gives it a screen of its own, with a window manager.

# GoogleTest for Windows, from the sources that Debian ships.
find_path(GOOGLETEST_SOURCE_DIR googlemock/src/gmock-all.cc PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(gmock_main STATIC
    ${GOOGLETEST_SOURCE_DIR}/googletest/src/gtest-all.cc
    ${GOOGLETEST_SOURCE_DIR}/googlemock/src/gmock-all.cc
    ${GOOGLETEST_SOURCE_DIR}/googlemock/src/gmock_main.cc
)
target_include_directories(gmock_main SYSTEM
    PUBLIC ${GOOGLETEST_SOURCE_DIR}/googletest/include ${GOOGLETEST_SOURCE_DIR}/googlemock/include
    PRIVATE ${GOOGLETEST_SOURCE_DIR}/googletest ${GOOGLETEST_SOURCE_DIR}/googlemock
)
target_compile_options(gmock_main PRIVATE -w -O0)

function(add_sandboxed_test name file display programs)
    list(TRANSFORM programs REPLACE ".+" "$<TARGET_FILE:\\0>")
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_test.sh ${name} ${display} ${file} ${programs})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT WINDOWS_BUILD=${PROJECT_BINARY_DIR})
endfunction()

# add_wine_test(name [DISPLAY] sources... [PROGRAMS targets...])
# A GoogleTest program on the real platform layer.
function(add_wine_test name)
    cmake_parse_arguments(PARSE_ARGV 1 TEST DISPLAY "" PROGRAMS)
    add_executable(${name} ${TEST_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE platform gmock_main)
    add_dependencies(${name} sandbox ${TEST_PROGRAMS})
    add_sandboxed_test(${name} $<TARGET_FILE:${name}> ${TEST_DISPLAY} "${TEST_PROGRAMS}")
endfunction()

# add_wine_script(name script [DISPLAY] [PROGRAMS targets...])
# A bash script that drives whole programs with the functions of driver.sh. The first command that fails ends it.
function(add_wine_script name script)
    cmake_parse_arguments(PARSE_ARGV 2 TEST DISPLAY "" PROGRAMS)
    add_custom_target(${name})
    add_dependencies(${name} sandbox ${TEST_PROGRAMS})
    add_sandboxed_test(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${TEST_DISPLAY} "${TEST_PROGRAMS}")
endfunction()

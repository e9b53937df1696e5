# The host's package file names the host's include folder and library, which a cross build must not see.
find_path(fmt_INCLUDE_DIR fmt/format.h)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(fmt REQUIRED_VARS fmt_INCLUDE_DIR)

if(fmt_FOUND AND NOT TARGET fmt::fmt-header-only)
    add_library(fmt::fmt-header-only INTERFACE IMPORTED)
    target_include_directories(fmt::fmt-header-only INTERFACE ${fmt_INCLUDE_DIR})
    target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY)
endif()

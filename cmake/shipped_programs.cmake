# Builds every shipped program.
add_custom_target(dist)

# add_program_resources(target [WINDOWED])
# Gives an executable its version information and manifest; a windowed one also gets the icon, and no console.
function(add_program_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM WINDOWED "" "")
    set(resources ${PROJECT_SOURCE_DIR}/resources)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)

    configure_file(${resources}/program.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES
        INCLUDE_DIRECTORIES ${resources}
        OBJECT_DEPENDS "${resources}/assets/app_icon.ico;${resources}/console.manifest;${resources}/windowed.manifest"
    )
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ${PROGRAM_WINDOWED})
endfunction()

# add_shipped_program(name [WINDOWED] sources...)
# One stripped, static file in build/dist. Its entry point is an ordinary `main`.
function(add_shipped_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM WINDOWED "" "")
    add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
    if(PROGRAM_WINDOWED)
        add_program_resources(${name} WINDOWED)
    else()
        add_program_resources(${name})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_SOURCE_DIR}/build/dist)
    target_link_libraries(${name} PRIVATE late_imports)
    target_link_options(${name} PRIVATE -s -Wl,--no-insert-timestamp)
    add_dependencies(dist ${name})
endfunction()

# shellcheck shell=bash
# Runs clang-tidy. Sourced by ./dev.

# The sources that a preset compiles, sorted.
sources_of() {
    grep -oP "\"file\": \"$PWD/\\K(?!build/).*\\.cpp(?=\")" "build/$1/compile_commands.json" | sort -u
}

# tidy PRESET [OPTION...]: checks the files that standard input names, and prints only what it finds.
tidy() {
    xargs --no-run-if-empty -P "$(nproc)" -n 1 clang-tidy --quiet -p "build/$1" "${@:2}" 2>&1 |
        sed -E '/^([0-9]+| warnings?| generated\.)+$/d'  # counts of what it hid, which parallel runs mix up
}

# lint PATTERN: each source whose path matches is checked once, as Windows code if only that build has it.
lint() {
    local pattern=$1 status=0 library
    # clang does not find the cross compiler's C++ library by itself.
    library=$(dirname "$("$MINGW-g++-posix" -print-libgcc-file-name)")/include/c++

    sources_of native | sed -n "\\:$pattern:p" | tidy native || status=1
    comm -13 <(sources_of native) <(sources_of windows) | sed -n "\\:$pattern:p" |
        tidy windows --extra-arg={--target="$MINGW",-isystem"$library",-isystem"$library/$MINGW"} || status=1
    return $status
}

# shellcheck shell=bash
# Runs the libFuzzer targets of tests/fuzz. Sourced by ./dev.

source "$(dirname "${BASH_SOURCE[0]}")/messages.sh"

FUZZING_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)

# Each line of a seed file is one input, with the escapes of printf's %b.
plant_seeds() {
    local seeds=$1 corpus=$2 line count=0
    mkdir -p "$corpus"
    while IFS= read -r line; do
        [[ -z $line || $line == '#'* ]] || printf '%b' "$line" >"$corpus/seed-$((++count))"
    done <"$seeds"
}

# The corpus stays in the build folder, so that the next run goes on from there.
run_fuzzer() {
    local name=$1 seconds=$2 work=build/fuzz/runs/$1
    plant_seeds "tests/fuzz/$name.seeds" "$work/corpus"
    rm -f "$work/log"
    logged "$work/log" tests/run_sanitized.sh "build/fuzz/tests/fuzz/${name}_fuzzer" "$work/corpus" \
        -dict="tests/fuzz/$name.dict" -max_total_time="$seconds" -timeout=30 -artifact_prefix="$work/" \
        -entropic_scale_per_exec_time=1
    say "$name: $(grep '^Done' "$work/log"), nothing found"
}

run_fuzzers() {
    local seconds=$1 seeds job jobs=() failed=0
    say "Fuzzing for $seconds seconds"
    for seeds in tests/fuzz/*.seeds; do
        run_fuzzer "$(basename "$seeds" .seeds)" "$seconds" &
        jobs+=($!)
    done
    for job in "${jobs[@]}"; do
        wait "$job" || failed=1
    done
    ((!failed)) || fail "to see a finding again, give the input that was saved to its program in build/fuzz/tests/fuzz"
}

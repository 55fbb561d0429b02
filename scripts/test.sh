#!/usr/bin/env bash
# Builds and runs every test in two full builds: a normal one, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run).
# Each test executable also runs once as one shuffled process (a ctest entry of
# its own). Last, the engine tests run once more under ThreadSanitizer; only
# their executable is built there, to keep CI's time down.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-dependencies.sh"

jobs="$(nproc)"

configure_and_build() {
    local build="$1"; shift
    local target="$1"; shift
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build" -j "$jobs" --target "$target"
}

run_ctest() {
    local build="$1"; shift
    # a virtual display with a window manager, so tests can put windows on screen
    "$root/scripts/with-display.sh" \
        ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"
}

configure_and_build "$root/build/tests" all -DCMAKE_BUILD_TYPE=Release
run_ctest "$root/build/tests"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
# benchmarks and the snapshot tool are built (and checked) by the normal build only
configure_and_build "$root/build/tests-sanitized" all -DCMAKE_BUILD_TYPE=Debug -DQUENDREL_SANITIZE=ON -DQUENDREL_TOOLS=OFF
run_ctest "$root/build/tests-sanitized"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizer/tsan.supp"
configure_and_build "$root/build/tests-tsan" engine_tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDREL_TSAN=ON -DQUENDREL_TOOLS=OFF
run_ctest "$root/build/tests-tsan" -R '^engine_tests\.all_in_one_shuffled$'

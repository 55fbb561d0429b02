#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-dependencies.sh"

jobs="$(nproc)"

run_suite() {
    local build="$1"; shift
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build" -j "$jobs"
    xvfb-run -a -s "-screen 0 1920x1080x24" \
        ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
}

run_suite "$root/build/tests" -DCMAKE_BUILD_TYPE=Release

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
run_suite "$root/build/tests-sanitized" -DCMAKE_BUILD_TYPE=Debug -DQUENDREL_SANITIZE=ON

#!/usr/bin/env bash
# Builds and runs every test four ways:
#  1. a normal (Release) build: every test in a process of its own, then each
#     test executable once more as one shuffled process;
#  2. AddressSanitizer + UndefinedBehaviorSanitizer: each test executable as one
#     shuffled process, the editor tests as three shuffled thirds run side by
#     side (any report fails the run);
#  3. ThreadSanitizer: the engine tests as one shuffled process;
#  4. the Windows module, cross-built and loaded by a host of our own under Wine.
# The sanitizer builds leave out the benchmarks and tools (only the normal build
# tests the snapshot tool).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-dependencies.sh"

jobs="$(nproc)"
started=$SECONDS

step() {
    echo
    echo "== $* ($(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s)"
}

configure_and_build() {
    local build="$1"; shift
    local target="$1"; shift
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build" -j "$jobs" --target "$target"
}

run_ctest() {
    local build="$1"; shift
    # virtual displays with a window manager, one per test run at once, so tests
    # can put windows on screen and none takes another's focus
    "$root/scripts/with-display.sh" \
        ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"
}

step "normal build"
configure_and_build "$root/build/tests" all -DCMAKE_BUILD_TYPE=Release
step "normal build: tests"
run_ctest "$root/build/tests"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
step "AddressSanitizer + UndefinedBehaviorSanitizer build"
configure_and_build "$root/build/tests-sanitized" all -DCMAKE_BUILD_TYPE=Sanitize -DQUENDREL_SANITIZE=ON \
    -DQUENDREL_TOOLS=OFF -DQUENDREL_EACH_TEST_ALONE=OFF
step "AddressSanitizer + UndefinedBehaviorSanitizer: tests"
run_ctest "$root/build/tests-sanitized"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizer/tsan.supp"
step "ThreadSanitizer build (engine tests)"
configure_and_build "$root/build/tests-tsan" engine_tests -DCMAKE_BUILD_TYPE=Sanitize -DQUENDREL_TSAN=ON \
    -DQUENDREL_TOOLS=OFF -DQUENDREL_EACH_TEST_ALONE=OFF
step "ThreadSanitizer: engine tests"
run_ctest "$root/build/tests-tsan" -R '^engine_tests\.all_in_one_shuffled$'

step "Windows module: cross-build, and the host test under Wine"
"$root/scripts/test-windows.sh"

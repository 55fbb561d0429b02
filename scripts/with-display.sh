#!/usr/bin/env bash
# with-display.sh [--displays N] COMMAND [ARGS...]
# Runs COMMAND on fresh virtual X displays (Xvfb), each with a window manager,
# as every desktop has one: the framework needs it to put windows on screen.
#
# Keyboard focus and the active window belong to a display, not to a process,
# so tests that run at the same time must not share one. N displays are started
# (for ctest: one per test it runs at once, from its -j; otherwise one) and
# offered as a pool: each test process takes a display of its own from it for
# its whole run (tests/support/DisplayPool.cpp) and waits while all are taken.
# DISPLAY names the first one, for commands that are not tests.
#
# Each window manager (openbox) is watched for the whole run and started again
# if it ever exits; the run fails if a display or its window manager cannot be
# had. Each display also has a settings daemon (xsettingsd) that tells the
# desktop's theme and scale, as a desktop session does: without it the framework
# asks for them by forking /usr/bin/gsettings, and under AddressSanitizer such a
# forked child can hang before it runs the program and spin for ever.
# Stops them all afterwards and returns COMMAND's exit code.
set -euo pipefail

usage() {
    echo "usage: with-display.sh [--displays N] COMMAND [ARGS...]" >&2
    exit 2
}

count=""
if [ "${1:-}" = "--displays" ]; then
    [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage
    count="$2"
    shift 2
fi
[ $# -gt 0 ] || usage

# How many tests ctest runs at once: its -j / --parallel, else its environment.
ctest_parallel_level() {
    local level="${CTEST_PARALLEL_LEVEL:-1}" previous=""
    for argument in "$@"; do
        case "$previous" in
            -j|--parallel) level="$argument" ;;
        esac
        case "$argument" in
            -j[0-9]*) level="${argument#-j}" ;;
            --parallel=*) level="${argument#--parallel=}" ;;
        esac
        previous="$argument"
    done
    [[ "$level" =~ ^[1-9][0-9]*$ ]] || level="$(nproc)"
    echo "$level"
}

if [ -z "$count" ]; then
    count=1
    [ "$(basename "$1")" = "ctest" ] && count="$(ctest_parallel_level "$@")"
fi

workdir="$(mktemp -d)"
pool="$workdir/pool"
mkdir "$pool"
xvfb_pids=()
keeper_pids=()
settings_pids=()

cleanup() {
    for pid in "${keeper_pids[@]}" "${settings_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    pkill -P "$$" openbox 2>/dev/null || true
    for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# A window manager runs when the root names its check window and that window
# still exists (a window manager that died leaves the root's property behind).
wm_running() {
    local display="$1" id
    id="$(DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null \
          | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
    [ -n "$id" ] && DISPLAY="$display" xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null \
        | grep -q "window id # $id"
}

# Starts the server of display $1 of the pool; it picks a free display number
# and writes it to the given descriptor.
start_server() {
    local index="$1"
    mkfifo "$workdir/display-$index"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display-$index" >/dev/null 2>&1 &
    xvfb_pids+=($!)
}

# The desktop settings every display tells: the default theme, no scaling.
printf 'Net/ThemeName "Adwaita"\nGdk/WindowScalingFactor 1\n' >"$workdir/xsettings.conf"

# Names display $1 in the pool once its server is up, starts its settings
# daemon, and starts the keeper that starts openbox on it and starts it again
# whenever it exits.
start_window_manager() {
    local index="$1" number xvfb="${xvfb_pids[$1]}"
    read -r -t 20 number <"$workdir/display-$index" || { echo "with-display: Xvfb did not start" >&2; exit 1; }

    DISPLAY=":$number" xsettingsd -c "$workdir/xsettings.conf" >"$workdir/xsettings-$index.log" 2>&1 &
    settings_pids+=($!)

    (
        trap 'kill $(jobs -p) 2>/dev/null; exit 0' TERM
        while kill -0 "$xvfb" 2>/dev/null; do
            DISPLAY=":$number" openbox --sm-disable >"$workdir/openbox-$index.log" 2>&1 &
            wait $! || true
            kill -0 "$xvfb" 2>/dev/null || break
            echo "with-display: the window manager on :$number exited; starting it again" >&2
            sleep 0.2
        done
    ) &
    keeper_pids+=($!)
    echo ":$number" >"$pool/$index"
}

# The settings daemon is up once it owns the display's settings selection.
settings_running() {
    grep -q "Took ownership of selection" "$workdir/xsettings-$1.log" 2>/dev/null
}

wait_for_wms() {
    local waiting
    for _ in $(seq 1 400); do
        waiting=0
        for index in $(seq 0 $((count - 1))); do
            wm_running "$(cat "$pool/$index")" && settings_running "$index" || waiting=1
        done
        [ "$waiting" -eq 0 ] && return 0
        for pid in "${xvfb_pids[@]}"; do kill -0 "$pid" 2>/dev/null || return 1; done
        sleep 0.05
    done
    return 1
}

for index in $(seq 0 $((count - 1))); do start_server "$index"; done
for index in $(seq 0 $((count - 1))); do start_window_manager "$index"; done

if ! wait_for_wms; then
    echo "with-display: no window manager and settings daemon came up on every display" >&2
    cat "$workdir"/openbox-*.log "$workdir"/xsettings-*.log >&2 2>/dev/null || true
    exit 1
fi

export DISPLAY="$(cat "$pool/0")"
export QUENDREL_DISPLAY_POOL="$pool"

set +e
"$@"
status=$?
set -e

# A display lost during the run fails it, whatever the command said.
for pid in "${xvfb_pids[@]}"; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "with-display: an X server died during the run" >&2
        [ "$status" -ne 0 ] || status=1
    fi
done
exit $status

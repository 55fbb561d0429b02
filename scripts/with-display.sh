#!/usr/bin/env bash
# with-display.sh COMMAND [ARGS...]
# Runs COMMAND on a fresh virtual X display (Xvfb) with a window manager, as
# every desktop has one: the framework needs it to put windows on screen.
# The window manager (openbox) is watched for the whole run and started again
# if it ever exits; the run fails if the display or the window manager cannot
# be had. Stops both afterwards and returns COMMAND's exit code.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: with-display.sh COMMAND [ARGS...]" >&2
    exit 2
fi

workdir="$(mktemp -d)"
xvfb_pid=""
keeper_pid=""

cleanup() {
    if [ -n "$keeper_pid" ]; then kill "$keeper_pid" 2>/dev/null || true; fi
    pkill -P "$$" openbox 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display number and writes it to the given descriptor.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$workdir/display" || { echo "with-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

# A window manager runs when the root names its check window and that window
# still exists (a window manager that died leaves the root's property behind).
wm_running() {
    local id
    id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
    [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id"
}

wait_for_wm() {
    for _ in $(seq 1 400); do
        wm_running && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# The keeper starts openbox and starts it again whenever it exits.
(
    trap 'kill $(jobs -p) 2>/dev/null; exit 0' TERM
    while kill -0 "$xvfb_pid" 2>/dev/null; do
        openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
        wait $! || true
        kill -0 "$xvfb_pid" 2>/dev/null || break
        echo "with-display: the window manager exited; starting it again" >&2
        sleep 0.2
    done
) &
keeper_pid=$!

if ! wait_for_wm; then
    echo "with-display: no window manager came up on $DISPLAY" >&2
    cat "$workdir/openbox.log" >&2 2>/dev/null || true
    exit 1
fi

set +e
"$@"
status=$?
set -e

# A display lost during the run fails it, whatever the command said.
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with-display: the X server died during the run" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit $status

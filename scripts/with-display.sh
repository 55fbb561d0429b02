#!/usr/bin/env bash
# with-display.sh COMMAND [ARGS...]
# Runs COMMAND on a fresh virtual X display with a light window manager, as a
# desktop has one (the framework needs it to put windows on screen). Returns
# COMMAND's exit code.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: with-display.sh COMMAND [ARGS...]" >&2
    exit 2
fi

# the first free display number from 90 on
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""

cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done

export DISPLAY=":$display"
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm_pid=$!

# the window manager has taken the screen once it has set its root properties
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

set +e
"$@"
status=$?
set -e
exit $status

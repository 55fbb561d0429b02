#!/usr/bin/env bash
# with-display.sh COMMAND [ARGS...]
# Runs COMMAND on a fresh virtual X display (Xvfb) with a light window manager,
# as every desktop has one: the framework needs it to put windows on screen.
# Stops both afterwards and returns COMMAND's exit code.
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: with-display.sh COMMAND [ARGS...]" >&2
    exit 2
fi

workdir="$(mktemp -d)"
xvfb_pid=""
wm_pid=""

cleanup() {
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display number and writes it to the given descriptor.
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$workdir/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm_pid=$!

# The window manager is up once it has named its check window on the root.
for _ in $(seq 1 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.05
done

set +e
"$@"
status=$?
set -e
exit $status

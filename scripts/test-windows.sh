#!/usr/bin/env bash
# test-windows.sh
# Cross-builds the Windows module and a small VST3 host of our own
# (tests/windows), and runs the host under Wine on a virtual display: it loads
# the module, plays blocks, saves and restores the state, and opens the editor.
# Wine gets a private prefix under build/windows and no sound driver.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No sound driver (the host test plays no audio device); no .NET or HTML
# runtime to offer installing while the prefix is made.
export WINEDLLOVERRIDES="winealsa.drv=d;mscoree,mshtml=d"

wine_loader() {
    command -v wine64 || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; } || command -v wine
}

# On the virtual display: make the prefix (once), run the host, stop Wine.
if [ "${1:-}" = "--on-display" ]; then
    module="$2" host="$3"
    wine="$(wine_loader)"
    status=0
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        started=$SECONDS
        timeout 300 "$wine" wineboot --init >/dev/null 2>&1 || status=$?
        echo "test-windows: Wine prefix made in $(( SECONDS - started )) s"
    fi
    if [ "$status" -eq 0 ]; then
        timeout 600 "$wine" "$host" "Z:${module//\//\\}" || status=$?
    else
        echo "test-windows: wineboot failed ($status)" >&2
    fi
    timeout 60 wineserver -k 2>/dev/null || true
    [ "$status" -ne 124 ] || echo "test-windows: Wine timed out" >&2
    exit "$status"
fi

"$root/scripts/install-windows-dependencies.sh" --wine
QUENDREL_WINDOWS_TARGETS="Quendrel_VST3 quendrel_wine_host" "$root/scripts/build-windows.sh"

module="$build/Quendrel_artefacts/Release/VST3/Quendrel.vst3/Contents/x86_64-win/Quendrel.vst3"
host="$build/tests/windows/quendrel_wine_host.exe"
for file in "$module" "$host"; do
    [ -f "$file" ] || { echo "test-windows: $file was not built" >&2; exit 1; }
done

# The module imports only the system's own DLLs.
imports="$(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)"
for dll in $imports; do
    case "$dll" in
        libstdc++*|libgcc*|libwinpthread*|zlib*|libpng*|libjpeg*)
            echo "test-windows: the module imports $dll" >&2; exit 1 ;;
    esac
done

"$root/scripts/with-display.sh" bash "$root/scripts/test-windows.sh" --on-display "$module" "$host"

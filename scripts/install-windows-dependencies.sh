#!/usr/bin/env bash
# install-windows-dependencies.sh [--wine]
# Installs what the Windows cross build needs on Debian 12: MinGW-w64 with
# POSIX threads, the target's zlib, and the means to fetch and build Debian's
# source packages of libpng and libjpeg-turbo (a deb-src entry for the archive
# apt already uses). --wine adds Wine, which runs the Windows host test.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev dpkg-dev cmake ninja-build)
if [ "${1:-}" = "--wine" ]; then
    packages+=(wine wine64 xvfb xauth openbox x11-utils)
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

# Source entries beside every binary entry of the Debian archive, once.
source_list=/etc/apt/sources.list.d/quendrel-deb-src.sources
updated=0
if [ ! -f "$source_list" ] && [ -z "$(apt-cache showsrc libpng1.6 2>/dev/null)" ]; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:[[:space:]]*deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | $sudo tee "$source_list" >/dev/null
    else
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list \
            | $sudo tee /etc/apt/sources.list.d/quendrel-deb-src.list >/dev/null
        source_list=/etc/apt/sources.list.d/quendrel-deb-src.list
    fi
    $sudo apt-get update -q
    updated=1
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    [ "$updated" -eq 1 ] || $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

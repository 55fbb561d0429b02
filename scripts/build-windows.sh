#!/usr/bin/env bash
# build-windows.sh [CMAKE OPTION...]
# Cross-builds the 64-bit Windows VST3 module with Debian's MinGW-w64 into
# build/windows (the bundle: build/windows/Quendrel_artefacts/Release/VST3/Quendrel.vst3).
# Installs what it needs first: the cross compiler, the target's zlib, and
# libpng and libjpeg-turbo built for the target from Debian's own source
# packages (Debian's framework leaves out the copies the framework bundles).
# QUENDREL_WINDOWS_TARGETS names other targets to build (the Wine host test, say);
# the default is the module alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"
deps="$build/deps"
toolchain="$root/cmake/MinGW64Toolchain.cmake"
jobs="${QUENDREL_JOBS:-$(nproc)}"

"$root/scripts/install-dependencies.sh"
"$root/scripts/install-windows-dependencies.sh"
# Debian's framework, whose CMake files the cross build uses as they are.
juce_dir="$(ls -d /usr/lib/x86_64-linux-gnu/cmake/JUCE-* | sort -V | tail -n 1)"

# Unpacks Debian's source package into $deps/src (once) and prints its folder.
# The newest version whose files can be fetched is taken.
debian_source() {
    local package="$1" folder
    mkdir -p "$deps/src/$package"
    folder="$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    if [ -z "$folder" ]; then
        local version
        for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV | uniq); do
            if (cd "$deps/src/$package" && apt-get source -q "$package=$version" >&2); then
                break
            fi
            rm -rf "${deps:?}/src/$package"/*
        done
        folder="$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    fi
    [ -n "$folder" ] || { echo "build-windows: could not fetch the source of $package" >&2; exit 1; }
    echo "$folder"
}

# One static library of a source package, built for the target; no tools,
# tests or documents.
build_static_library() {
    local source="$1" name="$2" target="$3"; shift 3
    cmake -S "$source" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$deps/build/$name/unused" "$@" >/dev/null
    cmake --build "$deps/build/$name" -j "$jobs" --target "$target"
}

if [ ! -f "$deps/lib/libpng16.a" ]; then
    png_source="$(debian_source libpng1.6)"
    build_static_library "$png_source" libpng png_static \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    mkdir -p "$deps/include" "$deps/lib"
    cp "$png_source/png.h" "$png_source/pngconf.h" "$deps/build/libpng/pnglibconf.h" "$deps/include/"
    cp "$deps/build/libpng/libpng16.a" "$deps/lib/"
fi

if [ ! -f "$deps/lib/libjpeg.a" ]; then
    jpeg_source="$(debian_source libjpeg-turbo)"
    build_static_library "$jpeg_source" libjpeg jpeg-static \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
    mkdir -p "$deps/include" "$deps/lib"
    # The framework reads the library's internals too (jpegint.h).
    cp "$jpeg_source"/{jpeglib.h,jmorecfg.h,jerror.h,jpegint.h} "$deps/build/libjpeg/jconfig.h" "$deps/include/"
    # Windows headers (rpcndr.h) always come first in the framework, and it
    # takes `boolean` from the library's own namespace: keep the typedef.
    sed -i 's|^#ifndef __RPCNDR_H__ .*|#if 1|' "$deps/include/jconfig.h"
    grep -q '^typedef unsigned char boolean;' "$deps/include/jconfig.h"
    cp "$deps/build/libjpeg/libjpeg.a" "$deps/lib/"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DJUCE_DIR="$juce_dir" -DQUENDREL_WINDOWS_DEPS="$deps" \
    -DQUENDREL_TESTS=OFF -DQUENDREL_TOOLS=OFF "$@"
cmake --build "$build" -j "$jobs" --target ${QUENDREL_WINDOWS_TARGETS:-Quendrel_VST3}

echo "build-windows: $build/Quendrel_artefacts/Release/VST3/Quendrel.vst3"

#!/usr/bin/env bash
# Installs what is needed, builds the plug-in and puts Quendrel.vst3 in ~/.vst3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/install-dependencies.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF
cmake --build "$build" --target Quendrel_VST3

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Quendrel.vst3"
cp -r "$build/Quendrel_artefacts/Release/VST3/Quendrel.vst3" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Quendrel.vst3"

#!/usr/bin/env bash
# Installs what is missing, builds the native and Windows trees, and runs the
# bundled demo scoring run through the plug-in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-native -j "$(nproc)"
bash scripts/build-win.sh
ls -l build-win/Stats.dll build-native/libStats.so

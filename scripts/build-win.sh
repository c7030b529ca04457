#!/usr/bin/env bash
# Cross-builds Stats.dll and Trelk.exe (PE32, static runtime) into build-win/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build-win -j "$(nproc)"

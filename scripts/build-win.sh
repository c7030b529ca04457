#!/usr/bin/env bash
# Cross-builds Stats.dll, Trelk.exe and zmtcup.exe (PE32, static runtime)
# into build-win/, with the tests that run them under Wine;
# ZMT_BUILD_TESTS=OFF leaves the tests out (scripts/package.sh zip).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DZMT_BUILD_TESTS="${ZMT_BUILD_TESTS:-ON}"
cmake --build build-win -j "$(nproc)"

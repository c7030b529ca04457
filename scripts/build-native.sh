#!/usr/bin/env bash
# Builds the native release tree into build-native/: libStats.so and zmtcup
# as users run them (optimised, no sanitizers), and the programs the Windows
# build's comparisons run natively. ZMT_BUILD_TESTS=OFF leaves the tests out
# (scripts/run.sh, which needs no GoogleTest).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DZMT_SANITIZE=OFF \
  -DZMT_BUILD_TESTS="${ZMT_BUILD_TESTS:-ON}"
cmake --build build-native -j "$(nproc)"

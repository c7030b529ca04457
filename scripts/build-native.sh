#!/usr/bin/env bash
# Builds the native tree into build-native/: libStats.so, the tools and the
# unit tests, with AddressSanitizer and UBSan switched on.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZMT_SANITIZE=ON
cmake --build build-native -j "$(nproc)"

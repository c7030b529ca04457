#!/usr/bin/env bash
# Builds the native test tree into build-asan/: the same sources with
# AddressSanitizer and UBSan, for the unit and command-line tests.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZMT_SANITIZE=ON
cmake --build build-asan -j "$(nproc)"

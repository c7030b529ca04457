#!/usr/bin/env bash
# Builds the native test tree into build-asan/: the same sources with
# AddressSanitizer and UBSan, for the unit and command-line tests. The
# benchmarks are the release tree's; -O1 keeps the sanitized build short.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZMT_SANITIZE=ON \
  -DZMT_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
cmake --build build-asan -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every test: the
# native tests with AddressSanitizer and UBSan, each fuzzing harness for 20
# seconds (a minute in all on two cores), the same tests against the
# release build that users run, with valgrind's memcheck over hostile logs,
# then the Windows build's tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

bash scripts/build-asan.sh
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

bash scripts/fuzz.sh 20

bash scripts/build-native.sh
ctest --test-dir build-native --output-on-failure -j "$(nproc)"

bash scripts/build-win.sh
tests/wine/wine-session.sh start build-win
trap 'tests/wine/wine-session.sh stop build-win' EXIT
# Tests under Wine share one server and one display: run them one by one.
ctest --test-dir build-win --output-on-failure

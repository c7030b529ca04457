#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test:
# the native unit tests (with AddressSanitizer and UBSan), then the Windows
# build's tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

bash scripts/build-native.sh
ctest --test-dir build-native --output-on-failure -j "$(nproc)"

bash scripts/build-win.sh
tests/wine/wine-session.sh start build-win
trap 'tests/wine/wine-session.sh stop build-win' EXIT
# Tests under Wine share one server and one display: run them one by one.
ctest --test-dir build-win --output-on-failure

#!/usr/bin/env bash
# Installs what is missing, builds the native and Windows trees, and runs the
# bundled demo scoring run through the plug-in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-native.sh
bash scripts/build-win.sh
ls -l build-win/Stats.dll build-native/libStats.so

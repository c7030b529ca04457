#!/usr/bin/env bash
# Installs what is missing, builds the native and Windows trees, and runs the
# bundled demo scoring run through the plug-in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-native.sh
bash scripts/build-win.sh
ls -l build-win/Stats.dll build-native/libStats.so

# The bundled example log, scored by zmtcup in a working folder laid out like
# the logger's: the call-history file in Plugins/, the reports beside it.
rm -rf out/demo
mkdir -p out/demo/Plugins
cp examples/Plugins/ZMT_CallHistory.txt out/demo/Plugins/
LC_ALL=ru_RU.UTF-8 build-native/zmtcup score examples/zmt-cup-demo.adi --dir out/demo --utf8

#!/usr/bin/env bash
# Builds the native release tree (zmtcup and libStats.so; no Wine, no
# cross-compiler), scores the bundled demo log with it and writes its
# report page. As root it installs the few packages the build needs when
# they are missing; otherwise it says which to install.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/build-deps.sh
need_native_build
install_missing run.sh

ZMT_BUILD_TESTS=OFF bash scripts/build-native.sh

# The bundled example log, scored by zmtcup in a working folder laid out like
# the logger's: the call-history file in Plugins/, the reports beside it.
rm -rf out/demo
mkdir -p out/demo/Plugins
cp examples/Plugins/ZMT_CallHistory.txt out/demo/Plugins/
LC_ALL=ru_RU.UTF-8 build-native/zmtcup score examples/zmt-cup-demo.adi --dir out/demo
# Its page: rates, the score over the contest, multipliers, refusals.
LC_ALL=ru_RU.UTF-8 build-native/zmtcup report examples/zmt-cup-demo.adi \
  --dir out/demo -o out/demo/QQ3ZZ.html

#!/usr/bin/env bash
# Builds the native release tree (zmtcup and libStats.so; no Wine, no
# cross-compiler), scores the bundled demo log with it and writes its
# report page. As root it installs the few packages the build needs when
# they are missing; otherwise it says which to install.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
[ -f /usr/include/CLI/CLI.hpp ] || missing+=(libcli11-dev)
[ -f /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "run.sh: the build needs these packages; install them first (as" \
         "root): apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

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

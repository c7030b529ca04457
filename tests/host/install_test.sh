#!/usr/bin/env bash
# Installs the native build into a fresh prefix with `cmake --install` and
# scores the bundled example from there: zmtcup must find its plug-in in
# PREFIX/lib/zmtcup with nothing beside it.
#
# usage: install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/run/Plugins"
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"

for file in bin/zmtcup lib/zmtcup/libStats.so include/stats_plugin.h \
            share/doc/zmtcup/README.md; do
  if [ ! -f "$work/prefix/$file" ]; then
    echo "FAIL: the install lacks $file"
    exit 1
  fi
done
if [ -e "$work/prefix/bin/libStats.so" ]; then
  echo "FAIL: the plug-in lies beside the program, which proves nothing"
  exit 1
fi

cd "$work/run"
cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" Plugins/
LC_ALL=C "$work/prefix/bin/zmtcup" score "$source_dir/examples/zmt-cup-demo.adi" \
  > out.txt 2> err.txt
if ! grep -qx 'Score: 737\*(69 + 63) = 97284' out.txt || [ -s err.txt ]; then
  echo "FAIL: the installed zmtcup did not score the example"
  cat out.txt err.txt
  exit 1
fi
echo "installed under a prefix and scored from there: $(grep '^Score:' out.txt)"

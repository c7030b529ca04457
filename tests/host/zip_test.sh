#!/usr/bin/env bash
# Makes the zip for Windows operators from the Windows build, unpacks it and
# scores the bundled example with the unpacked zmtcup.exe under Wine.
#
# usage: zip_test.sh WIN_BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/unpacked" "$work/run/Plugins"
(cd "$build" && cpack -G ZIP -B "$work/package" > "$work/cpack.log")
zip=$(ls "$work"/package/*.zip)
(cd "$work/unpacked" && cmake -E tar xf "$zip")

listing=$(cd "$work/unpacked" && find . -type f | sort | tr '\n' ' ')
expected="./INSTALL.txt ./Stats.dll ./Trelk.exe ./stats_plugin.h ./zmtcup.exe "
if [ "$listing" != "$expected" ]; then
  echo "FAIL: the zip holds $listing"
  exit 1
fi

cd "$work/run"
cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" Plugins/
cp "$source_dir/examples/zmt-cup-demo.adi" demo.adi
ZMT_WIN_BUILD_DIR=$build "$source_dir/tests/wine/wine-run.sh" \
  "$work/unpacked/zmtcup.exe" score demo.adi > out.txt 2> err.txt
if ! grep -qx 'Score: 737\*(69 + 63) = 97284' out.txt || [ -s err.txt ]; then
  echo "FAIL: zmtcup.exe from the zip did not score the example"
  cat out.txt err.txt
  exit 1
fi
echo "$(basename "$zip"): $listing; scored under Wine: $(grep '^Score:' out.txt)"

#!/usr/bin/env bash
# Runs a probe program natively and under Wine, each in an empty folder
# with a Plugins/ folder, and compares what the two print.
#
# usage: compare_probe.sh NATIVE_PROBE WIN_PROBE OUT_DIR
set -euo pipefail
native=$1 windows=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/native/Plugins" "$out/wine/Plugins"
(cd "$out/native" && "$native" > ../native.txt)
# The Windows probe's standard output is in text mode: CR LF line ends.
(cd "$out/wine" && "$here/../wine/wine-run.sh" "$windows" | tr -d '\r' > ../wine.txt)
if diff "$out/native.txt" "$out/wine.txt"; then
  echo "native and Windows results agree ($(grep -c '^==' "$out/native.txt") cases)"
else
  exit 1
fi

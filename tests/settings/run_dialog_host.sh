#!/usr/bin/env bash
# Runs the dialog test host under Wine in a fresh output folder and turns
# the pictures it took of the open dialog into PNG files beside them.
#
# usage: run_dialog_host.sh HOST_EXE STATS_DLL OUT_DIR
set -euo pipefail

host=$1 dll=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$out"
mkdir -p "$out"
status=0
"$here/../wine/wine-run.sh" "$host" "$dll" "$out" || status=$?
for picture in "$out"/*.bmp; do
  [ -e "$picture" ] || continue
  if command -v convert >/dev/null; then
    convert "$picture" "${picture%.bmp}.png"
  fi
done
exit $status

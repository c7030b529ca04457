#!/usr/bin/env bash
# The same Cancel run through the plug-in under Wine (the dialog closed with
# CANCEL) and natively (no dialog: the Cancel way) must leave the same bytes
# in the settings file, the Cabrillo log and the insert file.
#
# usage: compare_cancel_runs.sh HOST_EXE STATS_DLL NATIVE_RUN LIBSTATS OUT_DIR
set -euo pipefail

host=$1 dll=$2 native_run=$3 native_lib=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)

for needed in "$native_run" "$native_lib"; do
  if [ ! -f "$needed" ]; then
    echo "missing $needed: build the native tree first" >&2
    exit 1
  fi
done

rm -rf "$out"
mkdir -p "$out/wine" "$out/native"
"$here/../wine/wine-run.sh" "$host" "$dll" "$out/wine" cancel-run
"$native_run" "$native_lib" "$out/native"

status=0
for file in Plugins/KESTA.ini QQ1ABC_P.cbr cabrillo.ini; do
  if cmp "$out/wine/cancel/$file" "$out/native/$file"; then
    echo "same: $file ($(wc -c < "$out/native/$file") bytes)"
  else
    echo "DIFFERS: $file"
    status=1
  fi
done
exit $status

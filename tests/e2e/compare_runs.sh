#!/usr/bin/env bash
# Runs the scenario natively and under Wine and compares what the two
# plug-ins wrote, file by file, byte for byte.
#
# usage: compare_runs.sh NATIVE_HOST NATIVE_PLUGIN WIN_HOST WIN_PLUGIN MARKER OUT_DIR
set -euo pipefail
native_host=$1 native_plugin=$2 win_host=$3 win_plugin=$4 marker=$5 out=$6
here=$(cd "$(dirname "$0")" && pwd)

if [ ! -x "$native_host" ] || [ ! -f "$native_plugin" ]; then
  echo "native build missing ($native_host): build it first (scripts/build-native.sh)"
  exit 1
fi
"$here/run_scenario.sh" native "$native_host" "$native_plugin" - "$out/native" >/dev/null || true
"$here/run_scenario.sh" wine "$win_host" "$win_plugin" "$marker" "$out/wine" >/dev/null || true

status=0
for file in calls.txt results-1.txt results-2.txt results-3.txt QQ1ABC-ubn.txt \
            Plugins/KESTA.ini messages.txt; do
  if ! cmp "$out/native/$file" "$out/wine/$file"; then status=1; fi
done
[ $status = 0 ] && echo "native and Wine outputs are byte-identical"
exit $status

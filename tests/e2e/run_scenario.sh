#!/usr/bin/env bash
# Runs the scenario host against the plug-in in a fresh working folder laid
# out like a logger's (Plugins/ with the call-history file and, under Wine,
# a stand-in companion program), then checks every output byte for byte.
#
# usage: run_scenario.sh native|wine HOST PLUGIN MARKER_EXE|- OUT_DIR
set -euo pipefail

kind=$1 host=$2 plugin=$3 marker=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$out"
mkdir -p "$out/Plugins"
cp "$here/fixture/ZMT_CallHistory.txt" "$out/Plugins/"
cp "$plugin" "$out/Plugins/"
cd "$out"

case $kind in
  native)
    LC_ALL=ru_RU.UTF-8 "$host" "./Plugins/$(basename "$plugin")" 2> messages.txt
    ;;
  wine)
    cp "$marker" Plugins/Trelk.exe
    "$here/../wine/wine-run.sh" "$host" ".\\Plugins\\$(basename "$plugin")" 2> messages.txt
    ;;
  *)
    echo "usage: $0 native|wine HOST PLUGIN MARKER OUT_DIR" >&2
    exit 2
    ;;
esac

status=0
check() {  # expected-name actual-path
  if ! cmp -s "$here/expected/$1" "$2"; then
    echo "DIFFERS: $2 (expected tests/e2e/expected/$1)"
    diff <(od -An -c "$here/expected/$1") <(od -An -c "$2") | head -20 || true
    status=1
  fi
}
check calls.txt calls.txt
check results-1.txt results-1.txt
check results-2.txt results-2.txt
check results-3.txt results-3.txt
check QQ1ABC-ubn.txt QQ1ABC-ubn.txt
check KESTA.ini Plugins/KESTA.ini
check messages.txt messages.txt

if [ "$kind" = wine ]; then
  # Each of the two resets starts the companion program, without waiting.
  for _ in $(seq 100); do
    [ "$(grep -c started companion-started.txt 2>/dev/null)" = 2 ] && break
    sleep 0.1
  done
  if [ "$(grep -c started companion-started.txt 2>/dev/null)" != 2 ]; then
    echo "the companion program was not started once per reset"
    status=1
  fi
fi

[ $status = 0 ] && echo "scenario ($kind): every output as expected"
exit $status

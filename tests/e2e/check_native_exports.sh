#!/usr/bin/env bash
# The native plug-in exports exactly the ten plain entry-point names and the
# two for hosts without windows, with GetExchgCount0 and GetNumberOfSets one
# routine.
#
# usage: check_native_exports.sh libStats.so
set -euo pipefail
symbols=$(nm -D --defined-only "$1" | awk '{print $3, $1}' | sort)
names=$(awk '{print $1}' <<<"$symbols" | tr '\n' ' ')
expected="AddData0 AnswerSetupDialog0 CheckCall0 GetExchgCount0 GetNumberOfSets GetResult0 GetSetName IsValidExchg0 RemoveData0 ResetStats0 SetMessageHandler0 SetupSet0 "
if [ "$names" != "$expected" ]; then
  echo "FAIL: exports are: $names"
  exit 1
fi
address() { awk -v n="$1" '$1 == n {print $2}' <<<"$symbols"; }
if [ "$(address GetExchgCount0)" != "$(address GetNumberOfSets)" ]; then
  echo "FAIL: GetExchgCount0 and GetNumberOfSets are different routines"
  exit 1
fi
echo "exports: the ten entry points (nine routines) and the two for hosts without windows"

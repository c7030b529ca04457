#!/usr/bin/env bash
# zmtcup.exe under faults, under Wine: results into a full output, a check
# report named like a Windows device (CON.X) or in the way of a folder, a
# folder another run holds (--no-wait), a read-only folder (a bind mount,
# as root) and runs at once in one folder. Each must end with exit 1 and a
# message naming the file and the reason, or, for the runs at once, leave
# every file whole.
#
# usage: wine_faults_test.sh WIN_BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
program=$build/zmtcup.exe
rm -rf "$work"
mkdir -p "$work"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# fresh_folder NAME: a working folder with the call-history file and a log.
fresh_folder() {
  local dir=$work/$1
  mkdir -p "$dir/Plugins"
  cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" "$dir/Plugins/"
  cp "$source_dir/tests/host/data/qrz.adi" "$dir/log.adi"
  echo "$dir"
}

zmtcup() {
  ZMT_WIN_BUILD_DIR=$build "$source_dir/tests/wine/wine-run.sh" "$program" "$@"
}

# expect NAME STATUS STDERR-FILE EXPECTED-TEXT: the fault's message, past
# the warnings of reading the log (that log's dates and zones are not what
# these cases are about).
expect() {
  if [ "$2" != 1 ]; then fail "$1: exit $2, not 1"; fi
  if [ "$(grep -v '^zmtcup: warning: ' "$3")" != "$4" ]; then
    fail "$1: standard error is"
    cat "$3"
  else
    echo "$1: exit 1, $(head -c 100 "$3")..."
  fi
}

dir=$(fresh_folder full-output)
(cd "$dir" && set +e; zmtcup score log.adi > /dev/full 2> ../full-output.err; echo $? > ../full-output.status)
expect full-output "$(cat "$work/full-output.status")" "$work/full-output.err" \
  "zmtcup: the results could not be written to standard output: No space left on device"

dir=$(fresh_folder device-name)
(cd "$dir" && set +e; zmtcup score log.adi --call CON.X > ../device-name.out 2> ../device-name.err; echo $? > ../device-name.status)
expect device-name "$(cat "$work/device-name.status")" "$work/device-name.err" \
  "zmtcup: the check report CON.X-ubn.txt could not be written: the name is reserved for a device (such as CON) on Windows"
if ! grep -qx 'written: Plugins/KESTA.ini' "$work/device-name.out"; then
  fail "device-name: the summary names a report that was not written"
fi

dir=$(fresh_folder folder-in-the-way)
mkdir "$dir/K0SWE-ubn.txt"
(cd "$dir" && set +e; zmtcup score log.adi > /dev/null 2> ../folder.err; echo $? > ../folder.status)
expect folder-in-the-way "$(cat "$work/folder.status")" "$work/folder.err" \
  "zmtcup: the check report K0SWE-ubn.txt could not be written: a folder has its name"

# Wine's file locks are POSIX record locks as well, so a lock held by another
# process stands for another run.
if command -v python3 >/dev/null 2>&1; then
  dir=$(fresh_folder held)
  (
    cd "$dir"
    set +e
    ZMT_WIN_BUILD_DIR=$build python3 -c '
import fcntl, subprocess, sys
held = open("Plugins/zmtcup.lock", "a+")
fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
sys.exit(subprocess.call(sys.argv[1:]))' \
      "$source_dir/tests/wine/wine-run.sh" "$program" score log.adi --no-wait \
      > /dev/null 2> ../held.err
    echo $? > ../held.status
  )
  expect no-wait "$(cat "$work/held.status")" "$work/held.err" \
    "zmtcup score: another run works in this folder (it holds Plugins/zmtcup.lock); try again when it has ended, or leave out --no-wait to wait for it"
  [ -e "$dir/K0SWE-ubn.txt" ] && fail "no-wait: the run wrote a check report"
fi

# A folder made read-only after a run: the next run loses nothing and says
# what it could not write.
if [ "$(id -u)" = 0 ]; then
  dir=$(fresh_folder read-only)
  cp "$source_dir/examples/zmt-cup-demo.adi" "$dir/log.adi"
  (cd "$dir" && zmtcup score log.adi --cabrillo > /dev/null 2>&1)
  cp -r "$dir" "$work/read-only-before"
  mount --bind "$dir" "$dir"
  trap 'umount "$dir" 2>/dev/null || true' EXIT
  mount -o remount,bind,ro "$dir"
  # Another own zone gives another score, which the settings would take.
  (cd "$dir" && set +e; zmtcup score log.adi --cabrillo --zone 1 > /dev/null 2> ../read-only.err; echo $? > ../read-only.status)
  umount "$dir"
  trap - EXIT
  status=$(cat "$work/read-only.status")
  [ "$status" = 1 ] || fail "read-only: exit $status, not 1"
  for part in "the check report QQ3ZZ-ubn.txt" "the settings Plugins/KESTA.ini" "the Cabrillo log QQ3ZZ.cbr"; do
    grep -q "zmtcup: $part .*Permission denied\|zmtcup: $part .*Read-only" "$work/read-only.err" ||
      fail "read-only: no message for $part"
  done
  diff -r "$work/read-only-before" "$dir" > /dev/null || fail "read-only: files changed"
  echo "read-only: exit $status; $(grep -c '^zmtcup:' "$work/read-only.err") files named, nothing changed"
fi

# Runs at once in one folder, two own stations, round after round.
dir=$(fresh_folder at-once)
(cd "$dir" && zmtcup score log.adi --cabrillo > /dev/null 2>&1 &&
   zmtcup score log.adi --cabrillo --call QQ8YY > /dev/null 2>&1)
cp "$dir/K0SWE-ubn.txt" "$dir/K0SWE.cbr" "$dir/QQ8YY-ubn.txt" "$dir/QQ8YY.cbr" "$work/"
for round in 1 2 3 4; do
  pids=()
  for run in 1 2 3 4; do
    if [ $((run % 2)) = 0 ]; then call=(--call QQ8YY); else call=(); fi
    (cd "$dir" && zmtcup score log.adi --cabrillo "${call[@]}" > /dev/null 2> "../at-once-$round-$run.err") &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || fail "at-once round $round: a run failed"; done
  for file in K0SWE-ubn.txt K0SWE.cbr QQ8YY-ubn.txt QQ8YY.cbr; do
    cmp -s "$work/$file" "$dir/$file" || fail "at-once round $round: $file differs"
  done
  grep -q '^Claimed=' "$dir/Plugins/KESTA.ini" || fail "at-once round $round: settings lost"
done
echo "at-once: 4 rounds of 4 runs, every file whole"

if [ $failures != 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "zmtcup.exe under faults: every failure told, nothing lost"

#!/usr/bin/env bash
# Runs fault_host (a Cabrillo scoring run through the loaded plug-in) in
# working folders with a fault in place of each file the plug-in touches,
# then checks what the entry points answered, the messages, and every file
# afterwards, byte for byte. The same expectations hold natively and under
# Wine; a few cases exist on one side only (reserved device names are
# Windows', mounts need root). No case may block: each run has 30 seconds.
#
# usage: run_faults.sh native|wine HOST PLUGIN OUT_DIR
set -euo pipefail

kind=$1 host=$(realpath "$2") plugin=$(realpath "$3") out=$4
here=$(cd "$(dirname "$0")" && pwd)
case $kind in
  native)
    runner=()
    plugin_arg=$plugin
    ;;
  wine)
    export ZMT_WIN_BUILD_DIR
    ZMT_WIN_BUILD_DIR=$(cd "$(dirname "$host")" && while [ ! -f CMakeCache.txt ] && [ "$PWD" != / ]; do cd ..; done; pwd)
    runner=("$here/../wine/wine-run.sh")
    # Loaded from where it was built: a small disk has no room for it.
    plugin_arg="Z:$(printf '%s' "$plugin" | tr / '\\')"
    ;;
  *)
    echo "usage: $0 native|wine HOST PLUGIN OUT_DIR" >&2
    exit 2
    ;;
esac

mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
}
trap cleanup EXIT

rm -rf "$out"
mkdir -p "$out"
failures=0
cases=0

# The files before a run, and what they hold after one that could write.
old_ini=$'[Settings]\r\nName=Old\r\nClaimed=77\r\n'
new_ini=$'[Settings]\r\nName=Old\r\nClaimed=1\r\n'
old_log=$'old log\r\n'
old_report=$'old report\r\n'
insert=$'X-INSERT: 1\r\n'
new_report=$'ZMT CUP UBN file QQ1ABC\r\n\r\nQSO: 14025  RTTY  2026-12-06 0900  QQ1ABC  599  001  QQ9XY  579  017 No contest mode \r\n'
answers=$'reset -> 1\nadd CW -> 1\nadd RTTY -> 0\nresult -> -1, Score: 1*(0 + 1) = 1\n'
produced=$'File produced: QQ1ABC.cbr\n'
not_produced=$'File not produced: QQ1ABC.cbr\n'

# The log a run writes: $1 the claimed score and $2 the name the settings
# gave, $3 the insert.
log_lines() {
  printf '%s\r\n' 'START-OF-LOG: 3.0' 'CONTEST: ZMT CUP' 'CREATED-BY: Dorv ' \
    'CALLSIGN: QQ1ABC' 'CATEGORY-OPERATOR: A1 SOAB HP' 'CATEGORY-BAND: ALL' \
    'CATEGORY-MODE: SSB' 'CATEGORY-POWER: HIGH' 'CATEGORY-OVERLAY:' \
    'CATEGORY-ASSISTED: NON-ASSISTED' 'CATEGORY-TRANSMITTER: ONE' 'EMAIL: ' \
    'OPERATORS: QQ1ABC' "CLAIMED-SCORE: $1" 'CLUB: ' "NAME: $2" 'ADDRESS: ' \
    'SOAPBOX: '
  printf '%s' "$3"
  printf '%s\r\n' \
    'QSO: 14025 CW 2026-12-06 0900 QQ1ABC        599 001    QQ9XY         579 017' \
    'END-OF-LOG:'
}
# The logs as values (the x keeps command substitution from dropping the
# last line end): with the file's settings, with the defaults, without the
# insert.
log_ok=$(log_lines 77 Old "$insert"; printf x)
log_ok=${log_ok%x}
log_defaults=$(log_lines '' '' "$insert"; printf x)
log_defaults=${log_defaults%x}
log_no_insert=$(log_lines 77 Old ''; printf x)
log_no_insert=${log_no_insert%x}

fail() {
  echo "FAILED ($name): $*"
  failures=$((failures + 1))
}

kind_of() {
  if [ -L "$1" ]; then echo link
  elif [ -d "$1" ]; then echo folder
  elif [ -p "$1" ]; then echo fifo
  elif [ -f "$1" ]; then echo file
  elif [ -e "$1" ]; then echo other
  else echo missing
  fi
}

# expect PATH KIND [BYTES]
expect() {
  local actual
  actual=$(kind_of "$dir/$1")
  if [ "$actual" != "$2" ]; then
    fail "$1 is a $actual, not a $2"
  elif [ "$2" = file ] && [ $# -ge 3 ] && ! cmp -s "$dir/$1" <(printf '%s' "$3"); then
    fail "$1 differs"
    diff <(od -An -c <(printf '%s' "$3")) <(od -An -c "$dir/$1") | head -10 || true
  fi
}

# expect_one_of PATH BYTES... : a whole file, one of the given contents.
expect_one_of() {
  local path=$1 bytes
  shift
  for bytes in "$@"; do
    if [ -f "$dir/$path" ] && cmp -s "$dir/$path" <(printf '%s' "$bytes"); then
      return
    fi
  done
  fail "$path is not whole"
}

# begin NAME: a fresh working folder laid out as a logger's.
begin() {
  name=$1
  dir=$out/$name
  cases=$((cases + 1))
  mkdir -p "$dir/Plugins"
  printf 'QQ5M,7\r\n' > "$dir/Plugins/ZMT_CallHistory.txt"
  printf '%s' "$old_ini" > "$dir/Plugins/KESTA.ini"
  printf '%s' "$old_log" > "$dir/QQ1ABC.cbr"
  printf '%s' "$old_report" > "$dir/QQ1ABC-ubn.txt"
  printf '%s' "$insert" > "$dir/cabrillo.ini"
}

# in_place_of PATH folder|fifo
in_place_of() {
  rm -f "$dir/$1"
  if [ "$2" = folder ]; then mkdir "$dir/$1"; else mkfifo "$dir/$1"; fi
}

# run [OWN_CALL]: the scoring run; its answers and messages are kept beside
# the folder, which may be read-only or full.
run() {
  local status=0
  (cd "$dir" && timeout 30 "${runner[@]}" "$host" "$plugin_arg" "$@" \
     > "$out/$name.answers" 2> "$out/$name.messages") || status=$?
  [ $status = 124 ] && fail "blocked"
  [ $status = 0 ] || fail "exit status $status"
}

# expect_run MESSAGES: the answers every run gives, and its messages.
expect_run() {
  cmp -s "$out/$name.answers" <(printf '%s' "$answers") || fail "answers differ: $(cat "$out/$name.answers")"
  cmp -s "$out/$name.messages" <(printf '%s' "$1") || fail "messages differ: $(cat "$out/$name.messages")"
}

begin none
run
expect_run "$produced"
expect Plugins/KESTA.ini file "$new_ini"
expect QQ1ABC.cbr file "$log_ok"
expect QQ1ABC-ubn.txt file "$new_report"
expect cabrillo.ini file "$insert"

# The settings file cannot be read: the defaults, and the score not saved.
for what in folder fifo; do
  begin "settings-file-is-a-$what"
  in_place_of Plugins/KESTA.ini $what
  run
  expect_run "$produced"
  expect Plugins/KESTA.ini $what
  expect QQ1ABC.cbr file "$log_defaults"
  expect QQ1ABC-ubn.txt file "$new_report"
done

# The call-history file is missing to the plug-in: its message at each
# lookup (the contact handed over, then the contact counted), and no
# member anywhere.
missing_history=$'File ZMT_CallHistory.txt not found. Dll incorrect worked ! \n'
for what in folder fifo; do
  begin "call-history-file-is-a-$what"
  in_place_of Plugins/ZMT_CallHistory.txt $what
  run
  expect_run "$missing_history$missing_history$produced"
  expect Plugins/ZMT_CallHistory.txt $what
  expect QQ1ABC.cbr file "$log_ok"
done

# Nothing is inserted, and the log goes on.
for what in folder fifo; do
  begin "insert-file-is-a-$what"
  in_place_of cabrillo.ini $what
  run
  expect_run "$produced"
  expect cabrillo.ini $what
  expect QQ1ABC.cbr file "$log_no_insert"
  expect Plugins/KESTA.ini file "$new_ini"
done

# A file that fails part way (a link to /proc/self/mem, whose first read
# fails): no log cut there; the old one stays.
begin insert-file-fails-to-read
rm "$dir/cabrillo.ini"
ln -s /proc/self/mem "$dir/cabrillo.ini"
run
expect_run "$not_produced"
expect cabrillo.ini link
expect QQ1ABC.cbr file "$old_log"
expect Plugins/KESTA.ini file "$new_ini"

if [ "$kind" = native ]; then
  # Read by the plug-in itself only natively (on Windows by the system's
  # profile functions): the defaults, and the file not rewritten.
  begin settings-file-fails-to-read
  rm "$dir/Plugins/KESTA.ini"
  ln -s /proc/self/mem "$dir/Plugins/KESTA.ini"
  run
  expect_run "$produced"
  expect Plugins/KESTA.ini link
  expect QQ1ABC.cbr file "$log_defaults"
fi

for what in folder fifo; do
  begin "check-report-is-a-$what"
  in_place_of QQ1ABC-ubn.txt $what
  run
  expect_run "$produced"
  expect QQ1ABC-ubn.txt $what
  expect QQ1ABC.cbr file "$log_ok"
  expect Plugins/KESTA.ini file "$new_ini"
done

for what in folder fifo; do
  begin "log-is-a-$what"
  in_place_of QQ1ABC.cbr $what
  run
  expect_run "$not_produced"
  expect QQ1ABC.cbr $what
  expect Plugins/KESTA.ini file "$new_ini"
  expect QQ1ABC-ubn.txt file "$new_report"
done

# A folder named as the log's temporary file once was is not removed.
begin old-temporary-name-is-a-folder
mkdir "$dir/QQ1ABC.cbr.tmp"
run
expect_run "$produced"
expect QQ1ABC.cbr.tmp folder
expect QQ1ABC.cbr file "$log_ok"

if [ "$kind" = wine ]; then
  # Names of Windows devices: nothing is written to the device (the
  # answers on standard output stay as they are) and no log is produced.
  for call in CON NUL CON.X; do
    begin "reserved-name-$call"
    run "$call"
    cmp -s "$out/$name.answers" <(printf '%s' "$answers") || fail "answers differ: $(cat "$out/$name.answers")"
    cmp -s "$out/$name.messages" <(printf 'File not produced: %s.cbr\n' "$call") || fail "messages differ"
    expect "$call.cbr" missing
  done
fi

can_mount() {
  local probe=$out/.mount-probe
  mkdir -p "$probe"
  [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=4k tmpfs "$probe" 2>/dev/null &&
    umount "$probe" && rmdir "$probe"
}

if can_mount; then
  # A read-only folder (a bind mount: the permission bits do not stop
  # root): every file keeps its old contents, the check report included.
  begin read-only-folder
  mount --bind "$dir" "$dir"
  mounts+=("$dir")
  mount -o remount,bind,ro "$dir"
  run
  expect_run "$not_produced"
  expect Plugins/KESTA.ini file "$old_ini"
  expect QQ1ABC.cbr file "$old_log"
  expect QQ1ABC-ubn.txt file "$old_report"
  expect cabrillo.ini file "$insert"

  # A full disk: the log keeps its old contents; the settings file is
  # whole, old or with the new score (Windows' profile functions rewrite it
  # in place, in the room it had); the check report starts afresh in the
  # room its old contents leave.
  name=full-disk
  dir=$out/$name
  mkdir -p "$dir"
  mount -t tmpfs -o size=64k tmpfs "$dir"
  mounts+=("$dir")
  begin full-disk
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$dir/filler.rest" bs=1 2>/dev/null || true
  run
  expect_run "$not_produced"
  expect_one_of Plugins/KESTA.ini "$old_ini" "$new_ini"
  expect QQ1ABC.cbr file "$old_log"
  expect QQ1ABC-ubn.txt file "$new_report"
  expect cabrillo.ini file "$insert"
else
  echo "skipped: the read-only folder and the full disk need root to mount"
fi

cleanup
mounts=()
if [ $failures -gt 0 ]; then
  echo "faults ($kind): $failures failed checks in $cases cases"
  exit 1
fi
echo "faults ($kind): $cases cases, every file as expected"

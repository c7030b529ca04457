#!/usr/bin/env bash
# Measures the module at contest scale and prints the figures as ratios
# against floors measured in the same run (the machine may be shared and
# noisy; the ratios are what the targets are about):
#   - the cost of one entry-point call at 100 / 1,000 / 20,000 / 100,000
#     contacts (Google Benchmark, native release build), and at 10,000 /
#     100,000 contacts of one call, band and mode against each other and
#     against distinct calls;
#   - a whole rescore of 20,000 contacts inside one process, natively and
#     with Stats.dll under Wine;
#   - zmtcup score of a 20,000-contact log against zmtcup with a do-nothing
#     plug-in (the log-reading floor) and against a minimal one-pass ADIF
#     parse, natively and under Wine;
#   - zmtcup's peak memory at 100,000 contacts against the log's size;
#   - the committee's run over a simulated contest of 1,000 logs with
#     2,000,000 contacts: the cross-check alone, then every log read and
#     scored through the module and cross-checked;
#   - the cross-check alone over 10,000 logs with 20,000,000 contacts (time
#     and memory per contact beyond its input), and over hostile shapes of
#     input at two sizes ten times apart (time and memory ratios, at most
#     about 12x).
#   - the shapes of a hostile log (long calls, crowded hours, busted calls,
#     blank lines, repeats, a long contest's page) at two sizes ten times
#     apart: time and memory at the larger against the smaller.
#
#   scripts/bench.sh [--quick] [--before BUILD_DIR]
#
# --before names the native build folder of an earlier version (its
# libStats.so and zmtcup) to measure beside this one; its slow sizes are left
# out. --quick runs fewer rounds. Logs and results land in out/bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

rounds=7
reps=5
before=
while [ $# -gt 0 ]; do
  case $1 in
    --quick) rounds=3; reps=3 ;;
    --before) before=$(cd "$2" && pwd); shift ;;
    *) echo "usage: scripts/bench.sh [--quick] [--before BUILD_DIR]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/setup.sh >/dev/null
bash scripts/build-native.sh >/dev/null
bash scripts/build-win.sh >/dev/null

native=$root/build-native
win=$root/build-win
out=$root/out/bench
rm -rf "$out"
mkdir -p "$out/logs"

for n in 1000 20000 100000; do
  "$native/bench/make_bench_log" "$n" "$out/logs/log-$n.adi" "$out/logs/history.txt"
done

# A working folder per program, laid out like the logger's; the history file
# is written now, well before it is read.
workdir() {
  local dir=$out/work/$1
  rm -rf "$dir"
  mkdir -p "$dir/Plugins"
  cp "$out/logs/history.txt" "$dir/Plugins/ZMT_CallHistory.txt"
  echo "$dir"
}
for w in native-stats native-null wine-stats wine-null before-stats timer-native timer-wine timer-before; do
  workdir $w >/dev/null
done
sleep 2

tests/wine/wine-session.sh start build-win
trap 'tests/wine/wine-session.sh stop build-win' EXIT
# shellcheck disable=SC1091
. "$win/wine-session.env"
wine_path() { winepath -w "$1" 2>/dev/null; }
cp "$win/bench/NullStats.dll" "$out/work/wine-null/"

# Milliseconds of one run of a command, output discarded.
millis() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | LC_ALL=C awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "== One entry-point call (native release, median of $reps; real time)"
bench_args=(--benchmark_repetitions=$reps --benchmark_report_aggregates_only=true
            --benchmark_format=csv)
"$native/bench/entry_points_bench" "${bench_args[@]}" > "$out/calls.csv" 2>/dev/null
if [ -n "$before" ]; then
  "$native/bench/entry_points_bench" --plugin="$before/libStats.so" \
    --benchmark_filter='/(100|1000|20000)(/|$)' "${bench_args[@]}" \
    > "$out/calls-before.csv" 2>/dev/null || true
fi
# name,iterations,real_time,cpu_time,time_unit,...
show_calls() {
  LC_ALL=C awk -F, '$1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/manual_time/, "", name)
    printf "  %-48s %12.3f %s\n", name, $3, $5 }' "$1"
}
show_calls "$out/calls.csv" | tee "$out/calls.txt"
# One station worked again and again must cost what distinct stations do:
# ten times the contacts at most about twelve times the time.
LC_ALL=C awk '{ t[$1] = $2 }
  function ratio(label, big, small, target) {
    if (!(big in t) || !(small in t) || t[small] <= 0) return
    printf "  %-44s %6.2fx%s\n", label, t[big] / t[small], target }
  END {
    print "  -- one call, band and mode repeated, 100,000 vs 10,000:"
    ratio("AddData0, per call", "BM_AddData0_OneContact/100000", "BM_AddData0_OneContact/10000", " (target <= 1.2)")
    ratio("RemoveData0 first record, per call", "BM_RemoveData0_OneContact_FirstRecord/100000", "BM_RemoveData0_OneContact_FirstRecord/10000", " (target <= 1.2)")
    ratio("CheckCall0 repeat, per call", "BM_CheckCall0_RepeatOneContact/100000", "BM_CheckCall0_RepeatOneContact/10000", " (target <= 1.2)")
    ratio("whole rescore", "BM_Rescore_OneContact/100000", "BM_Rescore_OneContact/10000", " (target <= 12)")
    print "  -- one call repeated / distinct calls, 100,000 contacts:"
    ratio("AddData0", "BM_AddData0_OneContact/100000", "BM_AddData0/100000", "")
    ratio("RemoveData0 first record", "BM_RemoveData0_OneContact_FirstRecord/100000", "BM_RemoveData0_FirstRecord/100000", "")
    ratio("CheckCall0 repeat", "BM_CheckCall0_RepeatOneContact/100000", "BM_CheckCall0_Repeat/100000", "")
  }' "$out/calls.txt"
if [ -n "$before" ]; then
  echo "  -- the earlier version:"
  show_calls "$out/calls-before.csv" | tee "$out/calls-before.txt"
fi

echo
echo "== Whole rescore of 20,000 contacts in one process (median of $rounds)"
timer_native=$("$native/bench/rescore_timer" "$native/libStats.so" "$out/work/timer-native" 20000 "$rounds" 2>/dev/null)
timer_wine=$(cd "$out/work/timer-wine" && wine "$win/bench/rescore_timer.exe" \
  "$(wine_path "$win/Stats.dll")" . 20000 "$rounds" 2>/dev/null | tr -d '\r')
echo "  native libStats.so:        $timer_native ms"
echo "  Stats.dll under Wine:      $timer_wine ms"
LC_ALL=C awk -v w="$timer_wine" -v n="$timer_native" 'BEGIN { printf "  Wine / native:             %.2fx (target <= 3)\n", w / n }'
if [ -n "$before" ]; then
  timer_before=$("$native/bench/rescore_timer" "$before/libStats.so" "$out/work/timer-before" 20000 1 2>/dev/null)
  echo "  earlier libStats.so:       $timer_before ms"
fi

echo
echo "== zmtcup score of 20,000 contacts (median of $rounds interleaved runs)"
log20=$out/logs/log-20000.adi
declare -A runs
for _ in $(seq "$rounds"); do
  runs[scan]+="$(millis "$native/bench/adif_scan" "$log20") "
  runs[null]+="$(millis "$native/zmtcup" score "$log20" --raw --dir "$out/work/native-null" --plugin "$native/bench/libNullStats.so") "
  runs[stats]+="$(millis "$native/zmtcup" score "$log20" --raw --dir "$out/work/native-stats") "
  runs[wnull]+="$(millis wine "$win/zmtcup.exe" score "$(wine_path "$log20")" --raw --dir "$(wine_path "$out/work/wine-null")" --plugin "$(wine_path "$win/bench/NullStats.dll")") "
  runs[wstats]+="$(millis wine "$win/zmtcup.exe" score "$(wine_path "$log20")" --raw --dir "$(wine_path "$out/work/wine-stats")") "
  if [ -n "$before" ]; then
    runs[before]+="$(millis "$before/zmtcup" score "$log20" --raw --dir "$out/work/before-stats" --plugin "$before/libStats.so") "
  fi
done
m() { echo "${runs[$1]}" | tr ' ' '\n' | grep . | median; }
scan=$(m scan) null=$(m null) stats=$(m stats) wnull=$(m wnull) wstats=$(m wstats)
echo "  minimal one-pass ADIF parse:      $scan ms"
echo "  zmtcup, do-nothing plug-in:       $null ms   (the log-reading floor)"
echo "  zmtcup, libStats.so:              $stats ms"
echo "  zmtcup.exe, do-nothing DLL, Wine: $wnull ms"
echo "  zmtcup.exe, Stats.dll, Wine:      $wstats ms"
if [ -n "$before" ]; then echo "  earlier zmtcup + libStats.so:     $(m before) ms"; fi
LC_ALL=C awk -v s="$scan" -v f="$null" -v r="$stats" -v wf="$wnull" -v wr="$wstats" 'BEGIN {
  printf "  floor / minimal parse:            %.2fx (target <= 2)\n", f / (s > 0 ? s : 1)
  printf "  rescore / floor, native:          %.2fx (target <= 3)\n", r / (f > 0 ? f : 1)
  printf "  rescore / floor, Wine:            %.2fx\n", wr / (wf > 0 ? wf : 1)
  printf "  Linux contest logger (2.2 s) / rescore: %.0fx (target >= 50)\n", 2200 / (r > 0 ? r : 1) }'

echo
echo "== Peak memory of zmtcup score at 100,000 contacts"
log100=$out/logs/log-100000.adi
size=$(stat -c %s "$log100")
peak=$( (/usr/bin/time -f %M "$native/zmtcup" score "$log100" --raw --dir "$out/work/native-stats" 2>&1 >/dev/null || true) | tail -1)
echo "  log file: $((size / 1024)) KiB; peak resident: $peak KiB"
LC_ALL=C awk -v p="$peak" -v s="$size" 'BEGIN { printf "  peak / log size: %.2fx (target <= 3)\n", p * 1024 / s }'

echo
echo "== The committee's run: 1,000 simulated logs, 2,000,000 contacts"
rm -rf "$out/committee"
mkdir -p "$out/committee"
"$native/bench/report_bench" --score "$out/committee" 2>&1 | sed 's/^/  /'
rm -rf "$out/committee"

echo
echo "== The cross-check at scale: 10,000 logs, 20,000,000 contacts (target < 2 min, <= 300 bytes per contact)"
"$native/bench/report_bench" --scale --logs 10000 --contacts 20000000 2>&1 | sed 's/^/  /'

echo
echo "== The cross-check over hostile shapes (ten times the input: at most ~12x time and memory)"
"$native/bench/report_bench" --hostile 2>&1 | sed 's/^/  /'
echo "== Hostile logs: ten times the input against the smaller size"
"$native/bench/hostile_bench" 2>&1 | sed 's/^/  /' | tee "$out/hostile.txt"

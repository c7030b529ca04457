#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into build-fuzz/ and
# runs each for SECONDS seconds (default 30) from its seed corpus and
# dictionary. What a run discovers is kept in build-fuzz/corpus/ for the
# next run; a harness that fails leaves its input in build-fuzz/artifacts/
# and the script ends with status 1 once the harnesses running beside it
# are done.
#
# usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-30}
cd "$(dirname "$0")/.."
root=$PWD

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZMT_FUZZ=ON -DZMT_BUILD_TESTS=OFF -DZMT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers

# One harness: its runs on success; on failure the end of its log and 1.
run_one() {
  local name=$1
  local corpus=$root/build-fuzz/corpus/$name
  local artifacts=$root/build-fuzz/artifacts/$name
  local log=$root/build-fuzz/$name.log
  mkdir -p "$corpus" "$artifacts"
  # The harnesses work in scratch folders of their own: every path they
  # are given is absolute.
  if ! "$root/build-fuzz/${name}_fuzzer" "$corpus" "$root/fuzz/corpus/$name" \
      -dict="$root/fuzz/$name.dict" -max_total_time="$seconds" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz: $name failed; its input is in $artifacts/" >&2
    return 1
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $name: $runs runs in $seconds s, no failure"
}

# Each harness is one process on one core: as many run at once as there
# are cores, so each still has its SECONDS of a whole core.
harnesses=(profile_text call_history entry_points adif_reader report_log
           committee_run)
jobs=$(nproc)
failed=0
for ((first = 0; first < ${#harnesses[@]}; first += jobs)); do
  pids=()
  for name in "${harnesses[@]:first:jobs}"; do
    run_one "$name" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
done
exit "$failed"

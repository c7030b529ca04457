#!/usr/bin/env bash
# Makes the report pages with zmtcup report itself (the demo log's operator
# page; a simulated committee folder's results and check pages, from
# fixtures whose expectations page_fixtures works out apart from the
# report) and opens them in headless Chromium through playwright-core,
# installed from the lock file into the output folder. The screenshots stay
# in OUT_DIR for a person to look at.
#
# A generated 3,000-contact log of 48 hours (made by MAKE_BENCH_LOG) and
# committees of 2, 15 and 100 logs are checked for their layout: at 1280
# and 400 px and in print.
#
# usage: browser_check.sh ZMTCUP PAGE_FIXTURES OUT_DIR [MAKE_BENCH_LOG]
set -euo pipefail

zmtcup=$1 fixtures=$2 out=$3 make_bench_log=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../examples" && pwd)

rm -rf "$out"
mkdir -p "$out/node"
cp "$here/browser/package.json" "$here/browser/package-lock.json" \
   "$here/browser/check_pages.js" "$out/node/"
(cd "$out/node" && npm ci --no-audit --no-fund --loglevel=error)
# The module renders the contest date in the user's locale; its home
# setting gives dd.mm.yyyy.
if locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  export LC_ALL=ru_RU.UTF-8
fi
"$fixtures" "$out"

# Each run in a working folder of its own, as a logger's.
mkdir -p "$out/operator-work" "$out/committee-work"
(
  cd "$out/operator-work"
  history=$examples/Plugins/ZMT_CallHistory.txt
  "$zmtcup" report "$examples/zmt-cup-demo.adi" --history "$history" \
    -o ../operator.html
  "$zmtcup" report "$examples/zmt-cup-demo.adi" --history "$history" \
    --format json -o ../operator.json
  if [ -n "$make_bench_log" ]; then
    "$make_bench_log" 3000 ../big.adi ../big-history.txt
    "$zmtcup" report ../big.adi --history ../big-history.txt \
      -o ../operator-3000.html
  fi
)
(
  cd "$out/committee-work"
  "$zmtcup" report --committee ../committee-logs \
    --history ../committee-history.txt -o ../committee
  "$zmtcup" report --committee ../committee-logs \
    --history ../committee-history.txt --format json -o ..
) 2> "$out/committee-warnings.txt"
for n in 2 15 100; do
  mkdir -p "$out/committee-$n/work"
  (
    cd "$out/committee-$n/work"
    "$zmtcup" report --committee ../logs --history ../history.txt -o ../pages
  ) 2> "$out/committee-$n/warnings.txt"
done
node "$out/node/check_pages.js" "$out"

#!/usr/bin/env bash
# Writes the report pages (the demo log's operator page, a simulated
# committee folder's results and check pages) and opens them in headless
# Chromium through playwright-core, installed from the lock file into the
# output folder. The screenshots stay in OUT_DIR for a person to look at.
#
# usage: browser_check.sh REPORT_PAGES OUT_DIR
set -euo pipefail

pages=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)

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
"$pages" "$out"
node "$out/node/check_pages.js" "$out"

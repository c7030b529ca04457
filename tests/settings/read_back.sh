#!/usr/bin/env bash
# Makes a Cabrillo log with the native plug-in (the Cancel run) and reads it
# back with an independent Cabrillo reader from the npm registry, installed
# from the lock file into the output folder.
#
# usage: read_back.sh CANCEL_RUN_NATIVE LIBSTATS OUT_DIR
set -euo pipefail

run=$1 lib=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$out"
mkdir -p "$out/log" "$out/reader"
cp "$here/reader/package.json" "$here/reader/package-lock.json" \
   "$here/reader/read_back.js" "$out/reader/"
(cd "$out/reader" && npm ci --no-audit --no-fund --loglevel=error)
"$run" "$lib" "$out/log"
node "$out/reader/read_back.js" "$out/log/QQ1ABC_P.cbr"

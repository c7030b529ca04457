#!/usr/bin/env bash
# zmtcup.exe on a console: run under a pseudo-terminal, Wine gives it a
# console, and the results must reach it through the console's
# wide-character output, so the Cyrillic heading reads right ("Участник"
# in UTF-8 on this terminal), not as code page 1251 bytes or as UTF-8
# bytes taken for ANSI characters.
#
# usage: wine_console_test.sh WIN_BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/Plugins"
cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" "$work/Plugins/"
cp "$source_dir/examples/zmt-cup-demo.adi" "$work/demo.adi"
cd "$work"
# shellcheck disable=SC1090
. "$build/wine-session.env"
script -qfec "wine '$build/zmtcup.exe' score demo.adi" typescript > /dev/null 2>&1
if ! grep -q $'\xd0\xa3\xd1\x87\xd0\xb0\xd1\x81\xd1\x82\xd0\xbd\xd0\xb8\xd0\xba: QQ3ZZ' typescript; then
  echo "FAIL: the console does not show the heading in Cyrillic"
  od -c typescript | head -20
  exit 1
fi
if ! grep -q 'Score: 737\*(69 + 63) = 97284' typescript; then
  echo "FAIL: the console does not show the score"
  exit 1
fi
echo "zmtcup.exe on a console: heading and score shown as characters"

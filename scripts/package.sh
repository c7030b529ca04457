#!/usr/bin/env bash
# Makes the packages into out/packages/: a Debian package of zmtcup and
# libStats.so for Linux (from the native release tree), and a zip for
# Windows operators with Stats.dll, Trelk.exe, zmtcup.exe, the header and an
# install note (from the Windows tree).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build-native.sh
bash scripts/build-win.sh
mkdir -p out/packages
(cd build-native && cpack -G DEB -B "$PWD/../out/packages" > /dev/null)
(cd build-win && cpack -G ZIP -B "$PWD/../out/packages" > /dev/null)
rm -rf out/packages/_CPack_Packages
ls -l out/packages

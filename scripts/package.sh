#!/usr/bin/env bash
# Makes the packages into out/packages/:
#   deb  the Debian package of zmtcup and libStats.so, with its manual page,
#        copyright and examples, from the native release tree alone (no Wine,
#        no cross-compiler);
#   zip  the zip for Windows operators with Stats.dll, Trelk.exe, zmtcup.exe,
#        the header and an install note, from the Windows tree (mingw-w64);
# both without an argument. As root it installs what the chosen builds need
# when it is missing; otherwise it says which to install.
#
# usage: package.sh [deb|zip]
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-both}
case "$what" in
  deb|zip|both) ;;
  *) echo "usage: scripts/package.sh [deb|zip]" >&2; exit 2 ;;
esac

source scripts/build-deps.sh
if [ "$what" != zip ]; then
  need_native_build
  # The package's dependencies come from dpkg-shlibdeps.
  need_command dpkg-shlibdeps dpkg-dev
fi
[ "$what" = deb ] || need_windows_build
install_missing package.sh

mkdir -p out/packages
if [ "$what" != zip ]; then
  ZMT_BUILD_TESTS=OFF bash scripts/build-native.sh
  (cd build-native && cpack -G DEB -B "$PWD/../out/packages" > /dev/null)
fi
if [ "$what" != deb ]; then
  ZMT_BUILD_TESTS=OFF bash scripts/build-win.sh
  (cd build-win && cpack -G ZIP -B "$PWD/../out/packages" > /dev/null)
fi
rm -rf out/packages/_CPack_Packages
ls -l out/packages

#!/usr/bin/env bash
# Makes the Debian package from the native build as scripts/package.sh does,
# holds it to lintian (no error), checks that it carries the manual page,
# the copyright, the changelog and the examples with Debian's permissions,
# unpacks it into a scratch root and scores the packaged example log with
# the packaged zmtcup and call-history file.
#
# usage: deb_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for tool in lintian dpkg-deb; do
  if ! command -v "$tool" > /dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh installs it)"
    exit 1
  fi
done
rm -rf "$work"
mkdir -p "$work/root" "$work/run"
if ! (cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1); then
  echo "FAIL: cpack could not make the package:"
  cat "$work/cpack.log"
  exit 1
fi
deb=$(ls "$work"/package/*.deb)

# lintian exits 1 for the errors it finds, more for its own failures.
status=0
lintian --fail-on error "$deb" > "$work/lintian.txt" 2> "$work/lintian.err" \
  || status=$?
if grep -q '^E:' "$work/lintian.txt" || [ "$status" -ne 0 ]; then
  echo "FAIL: lintian (exit $status):"
  cat "$work/lintian.txt" "$work/lintian.err"
  exit 1
fi

# Mode, owner and path of each file the package must hold.
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' > "$work/contents"
while read -r mode path; do
  if ! grep -qxF -- "$mode root/root ./usr/$path" "$work/contents"; then
    echo "FAIL: the package lacks $path as $mode root/root; it holds:"
    cat "$work/contents"
    exit 1
  fi
done <<'LIST'
-rwxr-xr-x bin/zmtcup
-rw-r--r-- lib/zmtcup/libStats.so
-rw-r--r-- share/man/man1/zmtcup.1.gz
-rw-r--r-- share/doc/zmtcup/copyright
-rw-r--r-- share/doc/zmtcup/changelog.gz
-rw-r--r-- share/doc/zmtcup/README.md
-rw-r--r-- share/doc/zmtcup/examples/zmt-cup-demo.adi
-rw-r--r-- share/doc/zmtcup/examples/Plugins/ZMT_CallHistory.txt
LIST

dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/zmtcup

# The copyright is machine-readable and carries the project's licence.
if [ "$(head -1 "$doc/copyright")" != \
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]; then
  echo "FAIL: the copyright file is not in the machine-readable format"
  exit 1
fi
# The last paragraph's text, unfolded, against the licence's.
tac "$doc/copyright" | sed '/^License:/q' | tac | tail -n +2 \
  | sed -e 's/^ //' -e 's/^\.$//' > "$work/copyright-licence"
sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" \
  > "$work/licence"
if ! diff -u "$work/licence" "$work/copyright-licence"; then
  echo "FAIL: the copyright file's licence text is not the LICENSE file's"
  exit 1
fi

# The changelog's last entry is this version.
version=$(dpkg-deb -f "$deb" Version)
entry=$(zcat "$doc/changelog.gz" | head -1)
if [[ "$entry" != "zmtcup ($version) "* ]]; then
  echo "FAIL: the changelog begins '$entry', the package is $version"
  exit 1
fi

"$source_dir/tests/packaging/manual_page_test.sh" "$work/root/usr/bin/zmtcup" \
  "$work/root/usr/share/man/man1/zmtcup.1.gz" > "$work/manual.txt" \
  || { cat "$work/manual.txt"; exit 1; }

# The packaged program finds the packaged plug-in in ../lib/zmtcup.
cd "$work/run"
LC_ALL=C "$work/root/usr/bin/zmtcup" score "$doc/examples/zmt-cup-demo.adi" \
  --history "$doc/examples/Plugins/ZMT_CallHistory.txt" > out.txt 2> err.txt
if ! grep -qx 'Score: 737\*(69 + 63) = 97284' out.txt || [ -s err.txt ]; then
  echo "FAIL: the packaged zmtcup did not score the packaged example"
  cat out.txt err.txt
  exit 1
fi
echo "$(basename "$deb"): lintian $(grep -c '^W:' "$work/lintian.txt" || true)" \
     "warnings, no error; scored from the unpacked package: $(grep '^Score:' out.txt)"

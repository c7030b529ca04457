#!/usr/bin/env bash
# Scores the same logs with the native zmtcup + libStats.so and with the
# Windows zmtcup.exe + Stats.dll under Wine, and requires the two runs to be
# byte-identical: standard output, standard error, exit status and every
# file left in the working folder (check report, settings file, Cabrillo
# log and its insert file, the report's pages).
#
# usage: differential_test.sh NATIVE_BUILD_DIR WIN_BUILD_DIR WORK_DIR
set -euo pipefail

native_dir=$1 win_dir=$2 work=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
native=$native_dir/zmtcup
windows=$win_dir/zmtcup.exe

if [ ! -x "$native" ] || [ ! -f "$native_dir/libStats.so" ]; then
  echo "no native zmtcup in $native_dir: build the native tree first" \
       "(scripts/build-native.sh) or set ZMT_NATIVE_BUILD_DIR"
  exit 1
fi

rm -rf "$work"
mkdir -p "$work/logs"
cp "$source_dir/examples/zmt-cup-demo.adi" "$work/logs/demo.adi"
cp "$source_dir/tests/host/data/qrz.adi" "$work/logs/qrz.adi"
cp "$source_dir/tests/host/data/lotw.adi" "$work/logs/lotw.adi"
# The demo log with a FREQ value that is no number in its third record
sed '8s/<FREQ:[0-9]*>[0-9.]*/<FREQ:3>abc/' "$source_dir/examples/zmt-cup-demo.adi" \
  > "$work/logs/malformed.adi"

# Answers of the setup dialog: a multi-line address and soapbox, a list
# box typed outside its list, UTF-8 Cyrillic ("Привет").
printf '%s\n' '# station' 'CATEGORY-MODE: MIXED' 'CATEGORY-POWER=LOW' \
  'NAME=Ivan Petrov' 'ADDRESS: Lenina 1' 'ADDRESS: Moscow' \
  $'SOAPBOX=\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82' 'SOAPBOX=73' \
  'E-MAIL=qq3zz@example.org' > "$work/logs/header.txt"
cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" "$work/logs/history.txt"

failures=0

# run_case NAME with-history|no-history ARGS... : runs both builds in
# fresh working folders and compares everything they produced. ZMT_LOCALE
# names the user's locale of both (default: the session's, Russian);
# ZMT_STDIN a file for standard input.
run_case() {
  local name=$1 history=$2
  shift 2
  local side
  for side in native wine; do
    local dir=$work/$name/$side
    mkdir -p "$dir/Plugins"
    if [ "$history" = with-history ]; then
      cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" "$dir/Plugins/"
    fi
    (
      cd "$dir"
      set +e
      local locale=${ZMT_LOCALE:-ru_RU.UTF-8} input=${ZMT_STDIN:-/dev/null}
      if [ "$side" = native ]; then
        # The plug-in renders the contest date in the user's locale; Wine's
        # session runs in this one too.
        LC_ALL=$locale "$native" "$@" < "$input" > ../$side.stdout 2> ../$side.stderr
      else
        (
          # shellcheck disable=SC1090
          . "$win_dir/wine-session.env"
          LC_ALL=$locale LANG=$locale wine "$windows" "$@"
        ) < "$input" > ../$side.stdout 2> ../$side.stderr
      fi
      echo $? > ../$side.status
    )
  done
  local differs=0
  local part
  for part in status stdout stderr; do
    if ! cmp -s "$work/$name/native.$part" "$work/$name/wine.$part"; then
      echo "$name: $part differs"
      diff <(od -An -c "$work/$name/native.$part") <(od -An -c "$work/$name/wine.$part") \
        | head -10 || true
      differs=1
    fi
  done
  if ! diff -r "$work/$name/native" "$work/$name/wine" > "$work/$name/files.diff"; then
    echo "$name: the working folders differ"
    head -20 "$work/$name/files.diff"
    differs=1
  fi
  local files
  files=$(cd "$work/$name/native" && find . -type f | sort | tr '\n' ' ')
  if [ $differs = 0 ]; then
    echo "$name: identical (exit $(cat "$work/$name/native.status"); files: $files)"
  fi
  failures=$((failures + differs))
}

run_case demo with-history score ../../logs/demo.adi --raw
run_case demo-cabrillo with-history score ../../logs/demo.adi --raw --cabrillo
run_case demo-utf8-given-station with-history \
  score ../../logs/demo.adi --utf8 --call QQ9ABC/P --zone 30 --region SP --date 2026-12-05
run_case no-call-history no-history score ../../logs/demo.adi --raw
run_case no-history-option no-history score ../../logs/demo.adi --no-history
run_case history-given no-history score ../../logs/demo.adi --history ../../logs/history.txt
run_case cabrillo-answered with-history \
  score ../../logs/demo.adi --cabrillo --header-file ../../logs/header.txt \
  --header CLAIMED=1 --header 'CLUB=Radio Club' --call qq3zz/p
run_case json with-history score ../../logs/demo.adi --format json --repeats
run_case utf8-default with-history score ../../logs/demo.adi --repeats
ZMT_STDIN=$work/logs/demo.adi run_case standard-input with-history \
  score - ../../logs/qrz.adi --call QQ3ZZ --zone 29 --region MA
ZMT_LOCALE=C run_case locale-c with-history score ../../logs/demo.adi
ZMT_LOCALE=en_US.UTF-8 run_case locale-en-us with-history score ../../logs/demo.adi
ZMT_LOCALE=de_DE.UTF-8 run_case locale-de with-history score ../../logs/demo.adi
run_case real-qrz-log with-history score ../../logs/qrz.adi --raw --cabrillo
run_case real-lotw-log with-history score ../../logs/lotw.adi --raw --region-field CNTY
run_case check-member with-history check QQ3ZZ --band 20m --mode SSB --zone 29 ../../logs/demo.adi --raw
run_case check-new-zone with-history check QQ9XYZ --band 10 --mode CW --zone 1 ../../logs/demo.adi --raw
run_case malformed-log with-history score ../../logs/malformed.adi --raw
run_case missing-log with-history score ../../logs/none.adi
run_case usage-error with-history score ../../logs/demo.adi --zone north
run_case report-page with-history report ../../logs/demo.adi -o demo.html
# (Not --no-history: without the file the plug-in shows a message box per
# lookup, and a report looks up thousands of times; under Wine each box
# costs about 40 ms.)
run_case report-json with-history report ../../logs/demo.adi --format json
run_case report-committee with-history \
  report --committee ../../logs/demo.adi ../../logs/qrz.adi ../../logs/malformed.adi \
  --window 10 -o committee
run_case committee-csv with-history \
  committee ../../logs/demo.adi ../../logs/qrz.adi --penalty 2 --remove-unique \
  --format csv -o committee
# A committee's folder: an ADIF log, the Cabrillo log of a station it
# worked (region from LOCATION, zone from the stations file), a file that
# is no log.
mkdir -p "$work/committee"
cp "$work/logs/demo.adi" "$work/committee/demo.adi"
printf '%s\r\n' 'START-OF-LOG: 3.0' 'CALLSIGN: QQ1AB' 'LOCATION: SP' \
  'CATEGORY-OPERATOR: a1  soab hp' 'NAME: Ivan Petrov' 'ADDRESS: Main st 1' \
  'ADDRESS: Town' \
  'QSO: 14025 CW 2026-12-06 0905 QQ1AB         599 123    QQ3ZZ         599 29' \
  'QSO: 7010 CW 2026-12-07 0905 QQ1AB 599 123 QQ3EF 599 30' \
  'END-OF-LOG:' > "$work/committee/qq1ab.cbr"
echo 'notes' > "$work/committee/notes.txt"
printf 'call,ITU zone\nQQ1AB,30\n' > "$work/logs/stations.csv"
run_case report-committee-intake with-history \
  report --committee ../../committee --stations ../../logs/stations.csv \
  --period 2026-12-05T12:00 2026-12-06T12:00 -o committee

# The runs must have done their work, not failed alike.
expect_file() {
  if [ ! -s "$work/$1" ]; then echo "missing: $1"; failures=$((failures + 1)); fi
}
expect_file demo/native/QQ3ZZ-ubn.txt
expect_file demo/native/Plugins/KESTA.ini
expect_file demo-utf8-given-station/native/QQ9ABC_P-ubn.txt
expect_file demo-cabrillo/native/QQ3ZZ.cbr
expect_file real-qrz-log/native/K0SWE.cbr
expect_file cabrillo-answered/native/QQ3ZZ_P.cbr
expect_file history-given/native/QQ3ZZ-ubn.txt
expect_file report-page/native/demo.html
expect_file report-committee/native/committee/index.html
expect_file report-committee-intake/native/committee/QQ1AB/QQ1AB-ubn.txt
expect_file report-committee-intake/native/committee/QQ1AB/QQ1AB.cbr
expect_file report-committee-intake/native/committee/QQ3ZZ/QQ3ZZ.cbr
expect_file report-committee/native/committee/check-0001-QQ3ZZ.html
expect_file report-committee/native/committee/report-0001-QQ3ZZ.txt
expect_file committee-csv/native/committee/results.csv
if ! grep -q '^ADDRESS: Moscow' "$work/cabrillo-answered/native/QQ3ZZ_P.cbr" ||
   ! grep -q 'CLAIMED-SCORE: 97284' "$work/cabrillo-answered/native/QQ3ZZ_P.cbr"; then
  echo "cabrillo-answered: the answers or the claimed score are missing"
  failures=$((failures + 1))
fi
# Each log's Cabrillo export carries its own header, answered in the real
# dialog under Wine: the address over two lines, the category as checked.
if ! grep -q '^ADDRESS: Town' "$work/report-committee-intake/native/committee/QQ1AB/QQ1AB.cbr" ||
   ! grep -q '^CATEGORY-OPERATOR: A1 SOAB HP' "$work/report-committee-intake/native/committee/QQ1AB/QQ1AB.cbr" ||
   ! grep -q $'^NAME: \r$' "$work/report-committee-intake/native/committee/QQ3ZZ/QQ3ZZ.cbr"; then
  echo "report-committee-intake: a log's Cabrillo export lacks its own header"
  failures=$((failures + 1))
fi
if ! grep -q 'data-score="97284"' "$work/report-page/native/demo.html"; then
  echo "report-page: the page does not hold the demo log's score"
  failures=$((failures + 1))
fi
if ! grep -q 'ZMT CUP 12/6/2026' "$work/locale-c/native.stdout"; then
  echo "locale-c: the heading date is not the Windows short date"
  failures=$((failures + 1))
fi
if [ "$(cat "$work/demo/native.status")" != 0 ] ||
   [ "$(cat "$work/malformed-log/native.status")" != 1 ] ||
   [ "$(cat "$work/usage-error/native.status")" != 2 ]; then
  echo "unexpected exit statuses"
  failures=$((failures + 1))
fi

if [ $failures != 0 ]; then
  echo "$failures difference(s) between the native and the Windows build"
  exit 1
fi
echo "native and Windows builds agree byte for byte"

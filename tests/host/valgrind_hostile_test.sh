#!/usr/bin/env bash
# zmtcup under valgrind's memcheck on logs made to hurt it: thousands of
# unknown fields in the header and the first record, values of a megabyte,
# a Cabrillo log with CR-only line ends and a QSO line without calls. The
# sanitizers do not see reads inside libstdc++'s own code; memcheck does.
# Each run must end with the status it is known to end with and no error.
#
# usage: valgrind_hostile_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work/run/Plugins" "$work/run/logs"
cd "$work/run"
cp "$source_dir/examples/Plugins/ZMT_CallHistory.txt" Plugins/

record() {
  printf '<CALL:5>%s<QSO_DATE:8>20261206<TIME_ON:4>%s<BAND:3>20m<FREQ:6>14.025' "$1" "$2"
  printf '<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:2>30'
  printf '<ITUZ:2>30<STATE:2>SP<STATION_CALLSIGN:5>%s<MY_ITU_ZONE:2>29<MY_STATE:2>MA' "$3"
}
unknown_fields() {
  awk -v n="$1" -v p="$2" 'BEGIN { for (i = 0; i < n; i++) printf "<%s%d:1>v", p, i }'
}

# 13,000 unknown fields in the header and again in the first record.
{
  printf 'Hostile log\n<CATEGORY_OPERATOR:6>SINGLE'
  unknown_fields 13000 X
  printf '<EOH>\n'
  record QQ1AB 0905 QQ9ZZ
  unknown_fields 13000 Y
  printf '<EOR>\n'
  record QQ2CD 0910 QQ9ZZ
  printf '<EOR>\n'
} > logs/many-fields.adi
# A call, a comment and a header field of a megabyte each.
big=$(head -c 1048576 /dev/zero | tr '\0' 'Q')
{
  printf '<PROGRAMID:%d>%s<EOH>\n' ${#big} "$big"
  record QQ3EF 0915 QQ8YY
  printf '<COMMENT:%d>%s<EOR>\n' ${#big} "$big"
  printf '<CALL:%d>%s<EOR>\n' ${#big} "$big"
} > logs/huge-values.adi
# CR-only line ends, and a QSO line without the worked call.
printf 'START-OF-LOG: 3.0\rCALLSIGN: QQ7XX\rQSO: 14025 CW 2026-12-06 0905 QQ7XX 599 29 QQ1AB 599 30\rQSO: 14025 CW 2026-12-06 0906 QQ7XX 599 29\rEND-OF-LOG:\r' \
  > logs/cr-lines.log
record QQ9ZZ 0906 QQ1AB > logs/plain.adi
printf '<EOR>\n' >> logs/plain.adi

failed=0
# run NAME EXPECTED_STATUSES ARGS...: zmtcup under memcheck; the statuses
# as a pattern ("0", "0|1" where a refusal and a score are both right).
run() {
  local name=$1 expected=$2
  shift 2
  local status=0
  valgrind --tool=memcheck --error-exitcode=1 --quiet --log-file="../$name.vg" \
    "$build/zmtcup" "$@" > "../$name.out" 2> "../$name.err" || status=$?
  # --quiet leaves the log empty unless memcheck found an error.
  if [ -s "../$name.vg" ] || ! [[ $status =~ ^($expected)$ ]]; then
    echo "FAIL: $name: exit $status (expected $expected)"
    cat "../$name.vg" "../$name.err" | head -n 60
    failed=1
  else
    echo "ok: $name: exit $status, no memcheck error"
  fi
}

run committee 0 report --committee logs -o pages
run report-many-fields 0 report logs/many-fields.adi -o many.html \
  --call QQ9ZZ --zone 29 --region MA
run score-many-fields 0 score logs/many-fields.adi --raw \
  --call QQ9ZZ --zone 29 --region MA
run score-huge-values '0|1' score logs/huge-values.adi --raw \
  --call QQ8YY --zone 29 --region MA

# The committee listed every log and wrote its results page.
if ! grep -q '^4 logs: ' ../committee.out || [ ! -s pages/index.html ]; then
  echo "FAIL: the committee did not list the four logs on its results page"
  cat ../committee.out
  failed=1
fi
exit "$failed"

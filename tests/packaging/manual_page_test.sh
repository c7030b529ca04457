#!/usr/bin/env bash
# Holds the manual page to the program's own help: every option that
# `zmtcup --help` and each command's --help name has a paragraph of its own
# in the page, every command has its section, the page has no paragraph for
# an option the program lacks, and man renders it without a warning.
#
# usage: manual_page_test.sh ZMTCUP PAGE   (PAGE in roff, gzipped or not)
set -euo pipefail
zmtcup=$1 page=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The page's source with roff's minus signs and font changes made plain.
zcat -f "$page" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' > "$work/page"

# The options a paragraph is about: the line after each .TP.
awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$work/page" \
  | grep -oE -- '(^|[[:space:]",])-{1,2}[a-z][a-z0-9-]*' \
  | tr -d ' ",' | sort -u > "$work/page-options"

"$zmtcup" --help > "$work/help"
commands=$(awk '/^Subcommands:/ { list = 1; next } /^$/ { list = 0 }
                list { print $1 }' "$work/help")
if [ -z "$commands" ]; then
  echo "FAIL: zmtcup --help names no command"
  exit 1
fi
# The top level lists no options of its own; its footer names them.
grep -oE -- "'zmtcup( [A-Z]+)? --[a-z-]+'" "$work/help" \
  | grep -oE -- '--[a-z-]+' > "$work/help-options"
for command in $commands; do
  if ! grep -qE "^\.SS \"?$command\"?$" "$work/page"; then
    echo "FAIL: the page has no section for the command $command"
    failed=1
  fi
  "$zmtcup" "$command" --help \
    | awk '/^Options:/ { list = 1; next } /^$/ { list = 0 }
           list && $1 ~ /^-/ { print $1 }' \
    | tr ',' '\n' >> "$work/help-options"
done
sort -u -o "$work/help-options" "$work/help-options"

for option in $(comm -23 "$work/help-options" "$work/page-options"); do
  echo "FAIL: the page has no paragraph for $option"
  failed=1
done
for option in $(comm -13 "$work/help-options" "$work/page-options"); do
  echo "FAIL: the page has a paragraph for $option, which zmtcup lacks"
  failed=1
done

# As lintian renders a page.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$page" > /dev/null 2> "$work/warnings"
if [ -s "$work/warnings" ]; then
  echo "FAIL: man warns about the page:"
  cat "$work/warnings"
  failed=1
fi

[ "$failed" -eq 0 ] || exit 1
echo "the page documents all $(wc -l < "$work/help-options") options of" \
     "zmtcup and its commands (${commands//$'\n'/ })"

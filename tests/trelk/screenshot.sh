#!/usr/bin/env bash
# Shows Trelk beside the stand-in host on the session's display, saves a
# picture of the screen and of Trelk's window, and checks the colours of the
# form and of both button faces in it.
#
#   screenshot.sh BUILD_DIR TRELK_EXE STAND_IN_HOST_EXE OUT_DIR
set -euo pipefail

build_dir=$1 trelk=$2 host=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../wine/wine-run.sh
# shellcheck disable=SC1091
. "$build_dir/wine-session.env"
mkdir -p "$out/screenshot"
cd "$out/screenshot"
rm -f macros.log trelk-screen.png trelk-window.png

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# The X window of a Wine top-level window carries its caption as its name.
x_window_of() {
  xwininfo -root -tree | awk -v name="\"$1\"" 'index($0, name) { print $1; exit }'
}

wait_for_x_window() {
  local id
  for _ in $(seq 500); do
    id=$(x_window_of "$1")
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.02
  done
  echo "no window \"$1\" came up" >&2
  return 1
}

"$wine_run" "$host" --log 'macros.log' </dev/null >/dev/null 2>&1 &
pids+=($!)
wait_for_x_window "Stand-in host logger" >/dev/null
"$wine_run" "$trelk" </dev/null >/dev/null 2>&1 &
pids+=($!)
window=$(wait_for_x_window "ZMT CUP ")
# Let the buttons finish painting.
sleep 0.5
import -window root trelk-screen.png
import -window "$window" trelk-window.png

# Without a window manager Wine draws the frame itself: equal borders left,
# right and below, the caption above. The client area is 166 x 40 pixels.
read -r width height < <(identify -format '%w %h\n' trelk-window.png)
border=$(( (width - 166) / 2 ))
top=$(( height - 40 - border ))
pixel() {
  convert trelk-window.png -format '%[fx:int(255*p{'"$1"','"$2"'}.r)],%[fx:int(255*p{'"$1"','"$2"'}.g)],%[fx:int(255*p{'"$1"','"$2"'}.b)]' info:
}
failures=0
expect_colour() {
  local name=$1 x=$2 y=$3 want=$4 got
  got=$(pixel $((border + x)) $((top + y)))
  if [ "$got" != "$want" ]; then
    echo "FAIL $name at client ($x,$y): $got, expected $want" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name at client ($x,$y): $got"
  fi
}
expect_colour "form corner" 2 2 192,192,192
expect_colour "form between the buttons" 84 20 192,192,192
expect_colour "CW face" 30 14 224,224,224
expect_colour "SSB face" 140 28 224,224,224
echo "screenshots: $out/screenshot/trelk-screen.png, trelk-window.png"
[ "$failures" -eq 0 ]

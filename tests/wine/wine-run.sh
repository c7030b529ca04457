#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in the session that
# wine-session.sh started for the build folder (started here if there is
# none). CMake uses this as the cross-compiling emulator, so every test of
# the Windows build runs through it.
set -euo pipefail

find_build_dir() {
  local dir=$PWD
  while [ "$dir" != / ]; do
    if [ -f "$dir/CMakeCache.txt" ]; then echo "$dir"; return; fi
    dir=$(dirname "$dir")
  done
  return 1
}

build_dir=${ZMT_WIN_BUILD_DIR:-$(find_build_dir)}
env_file=$build_dir/wine-session.env
if [ ! -f "$env_file" ]; then
  "$(dirname "$0")/wine-session.sh" start "$build_dir"
fi
# shellcheck disable=SC1090
. "$env_file"
exec wine "$@"

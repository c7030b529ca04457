#!/usr/bin/env bash
# Starts or stops the Wine environment that the Windows build's tests run in:
# a 32-bit prefix kept in the build folder, an Xvfb display for windows and
# dialogs, and a persistent wineserver (COM between processes needs one that
# did not run the prefix's first boot).
#
#   wine-session.sh start BUILD_DIR   writes BUILD_DIR/wine-session.env
#   wine-session.sh stop BUILD_DIR
set -euo pipefail

action=${1:?start or stop}
build_dir=$(cd "${2:?build folder}" && pwd)
env_file=$build_dir/wine-session.env
prefix=$build_dir/wineprefix

export WINEARCH=win32 WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# The module's home setting: code page 1251, dates as 06.12.2026.
export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8

stop_session() {
  if [ -f "$env_file" ]; then
    # shellcheck disable=SC1090
    . "$env_file"
    wineserver -k 2>/dev/null || true
    if [ -n "${ZMT_XVFB_PID:-}" ]; then kill "$ZMT_XVFB_PID" 2>/dev/null || true; fi
    rm -f "$env_file"
  fi
}

case $action in
  stop)
    stop_session
    ;;
  start)
    stop_session
    if [ ! -f "$prefix/system.reg" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
      # Without a window manager Wine waits about 2 s whenever a window hides.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      wineserver -w
    fi
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
    display=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    export DISPLAY=$display
    wineserver -p
    # The first program of a session starts Wine's own services, which keep
    # that program's output open; start them here with output going nowhere,
    # so no test's output pipe is held open after the test ends.
    wine cmd /c exit </dev/null >/dev/null 2>&1 || true
    cat > "$env_file" <<ENV
export WINEARCH=win32
export WINEPREFIX='$prefix'
export WINEDEBUG='$WINEDEBUG'
export LC_ALL=ru_RU.UTF-8
export LANG=ru_RU.UTF-8
export DISPLAY='$display'
export ZMT_XVFB_PID=$xvfb_pid
ENV
    ;;
  *)
    echo "usage: $0 start|stop BUILD_DIR" >&2
    exit 2
    ;;
esac

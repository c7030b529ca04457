# shellcheck shell=bash
# Sourced by the scripts that build: each names what its build needs by the
# command or header that a package brings, and install_missing installs the
# packages of those not found (as root; otherwise it names them and stops).
# A machine that has the tools from elsewhere is left alone.

zmt_missing=()

need_command() {  # COMMAND PACKAGE
  command -v "$1" >/dev/null 2>&1 || zmt_missing+=("$2")
}

need_file() {  # FILE PACKAGE
  [ -e "$1" ] || zmt_missing+=("$2")
}

# The native release tree: zmtcup and libStats.so, no tests.
need_native_build() {
  need_command cmake cmake
  need_command ninja ninja-build
  need_command g++ g++
  need_command gzip gzip
  need_file /usr/include/CLI/CLI.hpp libcli11-dev
  need_file /usr/include/nlohmann/json.hpp nlohmann-json3-dev
}

# The Windows tree: Stats.dll, Trelk.exe and zmtcup.exe, no tests.
need_windows_build() {
  need_command cmake cmake
  need_command ninja ninja-build
  need_command i686-w64-mingw32-g++-win32 g++-mingw-w64-i686-win32
  need_command i686-w64-mingw32-windres binutils-mingw-w64-i686
  need_file /usr/include/CLI/CLI.hpp libcli11-dev
  need_file /usr/include/nlohmann/json.hpp nlohmann-json3-dev
}

install_missing() {  # CALLER
  [ ${#zmt_missing[@]} -gt 0 ] || return 0
  local packages
  packages=$(printf '%s\n' "${zmt_missing[@]}" | sort -u | tr '\n' ' ')
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1: the build needs these packages; install them first (as" \
         "root): apt-get install ${packages% }" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $packages
  zmt_missing=()
}

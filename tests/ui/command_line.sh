#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's command line: answered without a display, and a
# display that does not answer ends it with one plain line and status 1.
set -uo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || fail "--version exits $?"
[ "$out" = "zarumina $version" ] || fail "--version prints '$out'"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "--help exits $?"
[[ $out == "Usage: zarumina [options]"* ]] || fail "--help prints '$out'"

for setting in "DISPLAY=:7599" "WAYLAND_DISPLAY=zarumina-nowhere"; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$setting" "$program" 2>&1 >/dev/null)
  status=$?
  [ $status -eq 1 ] || fail "$setting: exits $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$setting: says more than one line: $err"
  [[ $err == "zarumina: cannot open a window"* ]] || fail "$setting: says '$err'"
done

env -u DISPLAY "$program" --frobnicate 2>/dev/null
[ $? -eq 2 ] || fail "an unknown option is no usage error"
echo "command line answered"

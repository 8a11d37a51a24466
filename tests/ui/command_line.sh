#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's command line: answered without a display, and a
# display that does not answer, or a platform that cannot start, ends it with
# one plain line and status 1.
set -uo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || fail "--version exits $?"
[ "$out" = "zarumina $version" ] || fail "--version prints '$out'"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "--help exits $?"
[[ $out == "Usage: zarumina [options]"* ]] || fail "--help prints '$out'"
for page in 推移 積立 取り崩し 係数表; do
  [[ $out == *"$page"* ]] || fail "--help does not name the planner's page $page"
done

for setting in "DISPLAY=:7599" "WAYLAND_DISPLAY=zarumina-nowhere"; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$setting" "$program" 2>&1 >/dev/null)
  status=$?
  [ $status -eq 1 ] || fail "$setting: exits $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$setting: says more than one line: $err"
  [[ $err == "zarumina: cannot open a window"* ]] || fail "$setting: says '$err'"
done

# A platform that cannot start is not blamed on the display.
err=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=bogus "$program" 2>&1 >/dev/null)
status=$?
[ $status -eq 1 ] || fail "a bogus platform: exits $status"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "a bogus platform: says more than one line: $err"
[[ $err == *"no Qt platform plugin could be started (QT_QPA_PLATFORM=bogus)" ]] || fail "a bogus platform: says '$err'"

# Into a full disk.
for option in --help --version; do
  err=$("$program" "$option" 2>&1 >/dev/full)
  status=$?
  [ $status -eq 3 ] || fail "$option into a full disk: exits $status"
  [[ $err == "zarumina: cannot write the output: "* ]] || fail "$option into a full disk: says '$err'"
done

env -u DISPLAY "$program" --frobnicate 2>/dev/null
[ $? -eq 2 ] || fail "an unknown option is no usage error"
echo "command line answered"

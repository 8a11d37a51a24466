#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a widget test's function on a real X server whose window manager
# frames the windows, as a desktop does: a fresh Xvfb of its own with
# openbox, on a laptop's 1366×768. `framing_desktop.sh TEST FUNCTION`
set -euo pipefail
test=$1 function=$2
work=$(mktemp -d)
# Xvfb takes a free display itself and names it once it answers, so that
# tests run at the same time never share one.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
# Whatever is still running goes; the test's own status is the script's.
trap 'kill ${manager:-} $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
display=$(head -n 1 "$work/display")
export DISPLAY=":$display" XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
# openbox says it has started by running the command it is given.
openbox --startup "touch $work/framing" >/dev/null 2>&1 &
manager=$!
for _ in $(seq 100); do [ -e "$work/framing" ] && break; sleep 0.1; done
[ -e "$work/framing" ] || { echo "openbox did not start"; exit 1; }
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR ZARUMINA_TEST_DESKTOP=1 "$test" "$function"

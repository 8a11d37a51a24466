#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a widget test's function on a real X server whose window manager
# frames the windows, as a desktop does: a fresh Xvfb of its own with
# openbox, on a laptop's 1366×768. `framing_desktop.sh TEST FUNCTION`
set -euo pipefail
test=$1 function=$2
display=99
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
# Whatever is still running goes; the test's own status is the script's.
trap 'kill ${manager:-} $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
# openbox says it has started by running the command it is given.
openbox --startup "touch $work/framing" >/dev/null 2>&1 &
manager=$!
for _ in $(seq 100); do [ -e "$work/framing" ] && break; sleep 0.1; done
[ -e "$work/framing" ] || { echo "openbox did not start"; exit 1; }
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR ZARUMINA_TEST_DESKTOP=1 "$test" "$function"

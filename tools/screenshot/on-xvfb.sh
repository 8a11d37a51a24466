#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window with the widest figures on a real X server, as a desktop shows
# it: at 100 %, at 200 %, and under a dark GTK theme. `on-xvfb.sh PROGRAM DIR`
set -euo pipefail
program=$1 folder=$2
display=99
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
runtime=$(mktemp -d)
trap 'kill $server; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

shoot() {  # NAME [VARIABLE=VALUE...]
  local name=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR DISPLAY=":$display" \
    XDG_RUNTIME_DIR="$runtime" "$@" "$program" "$folder" widest "$name"
}
shoot widest
shoot widest-200 QT_SCALE_FACTOR=2
shoot widest-dark XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows with the widest figures on a real X server (run under
# tools/with-xvfb), as a desktop shows them: at 100 %, at 200 %, and under a
# dark GTK theme. `widest.sh PROGRAM DIR`
set -euo pipefail
program=$1 folder=$2
"$program" "$folder" widest widest
QT_SCALE_FACTOR=2 "$program" "$folder" widest widest-200
XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark "$program" "$folder" widest widest-dark

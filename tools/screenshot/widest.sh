#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows with the widest figures on a real X server (run under
# tools/with-xvfb), as a desktop shows them: at 100 % and at 200 %; and under
# a dark GTK theme, checked to be the same pixels as under a light one, since
# the windows keep their own colours. `widest.sh PROGRAM DIR`
set -euo pipefail
program=$1 folder=$2
"$program" "$folder" widest widest
QT_SCALE_FACTOR=2 "$program" "$folder" widest widest-200
dark=$(mktemp -d)
trap 'rm -rf "$dark"' EXIT
XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark "$program" "$dark" widest widest
for picture in "$dark"/*.png; do
  cmp -s "$picture" "$folder/${picture##*/}" || { echo "${picture##*/} differs under a dark theme"; exit 1; }
done
echo "under a dark GTK theme the windows look as under a light one"

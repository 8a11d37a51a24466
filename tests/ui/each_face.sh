#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a widget test's function once for each Japanese face the package may
# bring that is installed here, with that face's folder the only one
# fontconfig sees. `each_face.sh TEST FUNCTION`
set -uo pipefail
test=$1 function=$2
status=0 ran=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for face in "IPAPGothic" "VL PGothic" "Noto Sans CJK JP"; do
  file=$(fc-list ":family=$face" file 2>/dev/null | head -n 1 | sed 's/: *$//')
  [ -n "$file" ] || { echo "-- $face: not installed"; continue; }
  conf=$work/${face// /_}.conf
  printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$(dirname "$file")" "$work/cache" >"$conf"
  echo "-- $face"
  FONTCONFIG_FILE=$conf QT_QPA_PLATFORM=offscreen "$test" "$function" || status=1
  ran=$((ran + 1))
done
[ $ran -gt 0 ] || { echo "no Japanese Gothic face installed"; exit 1; }
exit $status

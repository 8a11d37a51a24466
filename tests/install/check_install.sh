#!/usr/bin/env bash
# Installs the build into a staging folder, then checks what a desktop reads
# with the ecosystem's own validators.
set -euo pipefail
build=$1 app_id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share
for file in "$stage/usr/bin/zarumina" \
            "$share/icons/hicolor/32x32/apps/$app_id.png" \
            "$share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -s "$file" ] || { echo "not installed: ${file#"$stage"}"; exit 1; }
done
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"
echo "installed and valid"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder, then checks what a desktop and a
# distribution read with the ecosystem's own validators, and the Debian
# package with lintian (tools/install-deps test installs it and dpkg-dev).
set -euo pipefail
build=$1 app_id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share
for file in "$stage/usr/bin/zarumina" "$stage/usr/bin/zarumina-calc" \
            "$share/icons/hicolor/16x16/apps/$app_id.png" \
            "$share/icons/hicolor/256x256/apps/$app_id.png" \
            "$share/icons/hicolor/scalable/apps/$app_id.svg" \
            "$share/man/man1/zarumina.1.gz" "$share/man/man1/zarumina-calc.1.gz" \
            "$share/doc/zarumina/copyright" "$share/doc/zarumina/changelog.gz"; do
  [ -s "$file" ] || { echo "not installed: ${file#"$stage"}"; exit 1; }
done
# The planner is a module beside the program, which the program itself does
# not link: Qt Charts and print support are not loaded at start-up.
planner=$(find "$stage/usr/lib" -path '*/zarumina/libzarumina-planner.so' -print -quit)
[ -n "$planner" ] || { echo "not installed: the planner module"; exit 1; }
if ldd "$planner" | grep -q 'not found'; then echo "the planner module lacks a library"; exit 1; fi
if readelf -d "$stage/usr/bin/zarumina" | grep -qE 'Qt6(Charts|PrintSupport)'; then
  echo "zarumina links the planner's libraries at start-up"; exit 1
fi
# The limits come from the core: a page with none filled in says "at most )".
for page in zarumina zarumina-calc; do
  if zcat "$share/man/man1/$page.1.gz" | grep -qE 'at most ( |\)|$)'; then
    echo "$page.1 lacks its limits"; exit 1
  fi
done
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"
for page in "$share"/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || { echo "${page##*/}: $warnings"; exit 1; }
done

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
# A private module needs no ldconfig: the package has no maintainer scripts.
if dpkg-deb --ctrl-tarfile "$stage"/package/*.deb | tar -t | grep -qE 'post(inst|rm)$'; then
  echo "the package runs maintainer scripts"; exit 1
fi
lintian --fail-on warning,error "$stage"/package/*.deb
echo "lintian accepts the package"
echo "installed and valid"

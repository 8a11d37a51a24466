#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's console examples run as printed: each `$ ...` line, with
# zarumina-calc the one just built, its standard output and error together as
# a terminal shows them, held to the lines under it, so that the README cannot
# drift from the program.
set -uo pipefail
calc=$1 readme=$2
status=0 ran=0 inside=0 command=
printed=()

# The English messages, whatever the locale the tests run under.
zarumina-calc() { env -u LANGUAGE LC_ALL=C.UTF-8 "$calc" "$@"; }

run() {
  [ -n "$command" ] || return 0
  ran=$((ran + 1))
  local expected got
  expected=$(printf '%s\n' "${printed[@]}")
  got=$(eval "$command" 2>&1)
  if [ "$got" != "$expected" ]; then
    echo "FAIL: \$ $command"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got")
    status=1
  fi
  command=
  printed=()
}

while IFS= read -r line; do
  if [ $inside -eq 0 ]; then
    [ "$line" = '```console' ] && inside=1
    continue
  fi
  case $line in
    '```') run; inside=0 ;;
    '$ '*) run; command=${line#'$ '} ;;
    *) printed+=("$line") ;;
  esac
done <"$readme"

[ $ran -gt 0 ] || { echo "FAIL: no console example in $readme"; exit 1; }
[ $status -eq 0 ] && echo "$ran examples as printed"
exit $status

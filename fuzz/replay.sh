#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One fuzz target as a test: its seeds, then a fixed number of inputs from a
# fixed seed, into a scratch corpus made anew each time, so the run is the
# same every time and the committed seeds are never written to.
# Usage: replay.sh FUZZER SEEDS WORKDIR RUNS
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 runs=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
exec "$fuzzer" -runs="$runs" -seed=1 -print_final_stats=0 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"

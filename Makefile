# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, and a few more. Each installs what it needs.
SHELL := /bin/bash
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: help run test bench startup fuzz screenshot artwork package

# A bare make only says what there is to make.
help:
	@echo "make run         build and start the program"
	@echo "make test        build and run every test, under ASan and UBSan too, replay the fuzzers, build the benchmarks"
	@echo "make bench       Google Benchmark of the core and of the planner's recalculation; a batch beside numpy"
	@echo "make startup     the window's first paint, and the planner's, against bare Qt windows', on Xvfb"
	@echo "make fuzz        each fuzz target for FUZZ_SECONDS (30) seconds"
	@echo "make screenshot  render the README's pictures into docs/"
	@echo "make artwork     redraw the icon and title images into assets/"
	@echo "make package     the Debian package"

run:
	@tools/install-deps build
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@build/release/ui/zarumina

# The benchmarks are built, not run, so that they cannot break unseen; the
# start-up timer too, which builds only where its X libraries are installed.
test:
	@tools/install-deps build test fuzz bench startup
	cmake --workflow --preset default
	cmake --workflow --preset sanitize
	cmake --workflow --preset fuzz
	cmake --workflow --preset bench

bench:
	@tools/install-deps build bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	build/bench/bench/zarumina_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
	  --benchmark_report_aggregates_only=true
	build/bench/bench/zarumina_planner_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@# Debian's own python, which has Debian's numpy.
	/usr/bin/python3 bench/batch_vs_numpy.py build/bench/cli/zarumina-calc

startup:
	@tools/install-deps build startup
	@cmake --preset release >/dev/null
	cmake --build --preset release --target zarumina zarumina_bare_window zarumina_bare_planner zarumina_first_paint
	tools/with-xvfb build/release/bench/startup/zarumina_first_paint 31 \
	  build/release/ui/zarumina build/release/bench/startup/zarumina_bare_window
	@# The planner opened on its 積立 page of a 20-year plan, from settings of its own.
	@settings=$$(mktemp -d) && mkdir "$$settings/zarumina" && cp bench/startup/planner.conf "$$settings/zarumina/zarumina.conf" && \
	  XDG_CONFIG_HOME=$$settings tools/with-xvfb build/release/bench/startup/zarumina_first_paint 31 \
	    build/release/ui/zarumina build/release/bench/startup/zarumina_bare_planner --ctrl-t; \
	  status=$$?; rm -rf "$$settings"; exit $$status

fuzz:
	@tools/install-deps build fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	@mkdir -p build/fuzz/findings
	@for fuzzer in build/fuzz/fuzz/fuzz_*; do \
	  name=$${fuzzer##*/fuzz_}; \
	  echo "== fuzz_$$name for $(FUZZ_SECONDS) s"; \
	  mkdir -p build/fuzz/corpus/$$name; \
	  $$fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/findings/$$name- \
	    build/fuzz/corpus/$$name fuzz/seeds/$$name || exit 1; \
	done

# Both pages of the window, filled with worked examples, as PNG files in docs/;
# and where Xvfb is installed, the widest figures on a real X server at 100 %
# and 200 % and under a dark GTK theme.
screenshot:
	@tools/install-deps build screenshot
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target zarumina_screenshot
	QT_QPA_PLATFORM=offscreen:configfile=tests/ui/large_screen.json build/release/tools/zarumina_screenshot docs
	@if command -v Xvfb >/dev/null; then \
	  tools/with-xvfb tools/screenshot/widest.sh build/release/tools/zarumina_screenshot docs; \
	else echo "no Xvfb: the widest figures are not rendered"; fi

# Redraws the icon at every size and the title images at 1x and 2x into assets/.
artwork:
	@tools/install-deps build
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target zarumina_artwork
	QT_QPA_PLATFORM=offscreen build/release/tools/zarumina_artwork assets

# A Debian package of the program, in build/release.
package:
	@tools/install-deps build package
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	cd build/release && cpack

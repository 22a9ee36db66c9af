# Kestovane: cross-built Windows programs, tested under Wine.
#   make build   install missing packages, build the native core and the Windows binaries
#   make test    build, then run every test: native (ctest) and under Wine
#   make run     build, then run examples/hello.kvs with KVRUN.EXE under Wine
#   make bench   the benchmarks (never part of make test)
#   make screenshots   examples/dialog.kvs under a Wine virtual desktop, as build/screenshots/*.png

SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
WINE_SESSION := tools/wine-session
KVRUN := build/win32/bin/KVRUN.EXE
# Wine sees the file system as drive Z:.
HELLO := Z:$(subst /,\,$(CURDIR)/examples/hello.kvs)

.PHONY: build test run bench deps screenshots

deps:
	@tools/install-deps.sh

# Configuring again is quick and picks up changed presets.
build: deps
	cmake --preset native >/dev/null
	cmake --preset win32 >/dev/null
	cmake --build --preset native -j $(JOBS)
	cmake --build --preset win32 -j $(JOBS)

test: build
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
	$(WINE_SESSION) ctest --test-dir build/win32 --output-on-failure

run: build
	@if [[ -z "$$DISPLAY" ]]; then \
	    echo "make run: no DISPLAY set; hello.kvs shows message boxes, so it needs a desktop" >&2; \
	    exit 1; \
	fi
	@status=0; $(WINE_SESSION) tools/wine-run $(KVRUN) '$(HELLO)' "$$USER" || status=$$?; \
	echo "make run: KVRUN.EXE ended with status $$status" \
	     "(the low 8 bits of error code x 8192 + line; errors were shown in a box)"

bench: deps
	cmake --preset bench >/dev/null
	cmake --preset win32 >/dev/null
	cmake --build --preset bench -j $(JOBS) --target kvbench kvbench_editor
	cmake --build --preset win32 -j $(JOBS) --target KVRUN dialog_bench
	$(WINE_SESSION) bench/run.sh build/bench/bench/kvbench $(KVRUN) build/win32/bin/dialog_bench.exe
	@echo "Editor text rules on a 2 MB, 60000-line script"
	build/bench/bench/kvbench_editor

DIALOG_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/dialog.kvs)
ASK_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/ask.kvs)
INPUT_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/input.kvs)

screenshots: build
	@command -v import >/dev/null && command -v xdotool >/dev/null || \
	    { echo "make screenshots: needs the Debian packages imagemagick and xdotool" >&2; exit 1; }
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/dialog.png 3 ../$(KVRUN) '$(DIALOG_EXAMPLE)' demo
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/ask.png 3 ../$(KVRUN) '$(ASK_EXAMPLE)'
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/input.png 3 ../$(KVRUN) '$(INPUT_EXAMPLE)'

# Kestovane: cross-built Windows programs, tested under Wine.
#   make build   install missing packages, build the native core and the Windows binaries
#   make test    build, then run every test: native (ctest) and under Wine
#   make run     build, then start the environment Kestovane.exe under Wine
#   make dist    build, then the installer build/dist/Kestovane-VERSION-setup.exe
#   make bench   the benchmarks (never part of make test)
#   make fuzz    build the libFuzzer targets with clang and run each FUZZ_SECONDS (default 60)
#   make reference   the Markdown pages docs/reference/ from the help's source docs/help/
#   make screenshots   examples/dialog.kvs, Kestovane.exe with examples/hello.kvs open and
#                      the environment paused in examples/debug.kvs, Check Script on
#                      examples/check.kvs, the help viewer at
#                      INFO and at its index, under a Wine virtual
#                      desktop, as build/screenshots/*.png

SHELL := /bin/bash
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
WINE_SESSION := tools/wine-session
KVRUN := build/win32/bin/KVRUN.EXE
KESTOVANE := build/win32/bin/Kestovane.exe
# Wine sees the file system as drive Z:.
HELLO := Z:$(subst /,\,$(CURDIR)/examples/hello.kvs)

FUZZ_SECONDS ?= 60

.PHONY: build test run bench fuzz deps screenshots reference dist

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
	@# Verbose, so that the Windows tests' line for each finished suite shows as it comes.
	$(WINE_SESSION) ctest --test-dir build/win32 --verbose

# The installer is part of the win32 build (a few seconds); this names it.
dist: build
	cmake --build --preset win32 -j $(JOBS) --target setup
	@ls build/dist/*-setup.exe

# The Markdown reference is committed; a test fails when it is stale.
reference:
	python3 tools/helpc.py docs/help --markdown docs/reference

run: build
	@if [[ -z "$$DISPLAY" ]]; then \
	    echo "make run: no DISPLAY set; Kestovane.exe is a desktop program and needs one" >&2; \
	    exit 1; \
	fi
	$(WINE_SESSION) tools/wine-run $(KESTOVANE)

bench: deps
	cmake --preset bench >/dev/null
	cmake --preset win32 >/dev/null
	cmake --build --preset bench -j $(JOBS) --target kvbench kvbench_editor
	cmake --build --preset win32 -j $(JOBS) --target KVRUN bench_exit_code dialog_bench debug_bench kvbench_editor_win \
	    kvbench_check_win
	@# Every benchmark runs; the target fails at the end when one missed its goal or could not run.
	status=0; \
	$(WINE_SESSION) bench/run.sh build/bench/bench/kvbench $(KVRUN) build/win32/bin/exit_code.exe \
	    build/win32/bin/dialog_bench.exe build/win32/bin/debug_bench.exe || status=1; \
	echo "Editor text rules on a 2 MB, 60000-line script"; \
	build/bench/bench/kvbench_editor || status=1; \
	$(WINE_SESSION) tools/wine-run build/win32/bin/kvbench_editor_win.exe || status=1; \
	$(WINE_SESSION) tools/wine-run build/win32/bin/kvbench_check_win.exe || status=1; \
	exit $$status

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	fuzz/run.sh build/fuzz/fuzz $(FUZZ_SECONDS)

DIALOG_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/dialog.kvs)
ASK_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/ask.kvs)
INPUT_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/input.kvs)
# Paused at its BREAK line with the debug window shown and the error dialog open.
DEBUG_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/debug.kvs)
CHECK_EXAMPLE := Z:$(subst /,\,$(CURDIR)/examples/check.kvs)
DEBUG_WINDOW_KEY := HKCU\Software\Zemtrix\Kestovane\2.0\DebugWin

screenshots: build
	@command -v import >/dev/null && command -v xdotool >/dev/null || \
	    { echo "make screenshots: needs the Debian packages imagemagick and xdotool" >&2; exit 1; }
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/dialog.png 3 ../$(KVRUN) '$(DIALOG_EXAMPLE)' demo
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/ask.png 3 ../$(KVRUN) '$(ASK_EXAMPLE)'
	cd examples && KV_NO_UI=1 ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/input.png 3 ../$(KVRUN) '$(INPUT_EXAMPLE)'
	@# The environment as a first start shows it, with hello.kvs open.
	-$(WINE_SESSION) wine reg delete 'HKCU\Software\Zemtrix\Kestovane\2.0' /f >/dev/null 2>&1
	cd examples && ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/kestovane.png 4 ../$(KESTOVANE) '$(HELLO)'
	@# The Make EXE dialog, chosen from the Run menu.
	cd examples && SHOT_KEYS="click:89,33 click:109,226" ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/makeexe.png 4 ../$(KESTOVANE) '$(HELLO)'
	@# The debug window beside the editor, where the error dialog leaves it in view;
	@# then its toolbar button and Debug are clicked.
	$(WINE_SESSION) bash -c 'for v in State:0 Left:520 Top:90 Width:335 Height:208; do \
	    wine reg add "$(DEBUG_WINDOW_KEY)" /v $${v%:*} /t REG_DWORD /d $${v#*:} /f >/dev/null; done'
	cd examples && SHOT_KEYS="click:425,59 click:298,59" ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/debug.png 4 ../$(KESTOVANE) '$(DEBUG_EXAMPLE)' 
	@# Check Script's findings beside the editor.
	cd examples && SHOT_KEYS="ctrl+F7" ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/check.png 4 ../$(KESTOVANE) '$(CHECK_EXAMPLE)'
	@# The help viewer: F1, then INFO found through the index and shown beside the
	@# contents tree; then the index following a typed prefix.
	cd examples && SHOT_KEYS="F1 alt+i i n f o Return alt+c" ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/help_info.png 4 ../$(KESTOVANE) '$(HELLO)'
	cd examples && SHOT_KEYS="F1 alt+i e r r Return" ../$(WINE_SESSION) ../tools/screenshot \
	    ../build/screenshots/help_index.png 4 ../$(KESTOVANE) '$(HELLO)'
	@# At 150 percent (144 pixels per inch, in a prefix of its own): the error
	@# dialog at the BREAK of examples/debug.kvs, Make EXE and the help viewer at INFO.
	cd examples && SHOT_DESKTOP=1280x1024 SHOT_KEYS="shift+F9" ../tools/wine-scaled 144 \
	    ../tools/screenshot ../build/screenshots/error_144.png 4 ../$(KESTOVANE) '$(DEBUG_EXAMPLE)'
	cd examples && SHOT_DESKTOP=1280x1024 SHOT_KEYS="alt+r m" ../tools/wine-scaled 144 \
	    ../tools/screenshot ../build/screenshots/makeexe_144.png 4 ../$(KESTOVANE) '$(HELLO)'
	cd examples && SHOT_DESKTOP=1280x1024 SHOT_KEYS="F1 alt+i i n f o Return alt+c" \
	    ../tools/wine-scaled 144 ../tools/screenshot ../build/screenshots/help_144.png 4 \
	    ../$(KESTOVANE) '$(HELLO)'

# The two commands a newcomer needs on a fresh Debian 12 machine:
#   make run   install what is missing, build, start the program
#   make test  install what is missing, build, run the whole suite
BUILD      ?= build
CHECKBUILD ?= build-check
BENCHBUILD ?= build-bench
WINBUILD   ?= build-windows
DIST       ?= dist
JOBS       ?= $(shell nproc)

.PHONY: run test setup build check-build windows windows-tests dist test-dist bench format clean

run: build
	./$(BUILD)/charthos

# The Windows build's own tests run under Wine in its folder; its window is
# tested under Wine from the Linux build's suite. All of them, and the zip's
# test, share one Wine prefix, the Windows build's: Wine starts up once.
WINEPREFIX_SUITE = $(CURDIR)/$(WINBUILD)/wine
test: build check-build windows-tests test-dist
	cmake -S . -B $(BUILD) -DCHARTHOS_WINDOWS_EXE=$(CURDIR)/$(WINBUILD)/charthos.exe \
	  -DCHARTHOS_WINEPREFIX=$(WINEPREFIX_SUITE)
	cmake --build $(BUILD) -j$(JOBS) --target window_shot
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(CHECKBUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(WINBUILD) && ctest --output-on-failure -j$(JOBS)

setup:
	./scripts/setup-debian.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCHARTHOS_WERROR=ON
	cmake --build $(BUILD) -j$(JOBS)

# The UI-free modules again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, together with the libFuzzer targets.
# fuzzer-no-link instruments the libraries for coverage, so that the fuzzers
# are guided through the code they test; only the fuzzers link libFuzzer.
check-build: setup
	CXX=clang++ cmake -S . -B $(CHECKBUILD) -DCMAKE_BUILD_TYPE=Debug -DCHARTHOS_WERROR=ON \
	  -DCHARTHOS_WITH_QT=OFF -DCHARTHOS_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(CHECKBUILD) -j$(JOBS)

# charthos.exe for 64-bit Windows, cross-built with MinGW-w64 into one file
# that needs only Windows' own DLLs. The window is the Win32 one, not Qt's.
WINCONFIG = cmake -S . -B $(WINBUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCHARTHOS_WITH_QT=OFF
windows: setup
	$(WINCONFIG)
	cmake --build $(WINBUILD) -j$(JOBS) --target charthos charthos_console_twin

# The Windows build with its tests, which run under Wine and compare the
# program's answers with those of the Linux build in $(BUILD).
windows-tests: setup build
	$(WINCONFIG) -DCHARTHOS_LINUX_BUILD=$(abspath $(BUILD))
	cmake --build $(WINBUILD) -j$(JOBS)

# The files handed out, in $(DIST)/ (scripts/dist/make-dist.sh): the Windows
# zip, the Debian package, the source tarball and SHA256SUMS. They come from
# the trees the other targets build: $(BUILD) configured for the prefix /usr
# the package installs under (the program knows where its window module is
# installed) with the program and its window built, and $(WINBUILD).
dist: setup windows
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCHARTHOS_WERROR=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(BUILD) -j$(JOBS) --target charthos charthos_window
	scripts/dist/make-dist.sh $(BUILD) $(WINBUILD) $(DIST)

# The files handed out, installed, run and removed (tests/dist/dist_test.sh).
test-dist: dist
	CHARTHOS_WINEPREFIX=$(WINEPREFIX_SUITE) bash tests/dist/dist_test.sh $(DIST) $(BUILD) $(WINBUILD)

# clang-format over the C++ sources only (CMake files and scripts are not C++,
# and clang-format would mangle them), generated files apart.
format:
	bash tests/guards/format.sh . --write

# The Google Benchmark figures of the window's work, then start-up beside
# its two floors (bench/startup.sh), then the terminal lookup beside `ascii`
# (bench/lookup.sh). Timings want a quiet machine.
bench: setup
	cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DCHARTHOS_BENCH=ON -DCHARTHOS_TESTS=OFF
	cmake --build $(BENCHBUILD) -j$(JOBS)
	$(BENCHBUILD)/bench/window_bench
	bench/startup.sh 15 $(BENCHBUILD)
	bench/lookup.sh 300 $(BENCHBUILD)

clean:
	rm -rf $(BUILD) $(CHECKBUILD) $(BENCHBUILD) $(WINBUILD) $(DIST)

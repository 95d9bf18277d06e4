# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-without-preview bench asan fuzz install deb format format-check clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/orrinta

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The build without Qt WebEngine (no live preview), without the benchmark.
NOPREVIEW_BUILD ?= build-nopreview
CCACHE := $(shell command -v ccache)
test-without-preview: deps
	cmake -S . -B $(NOPREVIEW_BUILD) -DCMAKE_BUILD_TYPE=Release -DORRINTA_PREVIEW=OFF -DORRINTA_BUILD_BENCH=OFF \
	  $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
	cmake --build $(NOPREVIEW_BUILD) -j $(JOBS)
	cd $(NOPREVIEW_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/orrinta-bench $(BENCH_ARGS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (QScintilla included) in a folder of their own; any report fails.
ASAN_BUILD ?= build-asan
asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRINTA_SANITIZE=ON -DORRINTA_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	bash scripts/run-sanitized-tests.sh $(ASAN_BUILD) $(JOBS)

# The libFuzzer targets of fuzz/, each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 300
FUZZ_BUILD ?= build-fuzz
fuzz: deps
	bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD) $(JOBS)

# Into PREFIX (make install PREFIX=~/.local for one user); the desktop's
# caches are brought up to date there.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built in a folder of its own with Debian's build flags
# (hardening included), without tests or benchmark; the .deb lands there.
DEB_BUILD ?= build-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DORRINTA_BUILD_TESTS=OFF -DORRINTA_BUILD_BENCH=OFF \
	    "-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The C++ files under version control, formatted by .clang-format (the tables
# between "// clang-format off" and "on" are left as written).
FORMAT_FILES = git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h'
format: deps
	$(FORMAT_FILES) | xargs -0 -n 50 -P $(JOBS) clang-format -i
# Fails (exit 1) when a file differs from its formatted form, naming it.
format-check: deps
	$(FORMAT_FILES) | xargs -0 -n 50 -P $(JOBS) clang-format --dry-run -Werror || exit 1

clean:
	rm -rf $(BUILD) $(NOPREVIEW_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)

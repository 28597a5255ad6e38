# The two commands of the README, and a few for developers.
BUILD ?= build
ASAN_BUILD ?= build-asan
PKG_BUILD ?= build-pkg
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Options for the program started by `make play`, e.g. ARGS="--data-dir /tmp/z".
ARGS ?=
# The programs alone need no test-only package; the tests, and the
# simulator's spread over mpirun's ranks, are built where they are run.
PROGRAM_FLAGS = -DZORVANE_BUILD_TESTS=OFF
TEST_FLAGS = -DZORVANE_BUILD_TESTS=ON -DZORVANE_MPI=ON

.PHONY: all deps build test play screenshots asan-test fuzz package bench clean-machine format clean

all: build

build:
	scripts/install-deps build
	cmake -S . -B $(BUILD) $(PROGRAM_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test:
	scripts/install-deps test
	cmake -S . -B $(BUILD) $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	scripts/run-tests $(BUILD)

play:
	scripts/install-deps play
	cmake -S . -B $(BUILD) $(PROGRAM_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/zorvane $(ARGS)

# docs/screenshot.png and docs/screenshot-large.png, on a virtual screen.
screenshots:
	scripts/install-deps test
	cmake -S . -B $(BUILD) $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target zorvane-screenshot
	tools/screenshot/take-screenshots $(BUILD)

asan-test:
	scripts/install-deps test
	cmake -S . -B $(ASAN_BUILD) $(TEST_FLAGS) -DZORVANE_WERROR=ON -DZORVANE_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=Debug \
	  $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	# Leaks are errors, but for the buffers that libraries keep until exit
	# (tests/lsan.supp).
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp scripts/run-tests $(ASAN_BUILD)

# Each libFuzzer target for FUZZ_SECONDS, in build-fuzz/ with clang.
FUZZ_SECONDS ?= 60
fuzz:
	scripts/install-deps fuzz
	scripts/fuzz $(FUZZ_SECONDS)

# A Debian package of the programs: $(PKG_BUILD)/zorvane_<version>_<arch>.deb.
package:
	scripts/install-deps package
	cmake -S . -B $(PKG_BUILD) $(PROGRAM_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack -G DEB

# The performance figures of the README: the core, the simulator and the
# window (on a virtual screen).
bench:
	scripts/install-deps bench
	cmake -S . -B $(BUILD) $(TEST_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	scripts/bench $(BUILD)

# The README's commands on a new Debian 12 root (debootstrap; needs root).
clean-machine:
	scripts/clean-machine-check

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(PKG_BUILD) build-fuzz

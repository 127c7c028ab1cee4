# The two commands a new user needs: `make run` and `make test`. Each installs
# what it is missing (scripts/setup.sh), configures, builds, then runs. `make run`
# installs only what building and running need; `make test` adds the test tools.
.PHONY: setup setup-test setup-bench setup-windows build build-tests run test test-default test-asan test-windows \
	windows fuzz fuzz-short lint bench clean

FUZZ_SECONDS ?= 60

setup:
	@bash scripts/setup.sh run

setup-test:
	@bash scripts/setup.sh test

setup-bench:
	@bash scripts/setup.sh bench

setup-windows:
	@bash scripts/setup.sh windows

build: setup
	@cmake --preset default -DTOVREL_BUILD_TESTS=OFF >/dev/null
	@cmake --build --preset default

build-tests: setup-test
	@cmake --preset default -DTOVREL_BUILD_TESTS=ON >/dev/null
	@cmake --build --preset default

run: build
	@bash scripts/run.sh

# The whole suite: the release build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzzing run, static analysis, then the
# Windows build's suite under Wine.
test: test-default test-asan fuzz-short lint test-windows

test-default: build-tests
	@ctest --preset default

test-asan: setup-test
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# The programs for 64-bit Windows (build/windows), cross-compiled with mingw-w64.
windows: setup-windows
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

# Wine gets a prefix of its own in a temporary folder and one server for the run.
test-windows: setup-test windows
	@bash scripts/with-wine ctest --preset windows

fuzz: setup-test
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-short: setup-test
	@bash scripts/fuzz.sh 20

lint: build-tests
	@bash scripts/lint.sh

# Benchmarks against ICU, a minimal Qt program and a C++ hello; prints a summary table.
bench: setup-bench
	@bash bench/run

clean:
	rm -rf build

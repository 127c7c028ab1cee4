# The two commands a new user needs: `make run` and `make test`. Each installs
# what is missing (scripts/setup.sh), configures, builds, then runs.
.PHONY: setup build run test test-default test-asan fuzz fuzz-short lint bench clean

FUZZ_SECONDS ?= 60

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@bash scripts/run.sh

# The whole suite: the release build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzzing run, and static analysis.
test: test-default test-asan fuzz-short lint

test-default: build
	@ctest --preset default

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

fuzz: setup
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-short: setup
	@bash scripts/fuzz.sh 20

lint: build
	@bash scripts/lint.sh

# Benchmarks against ICU, a minimal Qt program and a C++ hello; prints a summary table.
bench: setup
	@bash bench/run

clean:
	rm -rf build

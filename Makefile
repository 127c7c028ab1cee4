# The two commands a new user needs: `make run` and `make test`. Each installs
# what is missing (scripts/setup.sh), configures, builds, then runs.
.PHONY: setup build run test clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@bash scripts/run.sh

test: build
	@ctest --preset default

clean:
	rm -rf build

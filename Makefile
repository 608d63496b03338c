# The front door: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
# What scripts/install-deps installs: only what running needs for `make run`, everything for the rest.
DEPS_FOR ?= test

.PHONY: deps configure build run test clean

run: DEPS_FOR = run

deps:
	@scripts/install-deps $(DEPS_FOR)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/tarsola

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)

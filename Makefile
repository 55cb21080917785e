# A thin front over the CMake presets.
#
#   make              the programs, optimised, in build/bin
#   make run          build and start the suite
#   make test         build and run every test
#   make sanitize     the same under the address and undefined-behaviour sanitizers
#   make test-faults  fail every file operation of a save, pull, copy, delete and move, where make test takes a spread
#   make bench        measure the programs against their speed goals
#   make bench-once   run each benchmark once, to see that every one still runs: it measures nothing
#   make lint         clang-tidy
#   make format       clang-format; check-format only looks

JOBS ?= $(shell nproc)
WERROR ?= OFF
MAKEFLAGS += --no-print-directory

BUILD_PACKAGES = g++ cmake
TEST_PACKAGES = $(BUILD_PACKAGES) libgtest-dev libgmock-dev libvterm-dev strace
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,FOLDER)
build = cmake --preset $(1) --log-level=WARNING -DQUORVANTA_WERROR=$(WERROR) && cmake --build $(2) -j $(JOBS)
check = $(call build,$(1),build/$(1)) && ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all run test sanitize test-faults bench bench-once lint format check-format clean

all:
	@$(call build,release,build)

run:
	@scripts/need $(BUILD_PACKAGES)
	@$(call build,release,build)
	@build/bin/quorvanta

test:
	@scripts/need $(TEST_PACKAGES)
	@$(call check,debug)

sanitize:
	@scripts/need $(TEST_PACKAGES)
	@$(call check,sanitize)

test-faults:
	@scripts/need $(TEST_PACKAGES)
	@$(call build,debug,build/debug)
	@QUORVANTA_EVERY_FAULT=1 build/debug/tests/journeys_test --gtest_filter='NothingIsLost*'

bench bench-once:
	@scripts/need $(TEST_PACKAGES) libbenchmark-dev
	@$(call build,bench,build/benchmarks --target bench)
	@$(if $(filter bench-once,$@),QUORVANTA_BENCH_ONCE=1) build/benchmarks/quorvanta_bench

lint:
	@scripts/need $(TEST_PACKAGES) clang-tidy
	@cmake --preset debug --log-level=WARNING
	@find src -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/debug --quiet

format:
	@scripts/need clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/need clang-format
	@clang-format --dry-run -Werror $(SOURCES)

clean:
	rm -rf build

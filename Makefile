# The two commands of the README. Each installs what the machine lacks, configures and builds.
#   make run   build and start the main program on the bundled sample sounding
#   make test  build with the sanitizers and run every test
#   make smoke build the program as make run does and start it without a display on the sample,
#              checking the caption and the diagram it writes (CI runs it after make test)
#   make fuzz  build the fuzz targets of the decoders (clang's libFuzzer when clang++ is there,
#              else a plain driver under the sanitizers; FUZZ_CXX=c++ takes g++ and the plain
#              driver) and run each for FUZZ_TIME seconds; FUZZ_TARGETS names a few of them
#              (fuzz/README.md)
JOBS ?= $(shell nproc)
RUN_DIR := build/run
TEST_DIR := build/test
# Line tables only: backtraces and sanitizer reports keep their file and line, and the builds take
# half the time full debugging information costs.
RUN_FLAGS := -O2 -g1 -DNDEBUG
TEST_FLAGS := -O1 -g1
# WERROR=ON makes every compiler warning an error (CI builds so); off by default, so that a
# newer compiler's new warning never stops a user's build.
WERROR ?= OFF
# The benchmarks build with the program (make bench); the sanitizer build leaves them out.
FUZZ_DIR ?= build/fuzz
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=
FUZZ_CXX ?= $(shell command -v clang++ 2>/dev/null || command -v clang++-14 2>/dev/null || echo c++)
# Line tables only (-g1 means that to clang++ and g++ alike): sanitizer reports keep file and line.
FUZZ_FLAGS := -O1 -g1

.PHONY: run test smoke deps build-run build-test bench build-fuzz fuzz clean

deps:
	@./scripts/install-deps

build-run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELT_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RUN_FLAGS)" -DVELT_WERROR=$(WERROR)
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build-run
	./scripts/run-velt $(RUN_DIR)/bin

smoke: build-run
	./scripts/smoke-run $(RUN_DIR)/bin

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_SANITIZE=ON -DVELT_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS_DEBUG="$(TEST_FLAGS)" -DVELT_WERROR=$(WERROR)
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	./scripts/run-tests $(TEST_DIR) --output-on-failure -j $(JOBS) --timeout 600

bench: build-run
	./$(RUN_DIR)/bench/velt_bench

# Its own build folder, compiler and flags: the test build is neither used nor slowed.
build-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DVELT_SANITIZE=ON -DVELT_SHARED_LIBS=OFF -DVELT_FUZZ=ON -DVELT_BUILD_TESTS=OFF -DVELT_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS_DEBUG="$(FUZZ_FLAGS)" -DVELT_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target velt_fuzz

fuzz: build-fuzz
	./scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_TARGETS)

clean:
	rm -rf build

# The two commands of the README. Each installs what the machine lacks, configures and builds.
#   make run   build and start the main program on the bundled sample sounding
#   make test  build with the sanitizers and run every test
JOBS ?= $(shell nproc)
RUN_DIR := build/run
TEST_DIR := build/test

.PHONY: run test deps build-run build-test bench clean

deps:
	@./scripts/install-deps

build-run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELT_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build-run
	./scripts/run-velt $(RUN_DIR)/bin

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build-run
	./$(RUN_DIR)/bench/velt_bench

clean:
	rm -rf build

# The two commands of the README: `make run` and `make test`. Both install
# what is missing first, so they work on a fresh Debian machine.

RUN_DIR   := build/run
TEST_DIR  := build/test
BENCH_DIR := build/bench
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps run build test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	$(RUN_DIR)/quiverleaf

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQL_SANITIZE=ON -DQL_BUILD_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@if ls $(BENCH_DIR)/bench/bench_* >/dev/null 2>&1; then \
	  for b in $(BENCH_DIR)/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done; \
	else echo "No benchmarks yet."; fi

clean:
	rm -rf build

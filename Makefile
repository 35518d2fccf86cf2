# The two commands of the README: `make run` and `make test`. Both install
# what is missing first, so they work on a fresh Debian machine.

RUN_DIR   := build/run
TEST_DIR  := build/test
BENCH_DIR := build/bench
FUZZ_DIR  := build/fuzz
FUZZ_SECONDS ?= 600
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX    ?= /usr/local

.PHONY: deps run build install test bench fuzz fuzz-build fuzz-smoke windows test-windows clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	$(RUN_DIR)/quiverleaf

# The binary into PREFIX/bin, the menu entry and the icons into PREFIX/share.
install: build
	cmake --install $(RUN_DIR) --prefix $(PREFIX)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQL_SANITIZE=ON -DQL_BUILD_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

# The fuzzers are built with clang and libFuzzer beside the gcc build.
fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQL_FUZZ=ON -DQL_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

# Each fuzzer for FUZZ_SECONDS, two at a time; fails on any crash found.
fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/run-fuzzers.sh $(FUZZ_DIR)

# A short run of every fuzzer after the tests, so a crash found once stays found.
fuzz-smoke: fuzz-build
	FUZZ_SECONDS=20 bash scripts/run-fuzzers.sh $(FUZZ_DIR)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@if ls $(BENCH_DIR)/bench/bench_* >/dev/null 2>&1; then \
	  for b in $(BENCH_DIR)/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done; \
	else echo "No benchmarks yet."; fi

# The Windows package, cross-built with MinGW-w64 against a Qt built once
# from Debian's source (cached under ~/.cache/quiverleaf), and its tests under Wine.
windows:
	JOBS=$(JOBS) bash scripts/windows-build.sh package

test-windows:
	JOBS=$(JOBS) bash scripts/windows-build.sh test

clean:
	rm -rf build

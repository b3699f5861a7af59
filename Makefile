# The two set-up commands: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

.PHONY: play test deps build build-test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIZZLE_TESTS=OFF > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/sizzle $(ARGS)

build-test: deps build
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSIZZLE_SANITIZE=ON -DSIZZLE_BENCH=OFF \
	  -DSIZZLE_E2E_GAME=$(abspath $(BUILD))/sizzle > /dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

test: build-test
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done

clean:
	rm -rf $(BUILD) $(TEST_BUILD)

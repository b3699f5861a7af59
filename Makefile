# The two set-up commands: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
# Extra ctest arguments for both trees, e.g. CTEST_ARGS='-R Audio' or CTEST_ARGS='-E SomeTest'.
CTEST_ARGS ?=
TEST_ENV = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

.PHONY: play test deps build build-test build-release test-sanitize test-release bench install package clean refresh-pictures

deps:
	@bash scripts/install-deps.sh

# The game players run: the optimised (Release) build.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSIZZLE_TESTS=OFF -DSIZZLE_BENCH=ON > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/sizzle $(ARGS)

# The same tree with the test suites: CI tests exactly the program players run.
build-release: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DSIZZLE_TESTS=ON -DSIZZLE_BENCH=OFF -DSIZZLE_LONG_TESTS=ON > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-test: deps
	@cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSIZZLE_SANITIZE=ON -DSIZZLE_BENCH=OFF -DSIZZLE_LONG_TESTS=OFF > /dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)

# Every suite twice: under AddressSanitizer + UBSan (without the long runs), then optimised (with them).
test: test-sanitize test-release

test-sanitize: build-test
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(TEST_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

test-release: build-release
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# After an intended change to what a screen shows: the screenshot tours write their reference
# pictures (tests/reference) anew from this build. Look at them before committing.
refresh-pictures: build-release
	cd $(BUILD) && SIZZLE_REFRESH_PICTURES=1 $(TEST_ENV) ctest -R 'Tour\.' --output-on-failure

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done

# The optimised game installed as a desktop game (programs, content, sounds, desktop entry, icons,
# metainfo) under PREFIX, e.g. make install PREFIX=$$HOME/.local; and the same files as a Debian package
# in build/.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD)

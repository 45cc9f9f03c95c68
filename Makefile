# The two commands of the README, plus the sanitizer run CI adds.
BUILD      ?= build
# Extra CMake settings for a fresh build folder (CI adds -DQUORBITAL_WERROR=ON).
CMAKE_ARGS ?=
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev \
              zlib1g-dev nodejs npm chromium parallel

.PHONY: all deps build play test sanitize bench clean viewer-test-deps

all: build

# Installs whatever Debian package of the list is missing; a tool already on
# the PATH by another way (npm that comes with another node) counts as there.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || command -v $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" -eq 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)

play: build
	./$(BUILD)/quorbital play

# The browser tests' npm packages, pinned by tests/viewer/package-lock.json,
# go into the build folder; installed again only when the lock changes.
viewer-test-deps: deps
	@mkdir -p $(BUILD)/viewer-test
	@if ! cmp -s tests/viewer/package-lock.json $(BUILD)/viewer-test/package-lock.json || \
	    [ ! -d $(BUILD)/viewer-test/node_modules ]; then \
	  cp tests/viewer/package.json tests/viewer/package-lock.json $(BUILD)/viewer-test/ && \
	  npm ci --prefix $(BUILD)/viewer-test --ignore-scripts --no-audit --no-fund; \
	fi

test: build viewer-test-deps
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The browser tests exercise the page's script, not sanitized code: make test runs them.
sanitize: deps
	@[ -f $(ASAN_BUILD)/CMakeCache.txt ] || cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORBITAL_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) -LE viewer

bench: build
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

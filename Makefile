# The two commands of the README, plus the sanitizer run CI adds.
BUILD      ?= build
# Extra CMake settings for a fresh build folder (CI adds -DQUORBITAL_WERROR=ON).
CMAKE_ARGS ?=
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev \
              zlib1g-dev nodejs npm chromium parallel

.PHONY: all deps build play test sanitize bench clean viewer-test-deps real-host-check windows windows-check dist examples

all: build

# Installs whatever Debian package of the list is missing; a tool already on
# the PATH by another way (npm that comes with another node) counts as there.
define install-missing
missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || command -v $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  SUDO=$$( [ "$$(id -u)" -eq 0 ] || echo sudo ); \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef

deps:
	@$(call install-missing,$(PACKAGES))

build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)

play: build
	./$(BUILD)/quorbital play

# The example bots of examples/, each a module library in $(BUILD)/examples.
examples: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target examples quorbital
	@ls $(BUILD)/examples/*.so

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
	rm -rf $(BUILD) $(ASAN_BUILD) $(WINDOWS_BUILD)

# --- The real host -----------------------------------------------------------

# The real host's headers, when the shared folder beside the checkout has them.
BWAPI_INCLUDE ?= $(if $(wildcard ../shared/bwapi-3.7.4/include/BWAPI.h),../shared/bwapi-3.7.4/include)
WINDOWS_BUILD ?= build-windows
WINDOWS_PACKAGES := g++-mingw-w64-i686 binutils-mingw-w64-i686 cmake make nlohmann-json3-dev libcli11-dev
# A short match, long enough to fight: its record must be the same on both systems.
WINDOWS_CHECK_ARGS ?= --seed 5 --opponent rush --max-frames 6000
DIST_DIR   ?= $(BUILD)/dist
# The module library packed by `make dist`: the MinGW one unless told otherwise.
DIST_DLL   ?= $(WINDOWS_BUILD)/QuorbitalAIModule.dll

# Compiles every bot source against the real host's headers, through our
# compatibility header; the bot's own interface in src/platform stays out.
real-host-check:
	@if [ -z "$(BWAPI_INCLUDE)" ]; then \
	  echo "real-host-check: the real host's headers are not here (set BWAPI_INCLUDE=DIR); nothing checked"; exit 0; fi; \
	if [ ! -f "$(BWAPI_INCLUDE)/BWAPI.h" ]; then \
	  echo "real-host-check: $(BWAPI_INCLUDE)/BWAPI.h: no such file" >&2; exit 2; fi; \
	sources=$$(find src -name '*.cpp' -not -path 'src/platform/*' | sort); \
	echo "real-host-check: $$(echo $$sources | wc -w) sources against $(BWAPI_INCLUDE)"; \
	printf '%s\n' $$sources | xargs -P $(JOBS) -n 8 $(CXX) -std=c++17 -fsyntax-only -Wall -Wextra -pedantic -Werror=vla \
	  -include $(CURDIR)/compat/IdOrderedSet.h -isystem "$(BWAPI_INCLUDE)" -I src \
	  && echo "real-host-check: every bot source compiles against the real host's headers" \
	  && examples=$$(find examples -name '*.cpp' -not -name 'LinuxEntry.cpp' | sort) \
	  && printf '%s\n' $$examples | xargs -P $(JOBS) -n 8 $(CXX) -std=c++17 -fsyntax-only -Wall -Wextra -Werror=vla \
	       -isystem "$(BWAPI_INCLUDE)" \
	  && echo "real-host-check: the example bots compile unchanged against the real host's headers"

# The module library and the program for 32-bit Windows, built with MinGW-w64.
windows:
	@$(call install-missing,$(WINDOWS_PACKAGES))
	@[ -f $(WINDOWS_BUILD)/CMakeCache.txt ] || cmake -S . -B $(WINDOWS_BUILD) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target QuorbitalAIModule quorbital
	@tools/check-module-dll.sh $(WINDOWS_BUILD)/QuorbitalAIModule.dll

# Plays the same match with the Linux build and, under Wine, with the Windows
# build; the records must be equal but for the timing figures.
windows-check: deps windows
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target quorbital QuorbitalAIModule
	@command -v wine >/dev/null || { echo "windows-check: Wine is missing (Debian: dpkg --add-architecture i386, then install wine32:i386); nothing checked"; exit 0; }; \
	probe=$(WINDOWS_BUILD)/wine-probe; mkdir -p $$probe; \
	echo 'int main() { return 0; }' > $$probe/probe.cpp; \
	i686-w64-mingw32-g++ -static -o $$probe/probe.exe $$probe/probe.cpp; \
	if ! why=$$(WINEDEBUG=-all wine $$probe/probe.exe 2>&1); then \
	  echo "windows-check: Wine cannot run 32-bit Windows programs on this machine ($$(echo $$why | tail -c 200)); nothing checked"; exit 0; fi; \
	./$(BUILD)/quorbital play $(WINDOWS_CHECK_ARGS) --quiet --json $(WINDOWS_BUILD)/linux-record.json >/dev/null && \
	WINEDEBUG=-all wine $(WINDOWS_BUILD)/quorbital.exe play $(WINDOWS_CHECK_ARGS) --quiet --json $(WINDOWS_BUILD)/wine-record.json >/dev/null && \
	python3 tools/same-record.py $(WINDOWS_BUILD)/linux-record.json $(WINDOWS_BUILD)/wine-record.json

# The tournament folder and its zip: the module library, empty read/ and
# write/ folders, bot.json and the README with the host's settings line.
dist: $(if $(filter $(WINDOWS_BUILD)/QuorbitalAIModule.dll,$(DIST_DLL)),windows)
	@tools/check-module-dll.sh "$(DIST_DLL)"
	@$(call install-missing,zip)
	@rm -rf $(DIST_DIR)/.staging && mkdir -p $(DIST_DIR)/.staging/Quorbital/AI $(DIST_DIR)/.staging/Quorbital/read $(DIST_DIR)/.staging/Quorbital/write
	cp "$(DIST_DLL)" $(DIST_DIR)/.staging/Quorbital/AI/QuorbitalAIModule.dll
	cp dist/bot.json dist/README.txt $(DIST_DIR)/.staging/Quorbital/
	cd $(DIST_DIR)/.staging && zip -q -r -X Quorbital.zip Quorbital
	@# Only a finished folder and zip replace the earlier ones.
	rm -rf $(DIST_DIR)/Quorbital $(DIST_DIR)/Quorbital.zip
	mv $(DIST_DIR)/.staging/Quorbital $(DIST_DIR)/.staging/Quorbital.zip $(DIST_DIR)/ && rmdir $(DIST_DIR)/.staging
	@echo "dist: $(DIST_DIR)/Quorbital/ and $(DIST_DIR)/Quorbital.zip"

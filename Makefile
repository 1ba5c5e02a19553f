# The two commands of the README, and the steps they are made of. Every step is idempotent: it installs
# only what is missing and rebuilds only what changed.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# Debian packages: what the build needs, and what the tests drive or talk to.
BUILD_PACKAGES := build-essential cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libsecret-1-dev \
  libcurl4-openssl-dev nlohmann-json3-dev libspdlog-dev libbrotli-dev libsodium-dev libgtest-dev libgmock-dev \
  libbenchmark-dev zlib1g-dev
TEST_PACKAGES := xvfb xauth xdotool x11-utils webkit2gtk-driver minisign chromium gnome-keyring libsecret-tools \
  dbus dbus-x11 openssl python3 xdg-utils trayer dunst openbox clang-format libclang-rt-14-dev

# What the export is made of: it is built again only when one of these is newer than the stamp the last build
# left (a fresh export has a new build id, which would re-embed the dashboard and relink the program). A removed
# file makes its folder newer. lib/deployment.ts is generated from deployment.json, which is listed itself.
DASHBOARD_INPUTS := dashboard/app dashboard/components dashboard/lib dashboard/public dashboard/scripts \
  dashboard/package.json dashboard/package-lock.json dashboard/next.config.ts dashboard/postcss.config.mjs \
  dashboard/tsconfig.json deployment.json
DASHBOARD_STAMP := $(BUILD)/dashboard-export.stamp
# The checked builds, each in its own folder: the tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets, which `make test` runs FUZZ_TEST_SECONDS each and `make fuzz` FUZZ_SECONDS each.
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_TEST_SECONDS ?= 20
FUZZ_SECONDS ?= 600

.PHONY: run test fuzz deps test-deps dashboard build sanitize-build fuzz-build check-display clean

run: check-display deps build
	exec ./$(BUILD)/ruvo-desktop

test: deps test-deps build sanitize-build
	@$(MAKE) --no-print-directory fuzz-build FUZZ_RUN_SECONDS=$(FUZZ_TEST_SECONDS)
	RUVO_SANITIZE_BUILD=$(SANITIZE_BUILD) RUVO_FUZZ_BUILD=$(FUZZ_BUILD) ./tests/run-all.sh $(BUILD)

# Every fuzz target for FUZZ_SECONDS, side by side; what they find stays in $(FUZZ_BUILD)/tests/fuzz.
fuzz: deps test-deps
	@$(MAKE) --no-print-directory fuzz-build FUZZ_RUN_SECONDS=$(FUZZ_SECONDS)
	ctest --test-dir $(FUZZ_BUILD) -R '^fuzz[.]' -j$(JOBS) --output-on-failure

deps:
	@./tools/ensure-packages.sh $(BUILD_PACKAGES)
	@command -v node >/dev/null || ./tools/ensure-packages.sh nodejs npm

test-deps:
	@./tools/ensure-packages.sh $(TEST_PACKAGES)

dashboard:
	@cd dashboard && { [ -d node_modules ] && [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; }
	@if [ -f $(DASHBOARD_STAMP) ] && [ -f dashboard/out/index.html ] && [ -z "$$(find $(DASHBOARD_INPUTS) \
	    -newer $(DASHBOARD_STAMP) ! -path dashboard/lib/deployment.ts -print -quit)" ]; then \
	  echo "dashboard export is up to date"; \
	else \
	  mkdir -p $(dir $(DASHBOARD_STAMP)) && touch $(DASHBOARD_STAMP).new && (cd dashboard && npm run build) && \
	    mv $(DASHBOARD_STAMP).new $(DASHBOARD_STAMP); \
	fi

build: dashboard
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

sanitize-build: dashboard
	cmake -S . -B $(SANITIZE_BUILD) -DRUVO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DRUVO_FUZZ=ON -DRUVO_FUZZ_SECONDS=$(FUZZ_RUN_SECONDS) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_targets

check-display:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Start it from a desktop session, or under a virtual display: xvfb-run -s '-screen 0 1920x1080x24' make run"; \
	  exit 1; \
	fi

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) dashboard/out dashboard/.next

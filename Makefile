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
  dbus dbus-x11 openssl python3 xdg-utils trayer dunst openbox clang-format

# What the export is made of: it is built again only when one of these is newer than the stamp the last build
# left (a fresh export has a new build id, which would re-embed the dashboard and relink the program). A removed
# file makes its folder newer. lib/deployment.ts is generated from deployment.json, which is listed itself.
DASHBOARD_INPUTS := dashboard/app dashboard/components dashboard/lib dashboard/public dashboard/scripts \
  dashboard/package.json dashboard/package-lock.json dashboard/next.config.ts dashboard/postcss.config.mjs \
  dashboard/tsconfig.json deployment.json
DASHBOARD_STAMP := $(BUILD)/dashboard-export.stamp

.PHONY: run test deps test-deps dashboard build check-display clean

run: check-display deps build
	exec ./$(BUILD)/ruvo-desktop

test: deps test-deps build
	./tests/run-all.sh $(BUILD)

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

check-display:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."; \
	  echo "Start it from a desktop session, or under a virtual display: xvfb-run -s '-screen 0 1920x1080x24' make run"; \
	  exit 1; \
	fi

clean:
	rm -rf $(BUILD) dashboard/out dashboard/.next

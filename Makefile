# The front door: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
# What scripts/install-deps installs: only what running needs for `make run`, everything for the rest.
DEPS_FOR ?= test

.PHONY: deps configure build run test clean web web-deps serve-web

run: DEPS_FOR = run
# The browser version's build folder, its site in $(WEB)/site.
WEB ?= build-web
# Where make serve-web listens: this computer only, unless told otherwise (BIND=0.0.0.0).
BIND ?= 127.0.0.1
PORT ?= 8080

deps:
	@scripts/install-deps $(DEPS_FOR)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) $(WEB_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/tarsola

# The tests run every scenario through the browser build's driver too, and the page in Chromium.
# TESTS='regex' runs only the tests whose names match it.
TESTS ?=
test: WEB_FLAGS = -DTARSOLA_WEB_BUILD=$(abspath $(WEB))
test: web build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) $(if $(TESTS),-R '$(TESTS)')

web-deps:
	@scripts/install-deps web
	@cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error

# The static site in $(WEB)/site; Debian's Emscripten finds its optimizer's acorn in Node's path.
web: web-deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DTARSOLA_QT=OFF \
	  -DBUILD_TESTING=OFF >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j$(JOBS)
	@web/node_modules/.bin/tsc -p web/tsconfig.json
	@echo "The site is in $(WEB)/site: make serve-web serves it on http://localhost:$(PORT)/"

serve-web: web
	@scripts/serve-web $(WEB)/site $(BIND) $(PORT)

clean:
	rm -rf $(BUILD) $(WEB)

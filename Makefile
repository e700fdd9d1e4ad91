# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Ninja: a build with nothing to do finishes at once (the Makefile generator
# runs every target's automatic moc step on each build).
GENERATOR ?= Ninja
# Further cache settings for a first configure, e.g. CMAKE_ARGS=-DQX_ASAN=ON.
CMAKE_ARGS ?=

.PHONY: run test test-asan build configure deps clean

run: build
	cd $(BUILD_DIR)/run && ./quenmorax

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The whole suite built and run under AddressSanitizer with leak detection,
# in a tree of its own (build-asan).
# The fuzz targets are left out there: they run under the sanitizers anyway.
# The build's own drawing tools run instrumented too, so they get the same
# suppressions as the tests (full stacks, so the suppressions can see the
# library frames, which carry no frame pointers).
test-asan:
	ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(MAKE) test BUILD_DIR=build-asan \
	  CMAKE_ARGS="-DQX_ASAN=ON -DQX_LINK_FUZZ=OFF -DQX_INPUTS_FUZZ=OFF"

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# CMake runs once per tree: afterwards the build itself configures again when
# a CMakeLists.txt changes. A tree made by another generator is set up anew
# (its cache is dropped, the object files are rebuilt).
configure: deps
	@cache=$(BUILD_DIR)/CMakeCache.txt; \
	if [ -f $$cache ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=$(GENERATOR)' $$cache; then \
	  echo "$(BUILD_DIR) was made by another generator: configuring it anew for $(GENERATOR)"; \
	  rm -rf $$cache $(BUILD_DIR)/CMakeFiles; \
	fi; \
	if [ ! -f $$cache ] || [ -n '$(CMAKE_ARGS)' ] \
	   || ! grep -qx 'CMAKE_BUILD_TYPE:STRING=$(BUILD_TYPE)' $$cache; then \
	  cmake -S . -B $(BUILD_DIR) -G '$(GENERATOR)' -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS); \
	fi

deps:
	./scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)

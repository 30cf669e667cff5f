# The two commands of the README: `make run` and `make test`.
BUILD ?= build
SANITIZED_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# Warnings stop the builds that `make test` makes; `make run` builds as a user would.
WERROR ?= OFF

.PHONY: deps build run test test-sanitized clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUEMIX_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/huemix

# Every test twice: as built for users, then with the sanitizers and the fuzzers.
test test-sanitized: WERROR = ON
test: build
	scripts/install-npm-readers $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitized

test-sanitized: deps
	cmake -S . -B $(SANITIZED_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_CXX_COMPILER=clang++ -DHUEMIX_SANITIZE=ON -DHUEMIX_WERROR=$(WERROR)
	cmake --build $(SANITIZED_BUILD) -j $(JOBS)
	scripts/install-npm-readers $(SANITIZED_BUILD)
	cd $(SANITIZED_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZED_BUILD)

JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: run test build gallery bench soak format lint packages clean

run: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target brivane
	@$(BUILD)/bin/brivane $(ARGS)

test: build lint
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

build: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

gallery: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target brivane-gallery
	@$(BUILD)/bin/brivane-gallery --gtest_brief=1 $(ARGS)
	@echo "The pictures are in $(BUILD)/gallery."

bench: build
	@rm -rf $(BUILD)/bench-results && mkdir -p $(BUILD)/bench-results
	@for bench in $(BUILD)/bin/*_bench; do \
	    xvfb-run -a -s "-screen 0 1280x1100x24" $$bench --benchmark_out=$(BUILD)/bench-results/$${bench##*/}.json $(ARGS) || exit; \
	done
	@bench/budgets.py $(if $(findstring --benchmark_filter,$(ARGS)),--filtered) docs/performance.md $(BUILD)/bench-results/*.json

soak: | packages
	@tools/soak/run.sh $(ARGS)

format: packages
	@tools/lint.sh --format

lint: $(BUILD)/build.ninja
	@tools/lint.sh $(BUILD)

packages:
	@tools/install-packages.sh

$(BUILD)/build.ninja: | packages
	@cmake --preset $(PRESET)

clean:
	rm -rf build build-*

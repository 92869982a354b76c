# make test  — install what is missing, build (Debug, sanitizers), run every test (the PostgreSQL ones on a
#              temporary cluster)
# make demo  — install what is missing, build (Release) what the demo runs, create var/demo.db when missing, run
#              the host
# make bench — build (Release) and run the benchmarks
# make release-platform — build (Release) the platform libraries alone, for the warnings only optimisation finds
# make format-check — fail when a source file differs from what .clang-format makes of it
# With CI=true every compiler warning fails the build, and the Debug build keeps line tables only.

JOBS    := $(shell nproc)
DEBUG   := build/debug
RELEASE := build/release
DEMO_DB := var/demo.db
WERROR  := $(if $(filter true,$(CI)),ON,OFF)
# CI keeps line tables only: sanitizer reports still name files and lines, and the build takes a quarter less.
DEBUGINFO := $(if $(filter true,$(CI)),-g1,-g)

.PHONY: deps test demo bench release release-config release-platform demo-build debug clean format-check

deps:
	@scripts/install-deps

debug: deps
	@cmake -S . -B $(DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAVU_WERROR=$(WERROR) \
		-DCMAKE_CXX_FLAGS_DEBUG=$(DEBUGINFO) -DCMAKE_C_FLAGS_DEBUG=$(DEBUGINFO) >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS)

release-config: deps
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMAVU_WERROR=$(WERROR) >/dev/null

release: release-config
	@cmake --build $(RELEASE) -j $(JOBS)

release-platform: release-config
	@cmake --build $(RELEASE) -j $(JOBS) --target mavuplatform_core mavuplatform

# The host (which brings the module and its plugin) and the database tool: no benchmarks.
demo-build: release-config
	@cmake --build $(RELEASE) -j $(JOBS) --target mavuhost mavusql

# The PostgreSQL tests run on a temporary cluster that scripts/with-postgres makes and removes.
test: debug
	@MAVUSQL=$(DEBUG)/apps/mavusql/mavusql scripts/with-postgres \
		sh -c 'cd $(DEBUG) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)'

$(DEMO_DB):
	@mkdir -p var
	@$(RELEASE)/apps/mavusql/mavusql --db $(DEMO_DB) --init --seed demo

demo: demo-build
	@$(MAKE) --no-print-directory $(DEMO_DB)
	@$(RELEASE)/apps/mavuhost/mavuhost --db $(DEMO_DB)

bench: release
	@for b in $(RELEASE)/bench/bench_*; do $$b; done

format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build

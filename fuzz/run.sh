#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-
# behaviour sanitizers) and runs each for a bounded time on its seed corpus.
# A crash, a sanitizer finding or an input slower than the per-input limit
# ends the run with a non-zero status; the input is kept in the artifacts
# folder.
#
#   fuzz/run.sh [SECONDS_PER_TARGET]      (default 60)
#
# FUZZ_BUILD_DIR sets the build folder (default build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"
targets=(fuzz_ini fuzz_dxf fuzz_dwg_filer)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF -DVELMORA_WERROR=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

artifacts="$build/artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
for target in "${targets[@]}"; do
  # New inputs go to a working copy; the seeds in the tree stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "fuzz: $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$work" "fuzz/corpus/$target" 2>"$build/$target.log" || {
    status=$?
    tail -n 60 "$build/$target.log" >&2
    echo "fuzz: $target failed (status $status); inputs in $artifacts" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$build/$target.log" | sed "s/^/fuzz: $target /"
done
echo "fuzz: every target ran ${seconds}s without a finding"

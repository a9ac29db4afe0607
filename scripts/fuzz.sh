#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ and runs each one: first over its
# checked-in corpus (fuzz/corpus/<target>), then fuzzing for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET [WORKERS [TARGET...]]]
# Defaults: 15 seconds, one worker, every target (the CI run). Inputs found along
# the way go to build-fuzz/corpus/<target>, never into the checked-in corpus, and
# each run's output to build-fuzz/logs/<target>.log. A crash, leak, sanitizer
# report, timeout, oversized allocation or broken check fails the run and leaves
# its input in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
workers=${2:-1}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stored_object unpack text_objects parseline convert timestamp)

cmake -S . -B build-fuzz -DKDR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings build-fuzz/logs
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  # No input of these sizes needs a single allocation of 64 MB or ten seconds.
  options=(-max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 -rss_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-")
  if [ "$workers" -gt 1 ]; then
    options+=(-fork="$workers")
  fi
  log="build-fuzz/logs/$t.log"
  if ! "build-fuzz/fuzz/fuzz_$t" "${options[@]}" "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$t: FINDING (see $log and build-fuzz/findings/)"
    exit 1
  fi
  runs=$(grep -Eo '^(stat::number_of_executed_units: [0-9]+|#[0-9]+)' "$log" | tail -n 1 | grep -Eo '[0-9]+$' || true)
  echo "fuzz_$t: ${seconds}s, $runs executions, no finding"
done

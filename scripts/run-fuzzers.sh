#!/usr/bin/env bash
# Runs each fuzzer of the fuzz build for FUZZ_SECONDS, two at a time, on a
# copy of its seed corpus in the build folder (the repository's seeds stay
# as they are). Fails when any fuzzer finds a crash; the input is left in
# <build>/findings/<fuzzer>/.
set -uo pipefail

build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-600}
fuzzers=(${FUZZERS:-skinreader inifile objectline render gate tga fragment})
root=$(cd "$(dirname "$0")/.." && pwd)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
  local name=$1
  local corpus=$build/corpus/$name findings=$build/findings/$name
  mkdir -p "$corpus" "$findings"
  cp -n "$root/fuzz/corpus/$name/"* "$corpus/" 2>/dev/null
  "$build/fuzz_$name" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=25 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/fuzz_$name.log" 2>&1
  local rc=$?
  echo "fuzz_$name: exit $rc, $(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz_$name.log" | tr '\n' ' ')corpus $(ls "$corpus" | wc -l) files"
  if [ $rc -ne 0 ]; then
    echo "fuzz_$name found a crash; see $build/fuzz_$name.log and $findings/" >&2
    tail -n 40 "$build/fuzz_$name.log" >&2
  fi
  return $rc
}

status=0
pending=()
for name in "${fuzzers[@]}"; do
  run_one "$name" &
  pending+=($!)
  if [ ${#pending[@]} -eq 2 ]; then
    wait "${pending[0]}" || status=1
    pending=("${pending[@]:1}")
  fi
done
for pid in "${pending[@]}"; do
  wait "$pid" || status=1
done
exit $status

#!/usr/bin/env bash
# Builds the client-file reader's fuzz target with clang in build-fuzz/ and runs it for a
# bounded time, starting from the client-file fixtures of the tests.
#   scripts/fuzz.sh [seconds]     (default: $FUZZ_SECONDS, else 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${FUZZ_SECONDS:-60}}"
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNVQ_FUZZ=ON >/dev/null
cmake --build "$build" --target clientfile_fuzz -j"${JOBS:-$(nproc)}"
# The fuzzer adds what it finds to its corpus; the fixtures themselves stay untouched.
corpus="$build/corpus"
mkdir -p "$corpus"
cp tests/mainscreen/data/*.nvq tests/mainscreen/data/*.dat "$corpus"/
echo "Fuzzing the client-file reader for ${seconds} s"
# The fuzzer's progress lines go to a log; a failure prints its end, with the report.
log="$build/fuzz.log"
if ! "$build/fuzz/clientfile_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=32768 -print_final_stats=1 -artifact_prefix="$build/" "$corpus" >"$log" 2>&1; then
  tail -n 80 "$log"
  echo "The client-file fuzz test failed; the input that failed is in $build/"
  exit 1
fi
grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
echo "Fuzzing found no fault."

#!/usr/bin/env bash
# Builds the readers' libFuzzer targets (ASan and UBSan) with clang in build-fuzz/ and runs
# each for a bounded time, several at once, each starting from seeds out of the tests and
# the shipped files.
#   scripts/fuzz.sh [--long] [seconds] [target...]
# The seconds are per target: $FUZZ_SECONDS, else 25 (the test command's short run), or
# 300 with --long. FUZZ_JOBS targets run at once (default 6).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-25}"
if [[ "${1:-}" == "--long" ]]; then
  seconds="${FUZZ_SECONDS:-300}"
  shift
fi
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  shift
fi
all=(clientfile rtf schedule settings helprecords surtax updatelist)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")
jobs="${FUZZ_JOBS:-6}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNVQ_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}" -j"${JOBS:-8}"

# Seeds: copies of test fixtures and shipped files; the fuzzer adds what it finds to its
# corpus, the fixtures themselves stay untouched. Targets that read a leading byte or four
# (which file, which record, which incomes) get seeds with that prefix.
seed() {  # seed TARGET NAME PREFIX FILE...
  local target="$1" name="$2" prefix="$3"
  shift 3
  local dir="$build/corpus/$target"
  mkdir -p "$dir"
  local n=0
  for f in "$@"; do
    [[ -f "$f" ]] || continue
    { printf "$prefix"; cat "$f"; } >"$dir/seed-$name-$n"
    n=$((n + 1))
  done
}
seedText() {  # seedText TARGET NAME TEXT
  local dir="$build/corpus/$1"
  mkdir -p "$dir"
  printf '%b' "$3" >"$dir/seed-$2"
}
seed clientfile fixture '' tests/clientfiles/data/*.nvq tests/clientfiles/data/*.dat
seed rtf document '' tests/richtext/data/*.rtf tests/documents/ui/data/*.rtf data/program/*.rtf
seed schedule noc '\x04\x00\x03\x20' tests/calc/data/nvqnoc* data/sample-schedule/nvqnoc*
seed helprecords help '\x03' data/program/nvqhelp.txt data/program/affhelp.txt
seed surtax list '' data/program/nvqsrtx.txt
seedText settings number '\x00 1 \r\n'
seedText settings lines '\x01 100 \r\n-2.5 \r\n 3 \r\n'
seedText settings line '\x02HP LaserJet 4\r\n'
seedText settings colour '\x03&H00EEFFF5\r\n'
seedText settings decimal '\x03 14745599 \r\n'
seedText settings hugecolour "\\x03$(printf '9%.0s' {1..121})"
seedText settings font '\x04Times New Roman\r\n 120 \r\n'
seedText settings memory '\x05Polk\r\nAnn Lawyer\r\nFirm\r\n1 Main\r\nDes Moines\r\nIA\r\n50309\r\n515-555-0100\r\n20\r\nDes Moines\r\n50309\r\n515-555-0101\r\nAT0001\r\n515-555-0102\r\n'
seedText settings lawyers '\x06Ann Lawyer                              AT0001              \r\n'
seedText settings folder '\x07/home/user/cases\r\n'
seedText settings wordprocessor '\x08libreoffice --writer\r\n'
seedText settings repair '\x09first\nsecond\n'
seedText updatelist list 'a.txt--5\r\nsub\\\\b.txt--10\r\n'

echo "Fuzzing ${targets[*]} for ${seconds} s each, ${jobs} at once"
status="$build/status"
rm -rf "$status"
mkdir -p "$status"
run() {
  local target="$1"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
    -print_final_stats=1 -artifact_prefix="$build/$target-")
  if LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "$build/fuzz/${target}_fuzz" "${options[@]}" "$build/corpus/$target" >"$build/$target.log" 2>&1; then
    echo ok >"$status/$target"
  else
    echo failed >"$status/$target"
  fi
}
for target in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  run "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  runs=$(grep -E '^stat::number_of_executed_units' "$build/$target.log" | awk '{print $2}' || true)
  if [[ "$(cat "$status/$target" 2>/dev/null)" == ok ]]; then
    echo "$target: ${runs:-?} runs, no fault"
  else
    failed=1
    tail -n 60 "$build/$target.log"
    echo "$target: the fuzz test FAILED; the input that failed is in $build/ ($target-*)"
  fi
done
exit "$failed"

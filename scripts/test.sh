#!/usr/bin/env bash
# Installs what is missing, builds in build/, runs the readers' fuzz tests and then every
# test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# Every file reader under libFuzzer, several at once, for a bounded time each
# (FUZZ_SECONDS, default 25; scripts/fuzz.sh --long for a longer run).
scripts/fuzz.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --no-tests=error

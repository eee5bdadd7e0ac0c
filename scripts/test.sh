#!/usr/bin/env bash
# Installs what is missing, builds in build/, runs the client-file fuzz test and then
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# The client-file reader under libFuzzer, for a bounded time (FUZZ_SECONDS, default 60).
scripts/fuzz.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --no-tests=error

#!/usr/bin/env bash
# Installs what is missing, builds from scratch in build/ and runs every test, then the
# client-file fuzz test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --no-tests=error
# The client-file reader under libFuzzer, for a bounded time (FUZZ_SECONDS, default 60).
scripts/fuzz.sh

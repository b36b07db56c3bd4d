#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, and runs every test: once plainly
# and once under AddressSanitizer and UndefinedBehaviorSanitizer; then every
# fuzzer over its kept inputs and for a minute from them.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/preparar.sh

bash scripts/compilar.sh build
bash scripts/compilar.sh build-san -DTARVO_SANITIZAR=ON -DTARVO_BENCH=OFF

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j "$(nproc)"

bash scripts/fuzz.sh 60

#!/usr/bin/env bash
# fuzz.sh [seconds]: builds every fuzzer with clang, runs each over its kept
# inputs, then feeds it from them for a bounded time (60 s by default).
# A crash, a leak or undefined behaviour on any input fails the run.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
dir="$raiz/build-fuzz"
CC=clang CXX=clang++ FUENTE="$raiz/fuzz" bash "$raiz/scripts/compilar.sh" "$dir"

# Leak detection stays on; only the compound-file library's own leak on a
# broken directory is suppressed, by its frame (fuzz/lsan.supp). That
# library is built without frame pointers, so its fuzzer unwinds fully.
asan=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS="suppressions=$raiz/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each fuzzer, the folder of inputs it keeps, and its own sanitizer options.
fuzzers=(
  "dbf/fuzz_dbf dbf/semillas"
  "expr/fuzz_expr expr/semillas"
  "hoja/fuzz_xls hoja/semillas_xls fast_unwind_on_malloc=0"
  "hoja/fuzz_xlsx hoja/semillas_xlsx"
  "informe/fuzz_diseno informe/semillas"
)
hallazgos="$dir/hallazgos"
mkdir -p "$hallazgos"
for par in "${fuzzers[@]}"; do
  read -r programa semillas propias <<< "$par"
  nombre="$(basename "$programa")"
  export ASAN_OPTIONS="$asan${propias:+:$propias}"
  echo "== $nombre: kept inputs"
  "$dir/$programa" -runs=0 "$raiz/fuzz/$semillas"
  echo "== $nombre: ${segundos} s from them"
  # New inputs go to a scratch corpus: the kept folder changes only by hand.
  corpus="$(mktemp -d)"
  "$dir/$programa" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$hallazgos/$nombre-" "$corpus" "$raiz/fuzz/$semillas"
  rm -rf "$corpus"
done

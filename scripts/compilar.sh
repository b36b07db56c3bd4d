#!/usr/bin/env bash
# compilar.sh DIR [cmake options...]: configures and builds one tree.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.cmake.log" 2>&1 || { cat "$dir.cmake.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)"

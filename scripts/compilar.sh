#!/usr/bin/env bash
# compilar.sh DIR [cmake options...] [-- target...]: configures and builds
# one tree (of the project, or of the folder FUENTE names); with targets
# after "--", only those and what they need.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
opciones=()
objetivos=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then shift; objetivos=("$@"); break; fi
  opciones+=("$1"); shift
done
cmake -S "${FUENTE:-$raiz}" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}" > "$dir.cmake.log" 2>&1 || { cat "$dir.cmake.log"; exit 1; }
# One compiler of Qt and test headers takes up to ~1.5 GB: keep the jobs
# within the memory there is, so none is killed half-way.
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
trabajos=$(( mem_kb / 1500000 ))
[ "$trabajos" -lt 1 ] && trabajos=1
[ "$trabajos" -gt "$(nproc)" ] && trabajos=$(nproc)
if [ ${#objetivos[@]} -gt 0 ]; then
  cmake --build "$dir" -j "$trabajos" --target "${objetivos[@]}"
else
  cmake --build "$dir" -j "$trabajos"
fi

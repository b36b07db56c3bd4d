#pragma once
// The process's peak resident memory, for benchmarks that report it.

namespace bench_apoyo {

// Peak resident set in MB since the last reset (VmHWM); -1 when unknown.
double pico_mb();
// Starts the peak afresh from the current resident set, so what came
// before (such as generating the book) does not count.
void reinicia_pico();

}  // namespace bench_apoyo

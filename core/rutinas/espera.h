#pragma once
// espera: a pause of the running thread.

namespace core {

// Waits that many seconds (fractions allowed; 0 or less returns at once).
// Measured on the monotonic clock, so a wait across midnight or a change of
// the wall clock ends on time.
void espera(double segundos);

}  // namespace core

#include "core/rutinas/espera.h"

#include <chrono>
#include <thread>

namespace core {

void espera(double segundos) {
    if (!(segundos > 0)) return;  // NaN included
    using reloj = std::chrono::steady_clock;
    const auto fin = reloj::now() + std::chrono::duration_cast<reloj::duration>(std::chrono::duration<double>(segundos));
    // Sleeping to the deadline rather than spinning: the thread does nothing
    // else either way, and the machine stays cool.
    std::this_thread::sleep_until(fin);
}

}  // namespace core

/*
 * Reads and resets the peak memory counter that Linux keeps for the process under /proc.
 */
#include "bench/apoyo/memoria.h"

#include <QFile>

namespace bench_apoyo {

double pico_mb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // The kernel reports kB: "VmHWM: 204800 kB" gives 200.
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Writing 5 to clear_refs resets VmHWM.
void reinicia_pico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

}  // namespace bench_apoyo

#pragma once
// The VAT reports' fixture: two rates of class A, purchase and sale entries
// with their invoice lines, held ones and the other side's lines, and the
// rows of p2 read back by column name.
#include <QDate>
#include <QStringList>
#include <vector>

#include "core/base/valor.h"
#include "tests/reports/apoyo_reportes.h"

namespace prueba {

struct fila_p2 {
    QStringList columnas;  // recno left out
    std::vector<core::valor> valores;
    QString texto(const char* columna) const;
    std::int64_t cent(const char* columna) const;  // an amount or rate in cents
    bool operator==(const fila_p2& o) const;
};

std::vector<fila_p2> lee_p2(banco& b);

struct libro_iva_prueba : libro_prueba {
    // Rates 2025-01-01 A 16.00, 2026-03-01 A 15.00, then the entries.
    void carga();
    void tasa(const QString& fecha_iso, double iva_a);
    QStringList columnas_libror();

    struct renglon {
        const char* numero;
        QDate fecha;
        char tipo;
        double monto;
        bool compra = false, venta = false, actual = true;
        QDate fec_fis = {};
        const char* iva = "";
        bool contribuye = false;
        const char* com = "";
        const char* raz = "";
    };
    void renglon_fiscal(const renglon& r);
};

}  // namespace prueba

#pragma once
// The data of the VAT reports: the purchase book, the sales book, the
// withholding voucher and the VAT summary. Each run rewrites r01 (every
// column of libror for the selected lines) and p2 (the invoice lines with
// their rate and the sums of their entry's typed lines) in the program
// folder, and leaves p2 open.
#include <QDate>
#include <QString>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace reports {

enum class libro_iva {
    compras,    // purchase invoices by invoice date
    ventas,     // sale invoices by entry date, the pairs split by the taxpayer flag
    retencion,  // purchase invoices by voucher number
    resumen,    // purchase and sale invoices by invoice date
};

struct parametros_iva {
    libro_iva libro = libro_iva::compras;
    QDate desde, hasta;    // inclusive; swapped when reversed
    QString comprobante;   // the voucher, compared over its own length
};

// The range with its earlier date first.
void ordena_fechas(QDate& desde, QDate& hasta);

// Rewrites r01 and p2; the number of rows of p2, 0 when nothing qualifies.
// libror must be open. The sums are exact in cents; a sum beyond what a
// stored amount holds is refused and nothing is left half-written.
core::resultado<int> genera_iva(core::entorno& e, const parametros_iva& p);

}  // namespace reports

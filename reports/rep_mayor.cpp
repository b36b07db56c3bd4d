/*
 * Builds the analytic ledger window and, when asked to generate, prints the movements of a range
 * of dates and accounts. The controls are read once into a parameter set that goes to the model
 * and then to the layout, so the printed limits are the ones the rows were chosen with. If the
 * books don't open or no rows come back, nothing is printed.
 */
#include "reports/rep_mayor.h"

#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_mayor_modelo.h"

namespace reports {

rep_mayor::rep_mayor(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_mayor"), QStringLiteral("Mayor Analítico"), padre) {
    rango1 = agrega_fecha(QStringLiteral("Desde el:"), QStringLiteral("rango1"));
    rango2 = agrega_fecha(QStringLiteral("Hasta el:"), QStringLiteral("rango2"));
    rango_fechas = agrega_rangos(rango1, rango2, false);
    cuenta1 = agrega_cuenta(QStringLiteral("Desde la Cuenta:"), QStringLiteral("cuenta1"));
    cuenta2 = agrega_cuenta(QStringLiteral("Hasta la Cuenta:"), QStringLiteral("cuenta2"));
    mostrar = agrega_interruptor(QStringLiteral("Mostrar Cuentas Presupuestarias?"), QStringLiteral("mostrar"));
    generar_boton = agrega_generar();
    resize(460, 330);
}

void rep_mayor::generar() {
    // The account limits are passed on exactly as typed, with no trimming or swapping here.
    const parametros_mayor p{fecha_de(rango1), fecha_de(rango2), cuenta1->text(), cuenta2->text()};
    const bool xmostrar = mostrar->isChecked();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RMA1"));
    if (!abre_libros()) return;
    auto filas = genera_mayor(ctx_.e, p);
    // Zero movements and a failed run reach hay_filas as different results; either one stops the
    // print.
    if (!hay_filas(filas ? core::resultado<bool>(filas.valor() > 0) : core::resultado<bool>(filas.error()),
                   QStringLiteral("No existen Movimientos...")))
        return;
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Mayor Analítico");
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_mayor") : xrep2);
    // The print finds its rows by this name, so it must change together with the table
    // genera_mayor fills.
    l.cursor = QStringLiteral("rep_mayor1");
    l.parametros = {{QStringLiteral("xrango1"), core::valor(p.desde)},  {QStringLiteral("xrango2"), core::valor(p.hasta)},
                    {QStringLiteral("xdesde"), core::valor(p.cuenta1)}, {QStringLiteral("xhasta"), core::valor(p.cuenta2)},
                    {QStringLiteral("xmostrar"), core::valor(xmostrar)}, {QStringLiteral("xrep2"), core::valor(xrep2)}};
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports

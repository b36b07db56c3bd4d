/*
 * Collects the date and account range, has genera_p5 rebuild the table p5 from them, and prints p5
 * if it has rows. Each earlier exit leaves the window open, so the user can correct the boxes and
 * try again.
 */
#include "reports/rep_balance.h"

#include "ledger/sentencias.h"
#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_balance_modelo.h"

namespace reports {

rep_balance::rep_balance(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_balance"), QStringLiteral("Balance de Comprobación"), padre) {
    rango2 = agrega_fecha(QStringLiteral("Hasta el:"), QStringLiteral("rango2"));
    cuenta1 = agrega_cuenta(QStringLiteral("Desde la Cuenta:"), QStringLiteral("cuenta1"));
    cuenta2 = agrega_cuenta(QStringLiteral("Hasta la Cuenta:"), QStringLiteral("cuenta2"));
    generar_boton = agrega_generar();
    resize(440, 250);
}

void rep_balance::generar() {
    const QDate xrango2 = fecha_de(rango2);
    // For 15 March this gives 1 March. An empty date stays null in both variables; genera_p5 then
    // finds no rows and the user gets the no-information message.
    const QDate xrango1 = inicio_de_mes(xrango2);
    // Taken untrimmed: the trailing blanks of a picked code decide how much of each code the range
    // compares.
    const QString xdesde = cuenta1->text();
    const QString xhasta = cuenta2->text();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RB01"));
    if (!ledger::abre_tablas(ctx_.e, {"libror", "libro", "cuenta"})) {
        avisa(QStringLiteral("Error al abrir los archivos..."));
        return;
    }
    auto filas = genera_p5(ctx_.e, {xrango2, xdesde, xhasta});
    if (!filas) {
        if (filas.error().clase != core::clase_fallo::cancelado)
            avisa(filas.error().mensaje.isEmpty() ? QStringLiteral("Error al abrir los archivos...") : filas.error().mensaje);
        return;
    }
    if (filas.valor() == 0) {
        avisa(QStringLiteral("No existe información..."));
        return;
    }
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Balance de Comprobación");
    // Without a registry row the default layout is used, but the xrep2 handed to the layout stays
    // empty.
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_balance") : xrep2);
    l.cursor = QStringLiteral("p5");
    l.parametros = {{QStringLiteral("xrango1"), core::valor(xrango1)},
                    {QStringLiteral("xrango2"), core::valor(xrango2)},
                    {QStringLiteral("xdesde"), core::valor(xdesde)},
                    {QStringLiteral("xhasta"), core::valor(xhasta)},
                    {QStringLiteral("xrep2"), core::valor(xrep2)}};
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports

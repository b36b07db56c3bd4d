/*
 * Builds the option window for a chart-of-accounts listing and, in generar, turns its boxes into a
 * printed report. The filter, order and selection shape the rows that genera_repcuenta1 writes,
 * while the balance column choice goes only to the layout. The cuenta table must be open before
 * the rows are built, and the rows must exist before imprime is given their cursor name.
 */
#include "reports/rep_cuentas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ledger/sentencias.h"
#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_cuentas_modelo.h"

namespace reports {

rep_cuentas::rep_cuentas(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_cuentas"), QStringLiteral("Plan de Cuentas"), padre) {
    // The name filter sits above the parameters, as its own question.
    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("QUE EL NOMBRE CONTENGA:"));
    filtro = new QLineEdit;
    filtro->setObjectName(QStringLiteral("filtro"));
    filtro->setAccessibleName(etiqueta->text());
    filtro->setMaxLength(100);
    etiqueta->setBuddy(filtro);
    fila->addWidget(etiqueta);
    fila->addWidget(filtro, 1);
    // The cast is unchecked, so the body's layout must really be a QVBoxLayout; index 0 puts the
    // filter row ahead of what it already holds.
    static_cast<QVBoxLayout*>(cuerpo()->layout())->insertLayout(0, fila);
    ordenado = agrega_opciones(QStringLiteral("Ordenado por:"), QStringLiteral("ordenado"),
                               {QStringLiteral("Codigo"), QStringLiteral("Nombre")});
    seleccion = agrega_opciones(QStringLiteral("Seleccionar:"), QStringLiteral("seleccion"),
                                {QStringLiteral("Todas"), QStringLiteral("Con Saldo")});
    muestra = agrega_opciones(QStringLiteral("Mostrar Saldo?"), QStringLiteral("muestra"), {QStringLiteral("Si"), QStringLiteral("No")});
    generar_boton = agrega_generar();
    resize(440, 420);
}

void rep_cuentas::generar() {
    // Id 2 is the second option of a group: "Nombre" with "Todas" gives ids 2 and 1, so the rows
    // go by name and zero balances stay in.
    const parametros_cuentas p{filtro->text(), ordenado->checkedId() == 2, seleccion->checkedId() == 2};
    const bool xsaldo = !p.solo_con_saldo;
    const bool xmuestra = muestra->checkedId() == 1;
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RC01"));
    if (!ledger::abre_tablas(ctx_.e, {"cuenta"})) {
        avisa(QStringLiteral("Error al abrir el archivo de Cuentas..."));
        return;
    }
    auto filas = genera_repcuenta1(ctx_.e, p);
    // The row count is narrowed to yes or no for hay_filas; a fault is carried over, so failure
    // and an empty table stay distinct.
    if (!hay_filas(filas ? core::resultado<bool>(filas.valor() > 0) : core::resultado<bool>(filas.error()),
                   QStringLiteral("No existe información...")))
        return;
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte de Plan de Cuentas");
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_cuentas") : xrep2);
    l.cursor = QStringLiteral("repcuenta1");
    l.selecciona_impresora = true;
    l.parametros = {{QStringLiteral("xsaldo"), core::valor(xsaldo)},
                    {QStringLiteral("xmuestra"), core::valor(xmuestra)},
                    {QStringLiteral("xrep2"), core::valor(xrep2)}};
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports

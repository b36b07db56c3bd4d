/*
 * Gathers a date, seven group prefixes and a level, has genera_situacion write the balance sheet
 * rows to p3, and prints them with the same values passed as layout parameters. Box order ties the
 * steps together: box i feeds p.cuentas[i], which the model reads by position, and then the xcta
 * parameter of the same number.
 */
#include "reports/rep_edo_si_fi.h"

#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_balance_modelo.h"
#include "reports/rep_estados_modelo.h"

namespace reports {

rep_edo_si_fi::rep_edo_si_fi(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_edo_si_fi"), QStringLiteral("Estado de Situación Financiera (Balance Gral.)"),
                    padre) {
    rango2 = agrega_fecha(QStringLiteral("Fecha:"), QStringLiteral("rango2"));
    const char* rotulos[] = {"Activo:", "Pasivo:", "Patrimonio:", "Ingreso:", "Gasto:", "Cta. Orden Activo:",
                             "Cta. Orden Activo:"};
    for (int i = 0; i < 7; ++i) {
        cuentas[static_cast<size_t>(i)] = agrega_cuenta(QString::fromLatin1(rotulos[i]), QStringLiteral("cuenta%1").arg(i + 1));
        // The default prefix follows the position: the first box gets "1." and the last "7.".
        cuentas[static_cast<size_t>(i)]->setText(QStringLiteral("%1.").arg(i + 1));
    }
    nivel = agrega_nivel();
    generar_boton = agrega_generar();
    resize(440, 420);
}

void rep_edo_si_fi::generar() {
    parametros_situacion p;
    p.fecha = fecha_de(rango2);
    // genera_situacion lists no accounts for the fourth and fifth boxes; their text reaches only
    // the layout, as xcta04 and xcta05.
    for (size_t i = 0; i < cuentas.size(); ++i) p.cuentas[i] = cuentas[i]->text();
    p.nivel = nivel->value();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RSF1"));
    // The checks run left to right: without open books no rows are built, and without rows nothing
    // is printed.
    if (!abre_libros() || !hay_filas(genera_situacion(ctx_.e, p), QStringLiteral("No existe información..."))) return;
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Estado de Situación Financiera");
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_edosifi") : xrep2);
    l.cursor = QStringLiteral("p3");
    l.parametros = {{QStringLiteral("xrango2"), core::valor(p.fecha)},
                    {QStringLiteral("xrango1"), core::valor(inicio_de_mes(p.fecha))},
                    {QStringLiteral("xnivel"), core::valor(p.nivel)},
                    {QStringLiteral("xrep2"), core::valor(xrep2)}};
    for (size_t i = 0; i < p.cuentas.size(); ++i)
        l.parametros.emplace_back(QStringLiteral("xcta%1").arg(i + 1, 2, 10, QLatin1Char('0')), core::valor(p.cuentas[i]));
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports

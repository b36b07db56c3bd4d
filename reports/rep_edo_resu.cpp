/*
 * Collects a date, four account prefixes and a level, has genera_resultados write the statement's
 * rows to p3, and prints them. Filled dates are enforced twice: the event filter holds the user in
 * an empty box, and generar checks again because focus can also leave for reasons the filter lets
 * through. The books must be open before the rows are built.
 */
#include "reports/rep_edo_resu.h"

#include <QFocusEvent>
#include <QTimer>

#include "reports/elrepo.h"
#include "reports/llamada.h"
#include "reports/rep_balance_modelo.h"
#include "reports/rep_estados_modelo.h"

namespace reports {

rep_edo_resu::rep_edo_resu(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_edo_resu"), QStringLiteral("Estado de Resultados"), padre) {
    rango2 = agrega_fecha(QStringLiteral("Hasta:"), QStringLiteral("rango2"));
    const char* rotulos[] = {"Ingreso:", "Ingreso:", "Gasto:", "Gasto:"};
    // The second box of each pair starts blank, and genera_resultados skips it while it is blank;
    // an empty prefix would otherwise match every account.
    const char* textos[] = {"4.", "", "5.", ""};
    for (int i = 0; i < 4; ++i) {
        auto* c = agrega_cuenta(QString::fromLatin1(rotulos[i]), QStringLiteral("cuenta%1").arg(i + 1));
        c->setText(QString::fromLatin1(textos[i]));
        cuentas[static_cast<size_t>(i)] = c;
    }
    nivel = agrega_nivel();
    rango1 = agrega_fecha(QStringLiteral("Desde:"), QStringLiteral("rango1"));
    generar_boton = agrega_generar();
    for (formkit::caja_fecha* c : {rango2, rango1}) c->installEventFilter(this);
    resize(440, 360);
}

bool rep_edo_resu::eventFilter(QObject* o, QEvent* e) {
    // An empty date box cannot be left, without a notice.
    auto* caja = qobject_cast<formkit::caja_fecha*>(o);
    if (caja && e->type() == QEvent::FocusOut && caja->vacia()) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            // The call waits for the event loop, since focus is still moving during FocusOut; with
            // caja as context it is dropped if the box is destroyed first.
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(Qt::OtherFocusReason); });
            return true;
        }
    }
    return marco_reporte::eventFilter(o, e);
}

void rep_edo_resu::generar() {
    for (formkit::caja_fecha* c : {rango2, rango1})
        if (c->vacia()) {
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
    parametros_resultados p;
    p.hasta = fecha_de(rango2);
    for (size_t i = 0; i < cuentas.size(); ++i) p.cuentas[i] = cuentas[i]->text();
    p.nivel = nivel->value();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RER1"));
    if (!abre_libros() || !hay_filas(genera_resultados(ctx_.e, p), QStringLiteral("No existe información..."))) return;
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Estado de Resultados");
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_edoresu") : xrep2);
    l.cursor = QStringLiteral("p3");
    // xrango1 is derived from the closing date: 15 March gives 1 March, whatever the "Desde:" box
    // holds.
    l.parametros = {{QStringLiteral("xrango2"), core::valor(p.hasta)},
                    {QStringLiteral("xrango1"), core::valor(inicio_de_mes(p.hasta))},
                    {QStringLiteral("xnivel"), core::valor(p.nivel)},
                    {QStringLiteral("xrep2"), core::valor(xrep2)}};
    // Numbers are padded to two digits, so the four boxes become xcta01 to xcta04.
    for (size_t i = 0; i < p.cuentas.size(); ++i)
        l.parametros.emplace_back(QStringLiteral("xcta%1").arg(i + 1, 2, 10, QLatin1Char('0')), core::valor(p.cuentas[i]));
    hija([&] { imprime(ctx_.e, l, dispositivos); });
}

}  // namespace reports

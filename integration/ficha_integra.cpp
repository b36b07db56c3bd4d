/*
 * Helpers that build card controls and run the card's dialogs through ventana::hija, so that the
 * activation steps follow each box.
 */
#include "integration/ficha_integra.h"

#include <QTimer>

#include "formkit/servicios_ventanas.h"
#include "ledger/diario/asientos_ventanas.h"

namespace integration {

QLineEdit* caja_ficha(const QString& nombre, int largo, const QString& texto, const QString& leyenda) {
    QLineEdit* c = ledger::caja_texto(nombre, largo);
    c->setAccessibleName(leyenda);
    c->setText(texto);
    return c;
}

formkit::boton_guardar* guardar_al_pie(QBoxLayout* capa) {
    auto* g = new formkit::boton_guardar;
    g->setMinimumSize(100, 40);
    capa->addWidget(g, 0, Qt::AlignHCenter);
    capa->addStretch(1);
    return g;
}

bool acepta_numero(formkit::ventana& v, shell::contexto& ctx, QLineEdit* caja,
                   const core::resultado<std::optional<QString>>& revision) {
    // A failed check and a refusal are both shown as text; an empty optional means the number is
    // accepted.
    const QString rechazo = !revision ? revision.error().mensaje : revision.valor().value_or(QString());
    if (rechazo.isEmpty()) return true;
    // mensaje is set inside hija, before its activation step, so that step skips the reload.
    v.hija([&] { v.mensaje = formkit::f_mmm(ctx.srv, rechazo); });
    // The focus may still be moving away: take it back after that too.
    QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
    caja->setFocus();
    return false;
}

void pregunta_abandono(formkit::ventana& v, shell::contexto& ctx, QWidget* foco) {
    v.hija([&] {
        // Answer 1 sets salida, and hija then closes the card itself; the focus is restored only
        // if salida stayed false.
        v.salida = formkit::f_ooo(ctx.srv, QStringLiteral("Desea abandonar los cambios?"), {},
                                  QStringLiteral("Si, Abandonar")) == 1;
    });
    if (!v.salida && foco) foco->setFocus();
}

}  // namespace integration

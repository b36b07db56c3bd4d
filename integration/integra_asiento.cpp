/*
 * Edits one template of `integra` in a small card. The constructor fixes whether the card creates
 * or edits, and keeps the record and the number held at opening. Leaving the number box and saving
 * go through the same check, after which guardar hands the boxes to graba_integra for the whole
 * write. A refused save leaves the card open with its text.
 */
#include "integration/integra_asiento.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

#include "formkit/buscar/mayusculas.h"
#include "integration/ficha_integra.h"
#include "ledger/diario/asientos_ventanas.h"

namespace integration {

integra_asiento::integra_asiento(shell::contexto& ctx, const QString& modo, const plantilla_integra& actual,
                                 QWidget* padre)
    : ventana(QStringLiteral("integra_asiento"), QStringLiteral("Ficha Asiento Contable"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      swnuevo(modo.contains(QStringLiteral("NUEVO"))),
      ctx_(ctx),
      registro_(swnuevo ? 0 : actual.registro),
      numero_antes_(swnuevo ? QString() : actual.numero) {
    // A new card ignores actual entirely and starts from a blank template with registro 0.
    plantilla_integra p = swnuevo ? plantilla_integra{} : actual;
    if (swnuevo) {
        // A failed proposal is not reported: the box starts empty, and a blank number is refused
        // at the check, so the user has to type one.
        auto n = proximo_numero_integra(ctx_.e);
        p.numero = n ? n.valor() : QString();
    }
    auto* capa = new QVBoxLayout(cuerpo());
    auto* campos = new QFormLayout;
    campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto caja = [&](const QString& nombre_caja, int largo, const QString& texto, const QString& leyenda) {
        QLineEdit* c = caja_ficha(nombre_caja, largo, texto, leyenda);
        campos->addRow(leyenda + QLatin1Char(':'), c);
        return c;
    };
    numero = caja(QStringLiteral("numero"), ancho_numero_integra, p.numero, QStringLiteral("NUMERO"));
    numero->setMaximumWidth(120);
    numero->installEventFilter(this);
    nombre = caja(QStringLiteral("nombre"), ancho_nombre_integra, p.nombre, QStringLiteral("DESCRIPCION"));
    referencia = caja(QStringLiteral("referencia"), ancho_referencia_integra, p.referencia, QStringLiteral("REFERENCIA"));
    referencia->setMaximumWidth(160);
    for (QLineEdit* c : {nombre, referencia}) {
        formkit::pon_mayusculas(c);
        formkit::pon_seleccion_al_entrar(c);
    }
    capa->addLayout(campos);
    graba = guardar_al_pie(capa);
    // Closed without saving, the hub still reloads.
    pon_resultado(2);
    elfoco = QStringLiteral("numero");
    numero->setFocus();
    resize(520, 200);
}

// The card's own record is left out of the search: with registro_ 5, a number found only in record
// 5 passes, while the same number in record 8 is refused.
bool integra_asiento::revisa_numero() {
    return acepta_numero(*this, ctx_, numero, revisa_numero_integra(ctx_.e, numero->text(), registro_));
}

bool integra_asiento::eventFilter(QObject* o, QEvent* e) {
    // Guardar runs the check itself: one message, not two.
    if (o == numero && ledger::sale_del_campo(e) && QApplication::focusWidget() != graba->Command1) revisa_numero();
    return ventana::eventFilter(o, e);
}

void integra_asiento::guardar() {
    // A click can skip the box's own check: run it again.
    if (!revisa_numero()) return;
    // The lines are found by the number held at opening, not by the box: opened as 0000000004 and
    // saved as 0000000009, the lines under 0000000004 are the ones renumbered.
    auto r = graba_integra(ctx_.e, {registro_, numero->text(), nombre->text(), referencia->text()}, numero_antes_);
    if (!r) {
        // The card stays filled: the user corrects and saves again.
        hija([&] { mensaje = formkit::f_mmm(ctx_.srv, r.error().mensaje); });
        return;
    }
    pon_resultado(swnuevo ? 1 : 2);
    cierra();
}

void integra_asiento::pide_cierre() { pregunta_abandono(*this, ctx_, numero); }

}  // namespace integration

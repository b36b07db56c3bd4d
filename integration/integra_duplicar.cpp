/*
 * Shows a template twice, locked above and editable below, and copies it with its lines under the
 * number typed below. The window keeps its own copy of the origin, but a save passes on just the
 * origin's number, and duplica_integra takes the lines from the table. The number check serves
 * both the box exit and guardar, and a refused copy leaves the window open.
 */
#include "integration/integra_duplicar.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "formkit/buscar/mayusculas.h"
#include "integration/ficha_integra.h"
#include "ledger/diario/asientos_ventanas.h"

namespace integration {

integra_duplicar::integra_duplicar(shell::contexto& ctx, const QString&, const plantilla_integra& origen,
                                   QWidget* padre)
    : ventana(QStringLiteral("integra_duplicar"), QStringLiteral("Duplicar Asiento a Integrar"),
              QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, padre),
      ctx_(ctx),
      origen_(origen) {
    auto* capa = new QVBoxLayout(cuerpo());
    // Builds one group and hands its three boxes back through the pointer references. The suffix
    // keeps object names apart: the upper number box is "numero_origen", the lower one plain
    // "numero", the name elfoco is given.
    auto grupo = [&](const QString& titulo, const QString& nombre_grupo, const QString& sufijo, const QString& n,
                     const QString& d, const QString& r, QLineEdit*& cn, QLineEdit*& cd, QLineEdit*& cr) {
        auto* g = new QGroupBox(titulo);
        g->setObjectName(nombre_grupo);
        auto* campos = new QFormLayout(g);
        campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        cn = caja_ficha(QStringLiteral("numero") + sufijo, ancho_numero_integra, n, QStringLiteral("NUMERO"));
        cn->setMaximumWidth(120);
        cd = caja_ficha(QStringLiteral("nombre") + sufijo, ancho_nombre_integra, d, QStringLiteral("DESCRIPCION"));
        cr = caja_ficha(QStringLiteral("referencia") + sufijo, ancho_referencia_integra, r, QStringLiteral("REFERENCIA"));
        cr->setMaximumWidth(160);
        campos->addRow(QStringLiteral("NUMERO:"), cn);
        campos->addRow(QStringLiteral("DESCRIPCION:"), cd);
        campos->addRow(QStringLiteral("REFERENCIA:"), cr);
        capa->addWidget(g);
    };
    grupo(QStringLiteral("Asiento a Integrar - Origen"), QStringLiteral("origen"), QStringLiteral("_origen"),
          origen.numero, origen.nombre, origen.referencia, numero_origen, nombre_origen, referencia_origen);
    // Read-only alone would still let Tab and clicks stop in these boxes; without focus, the
    // keyboard goes straight to the destination.
    for (QLineEdit* c : {numero_origen, nombre_origen, referencia_origen}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    // If no number can be proposed the box starts empty and the user types one.
    auto propuesto = proximo_numero_integra(ctx_.e);
    grupo(QStringLiteral("Asiento a Integrar - Destino"), QStringLiteral("destino"), QString(),
          propuesto ? propuesto.valor() : QString(), origen.nombre, origen.referencia, numero, nombre, referencia);
    numero->installEventFilter(this);
    for (QLineEdit* c : {nombre, referencia}) {
        formkit::pon_mayusculas(c);
        formkit::pon_seleccion_al_entrar(c);
    }
    graba = guardar_al_pie(capa);
    // Copied or not, the hub reloads.
    pon_resultado(2);
    elfoco = QStringLiteral("numero");
    numero->setFocus();
    resize(520, 360);
}

// Passing 0 leaves no template out of the search as the one being edited, so the origin's own
// number is refused like that of another template.
bool integra_duplicar::revisa_numero() {
    return acepta_numero(*this, ctx_, numero, revisa_numero_integra(ctx_.e, numero->text(), 0, comprobante_ya_existe));
}

bool integra_duplicar::eventFilter(QObject* o, QEvent* e) {
    // Guardar runs the check itself: one message, not two.
    if (o == numero && ledger::sale_del_campo(e) && QApplication::focusWidget() != graba->Command1) revisa_numero();
    return ventana::eventFilter(o, e);
}

void integra_duplicar::guardar() {
    if (!revisa_numero()) return;
    // The leading 0 is the registro of a new template. Description and reference come from the
    // lower boxes, so the copy may differ from its origin in both.
    auto r = duplica_integra(ctx_.e, origen_.numero, {0, numero->text(), nombre->text(), referencia->text()});
    if (!r) {
        // Nothing was copied: the window stays filled.
        hija([&] { mensaje = formkit::f_mmm(ctx_.srv, r.error().mensaje); });
        return;
    }
    // The result was already set in the constructor and stays the same on this way out.
    cierra();
}

void integra_duplicar::pide_cierre() { pregunta_abandono(*this, ctx_, numero); }

}  // namespace integration

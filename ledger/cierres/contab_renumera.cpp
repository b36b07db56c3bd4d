/*
 * Lets the user renumber the last closed period from a suggested or typed number, leaving the
 * database work to modelo_. The constructor opens the model and keeps any refusal in error_, which
 * al_ganar_foco() reports later. The renumerar button follows the confirmation box, and renumera()
 * checks that box once more before it starts. A blank number keeps the window open for correction,
 * while the other outcomes set salida.
 */
#include "ledger/cierres/contab_renumera.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ledger/cierres/contab_cierre_confirma.h"

namespace ledger {

contab_renumera::contab_renumera(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("contab_renumera"), QStringLiteral("Renumeración Periodo"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e) {
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Solo puede renumerar el útimo periodo cerrado.")));
    auto* campos = new QFormLayout;
    numero = new QLineEdit(QStringLiteral("SIN NUMERO"));
    numero->setObjectName(QStringLiteral("numero"));
    numero->setMaxLength(10);
    numero->installEventFilter(this);
    campos->addRow(QStringLiteral("  Número Sugerido"), numero);
    periodo = new QLineEdit(QStringLiteral("SIN PERIODO"));
    periodo->setObjectName(QStringLiteral("periodo"));
    periodo->setEnabled(false);
    campos->addRow(QStringLiteral("  Último Periodo Cerrado"), periodo);
    capa->addLayout(campos);
    obtener = new QPushButton(QStringLiteral("Obtener Número"));
    obtener->setObjectName(QStringLiteral("obtener"));
    obtener->setAutoDefault(false);
    capa->addWidget(obtener);
    auto fila = crea_confirmacion(cuerpo(), QStringLiteral("  Confirmar Renumeración"),
                                  QStringLiteral(
                                      "LA renumeración se efectua tomando el cuenta el número inicial sugerido, el cual puede editar a su conveniencia."));
    confirma = fila.caja;
    interruptor = fila.interruptor;
    duda = fila.duda;
    capa->addLayout(fila.capa);
    renumerar = new QPushButton(QStringLiteral("Renumerar"));
    renumerar->setObjectName(QStringLiteral("renumerar"));
    renumerar->setAutoDefault(false);
    renumerar->setEnabled(false);
    capa->addWidget(renumerar);

    // Ticking or clearing the box is what enables or disables the button, so code that clears
    // confirma also locks renumerar again.
    connect(confirma, &QCheckBox::toggled, renumerar, &QPushButton::setEnabled);
    connect(obtener, &QPushButton::clicked, this, &contab_renumera::obtiene_numero);
    connect(renumerar, &QPushButton::clicked, this, &contab_renumera::renumera);

    // Two kinds of bad outcome end in error_: a failure of the call, with a general text when it
    // has no message, and a refusal returned as the value. An empty error_ therefore means the
    // period can be renumbered.
    auto r = modelo_.abrir();
    if (!r)
        error_ = r.error().mensaje.isEmpty() ? QStringLiteral("Problemas para acceder a la Contabilidad...") : r.error().mensaje;
    else
        error_ = r.valor();
    if (error_.isEmpty()) {
        periodo->setText(modelo_.texto_periodo());
        if (auto p = modelo_.propuesta()) numero->setText(p.valor());
    }
    resize(420, 260);
}

void contab_renumera::avisa(const QString& texto, double segundos) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto, segundos); });
}

void contab_renumera::al_ganar_foco() {
    if (!error_.isEmpty() && !salida) {
        // Refused at opening: the message, then the window closes.
        salida = true;
        pon_resultado(0);
        // The zero timer lets the focus handling return to the event loop before the message
        // opens. Testing salida above keeps a later focus event from queuing it a second time.
        QTimer::singleShot(0, this, [this] { avisa(error_); });
        return;
    }
    // Gaining focus withdraws the confirmation, so the tick has to be given again before
    // renumbering.
    confirma->setChecked(false);
    ventana::al_ganar_foco();
}

void contab_renumera::obtiene_numero() {
    auto p = modelo_.propuesta();
    if (!p) {
        avisa(p.error().mensaje);
        return;
    }
    periodo->setText(modelo_.texto_periodo());
    numero->setText(p.valor());
    numero->setFocus();
}

void contab_renumera::renumera() {
    if (!confirma->isChecked()) return;
    auto n = modelo_.renumerar(numero->text());
    if (!n) {
        // The blank refusal is recognised by its exact text, so this literal must stay equal to
        // the one in contab_renumera_modelo::renumerar(); if they differ, a blank number would
        // close the window.
        const bool blanco = n.error().mensaje == QStringLiteral("el número del Asiento no puede estar en blanco...");
        // Every other outcome closes the window with nothing changed.
        if (!blanco) salida = true;
        pon_resultado(0);
        avisa(n.error().mensaje.isEmpty() ? QStringLiteral("Problemas para acceder a la Contabilidad...") : n.error().mensaje);
        if (blanco) numero->setFocus();
        return;
    }
    pon_resultado(2);
    salida = true;
    avisa(QStringLiteral("Renumeración efectuada con exito..."), 1);
}

bool contab_renumera::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab or the mouse checks the box; Esc does not.
    if (o == numero && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // Other focus reasons, such as a popup or another window becoming active, leave the typed
        // text alone.
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            const QString n = contab_renumera_modelo::completa_numero(numero->text());
            if (n.isEmpty()) {
                avisa(QStringLiteral("el número del Asiento no puede estar en blanco..."));
                // During FocusOut the focus is still on its way to another widget, so it is taken
                // back on the next turn of the event loop.
                QTimer::singleShot(0, numero, [this] { numero->setFocus(); });
            } else {
                numero->setText(n);
            }
        }
    }
    return ventana::eventFilter(o, e);
}

}  // namespace ledger

/*
 * Lets the user set the start of the first period and keeps the end box in step through
 * fin_periodo. A date written by program arrives through textChanged, a typed one through the
 * focus filter, and both go to cambia_inicio; guardar works the end out again before storing. The
 * box's modified flag separates the two paths. abre_contab_periodo is the way in: it tests the
 * rights and the number of periods before it builds the window.
 */
#include "ledger/periodos/contab_periodo.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "core/base/fecha.h"
#include "core/rutinas/derechos.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/periodos/contab_periodo_modelo.h"
#include "ledger/periodos.h"

namespace ledger {

contab_periodo::contab_periodo(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("contab_periodo"), QStringLiteral("Periodo Inicial"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    auto* capa = new QGridLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Fecha inicio del Periodo Contable")), 0, 0);
    inicio = new formkit::caja_fecha(ctx.srv, QStringLiteral("inicio"));
    formkit::pon_seleccion_al_entrar(inicio);
    inicio->installEventFilter(this);
    capa->addWidget(inicio, 0, 1);
    calendario = new formkit::boton_fecha(nullptr, QStringLiteral("inicio"));
    calendario->setFixedSize(28, 24);
    capa->addWidget(calendario, 0, 2);
    capa->addWidget(new QLabel(QStringLiteral("Fecha final del Periodo Contable")), 1, 0);
    final = new QLineEdit;
    final->setObjectName(QStringLiteral("final"));
    // Disabled because its text is always derived from inicio.
    final->setEnabled(false);
    capa->addWidget(final, 1, 1);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba, 2, 1);

    const periodo_inicial p = abre_periodo_inicial(ctx.e);
    abierta_ = p.abierta;
    final->setText(core::fecha_dma(p.final));
    // Filled before textChanged is connected, so opening the window does not run cambia_inicio or
    // raise its messages.
    inicio->setText(core::fecha_dma(p.inicio));
    // The picker writes by program (setText leaves the box unmodified);
    // typing is checked when the user leaves the box.
    connect(inicio, &QLineEdit::textChanged, this, [this] {
        if (!inicio->isModified()) cambia_inicio(false);
    });
    resize(460, 170);
}

void contab_periodo::avisa(const QString& texto) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto, 1); });
}

// Without an open table there is nothing to check or save, so the answer is true and the focus can
// move on. A refused date returns before final is touched, which therefore keeps the end of the
// last accepted start.
bool contab_periodo::cambia_inicio(bool tecleada) {
    if (!abierta_) return true;
    if (inicio->vacia()) {
        avisa(QStringLiteral("La Fecha no puede estar vacia"));
        return false;
    }
    const QDate d = inicio->fecha();
    if (!d.isValid()) {
        // A date box takes no impossible date; say so rather than keep it.
        avisa(QStringLiteral("La Fecha indicada no es válida"));
        return false;
    }
    final->setText(core::fecha_dma(fin_periodo(d)));
    // Clearing the flag marks the typed date as checked, so leaving the box again does not repeat
    // the work. After a refusal the flag stays set and the next exit checks again.
    if (tecleada) inicio->setModified(false);
    return true;
}

bool contab_periodo::eventFilter(QObject* o, QEvent* e) {
    // An unmodified box is skipped: tabbing through it costs nothing and shows no message.
    if (o == inicio && e->type() == QEvent::FocusOut && inicio->isModified()) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            // Deferred to the event loop, as Qt has not finished moving the focus when this event
            // arrives.
            if (!cambia_inicio(true)) QTimer::singleShot(0, inicio, [this] { inicio->setFocus(); });
        }
    }
    return ventana::eventFilter(o, e);
}

// The date is read afresh from the text, so the save does not depend on cambia_inicio having run.
// An invalid date or an unopened table ends the call without writing.
void contab_periodo::guardar() {
    const QDate d = core::desde_dma(inicio->text().trimmed());
    if (!abierta_ || !d.isValid()) return;
    // The box may never have been left: the end shown must be this start's.
    final->setText(core::fecha_dma(fin_periodo(d)));
    auto r = graba_periodo_inicial(ctx_.e, d);
    if (!r) {
        // Only a refusal of class cancelado carries a text meant for the user, such as the one for
        // having no open period; other failures get a general sentence.
        const QString texto = r.error().clase == core::clase_fallo::cancelado
                                  ? r.error().mensaje
                                  : QStringLiteral("No se pudo guardar el periodo");
        hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto); });
        return;
    }
    // False means nothing was written, so neither the result nor the confirmation may follow.
    if (!r.valor()) return;
    pon_resultado(1);
    hija([this] { salida = formkit::f_mmm(ctx_.srv, QStringLiteral("Datos actualizados..."), 0.6); });
}

int abre_contab_periodo(shell::contexto& ctx, QWidget* padre) {
    // Rights come first, so a user without them causes no query on the periods.
    if (core::f_negada(ctx.e, QStringLiteral("contab_periodo"))) {
        formkit::f_mmm(ctx.srv, QStringLiteral("No autorizado..."));
        return 0;
    }
    auto fijable = periodo_fijable(ctx.e);
    if (!fijable || !fijable.valor()) {
        if (fijable) formkit::f_mmm(ctx.srv, QStringLiteral("Ya existe más de un periodo activo..."));
        return 0;
    }
    contab_periodo v(ctx, padre);
    return v.exec();
}

}  // namespace ledger

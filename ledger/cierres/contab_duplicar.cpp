/*
 * Shows an existing entry on the left, locked, and on the right the boxes for its copy. The
 * constructor loads the source through the model, copies its description and reference across, and
 * starts with today's date and a proposed number. From then on the date drives the number: picking
 * a day or leaving the date box asks the model for a new one. eventFilter runs the checks as the
 * user leaves the date or number box, while guardar sends the typed values straight to the model,
 * which can still refuse them.
 */
#include "ledger/cierres/contab_duplicar.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "core/rutinas/periodo.h"
#include "formkit/buscar/mayusculas.h"

namespace ledger {

namespace {

// With activa false the box only displays, as the source's fields do.
QLineEdit* caja(const QString& nombre, int ancho, bool activa = true) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setMaxLength(ancho);
    c->setEnabled(activa);
    return c;
}

// Options are disabled because they only show how the source entry is marked. Each call makes its
// own button group, so the two sets of options are exclusive separately; the group box owns it.
QGroupBox* grupo(const QString& titulo, std::initializer_list<QRadioButton*> opciones) {
    auto* g = new QGroupBox(titulo);
    auto* capa = new QHBoxLayout(g);
    auto* botones = new QButtonGroup(g);
    for (QRadioButton* o : opciones) {
        o->setEnabled(false);
        botones->addButton(o);
        capa->addWidget(o);
    }
    return g;
}

}  // namespace

contab_duplicar::contab_duplicar(shell::contexto& ctx, std::int64_t registro, const QString&, QWidget* padre)
    : ventana(QStringLiteral("contab_duplicar"), QStringLiteral("Duplicar Asiento Contable"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e, registro) {
    // Set at the start rather than in guardar, which does not set a result of its own.
    pon_resultado(2);
    auto* capa = new QHBoxLayout(cuerpo());

    auto* izq = new QVBoxLayout;
    izq->addWidget(new QLabel(QStringLiteral("Asiento Origen")));
    auto* fo = new QFormLayout;
    o_numero = caja(QStringLiteral("o_numero"), 10, false);
    o_fecha = caja(QStringLiteral("o_fecha"), 10, false);
    o_nombre = caja(QStringLiteral("o_nombre"), 50, false);
    o_referencia = caja(QStringLiteral("o_referencia"), 12, false);
    fo->addRow(QStringLiteral("NUMERO:"), o_numero);
    fo->addRow(QStringLiteral("FECHA:"), o_fecha);
    fo->addRow(QStringLiteral("DESCRIPCION:"), o_nombre);
    fo->addRow(QStringLiteral("REFERENCIA:"), o_referencia);
    izq->addLayout(fo);
    actual = new QRadioButton(QStringLiteral("Actual"));
    diferido = new QRadioButton(QStringLiteral("Diferido"));
    ninguna = new QRadioButton(QStringLiteral("Ninguna"));
    compra = new QRadioButton(QStringLiteral("Compra"));
    venta = new QRadioButton(QStringLiteral("Venta"));
    izq->addWidget(grupo(QStringLiteral("Tipo de Comprobante"), {actual, diferido}));
    izq->addWidget(grupo(QStringLiteral("Condición:"), {ninguna, compra, venta}));
    capa->addLayout(izq);

    auto* der = new QVBoxLayout;
    der->addWidget(new QLabel(QStringLiteral("Asiento Destino")));
    auto* fd = new QFormLayout;
    fecha = new formkit::caja_fecha(ctx.srv, QStringLiteral("fecha"));
    formkit::pon_seleccion_al_entrar(fecha);
    fecha->installEventFilter(this);
    calendario = new formkit::boton_fecha(cuerpo(), QStringLiteral("fecha"));
    calendario->setFixedSize(30, 30);
    auto* ff = new QHBoxLayout;
    ff->addWidget(fecha);
    ff->addWidget(calendario);
    fd->addRow(QStringLiteral("FECHA:"), ff);
    numero = caja(QStringLiteral("numero"), 10);
    numero->installEventFilter(this);
    fd->addRow(QStringLiteral("NUMERO:"), numero);
    nombre = caja(QStringLiteral("nombre"), 30);
    formkit::pon_mayusculas(nombre);
    fd->addRow(QStringLiteral("DESCRIPCION:"), nombre);
    referencia = caja(QStringLiteral("referencia"), 12);
    formkit::pon_mayusculas(referencia);
    fd->addRow(QStringLiteral("REFERENCIA:"), referencia);
    der->addLayout(fd);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    der->addWidget(graba);
    capa->addLayout(der);

    // After the button's own handler has written the picked date.
    connect(calendario->fecha, &QPushButton::clicked, this, &contab_duplicar::fecha_puesta);

    if (auto h = modelo_.abrir(); !h) {
        avisa(h.error().mensaje);
    } else {
        const cabecera& c = modelo_.origen();
        o_numero->setText(numero_pantalla(c.numero));
        // A source without a valid date shows today's instead.
        o_fecha->setText(core::fecha_dma(c.fecha.isValid() ? c.fecha : ctx.e.hoy()));
        o_nombre->setText(c.nombre);
        o_referencia->setText(c.referencia);
        (c.actual ? actual : diferido)->setChecked(true);
        (c.compras ? compra : c.ventas ? venta : ninguna)->setChecked(true);
        // The copy's description box takes 30 characters while the source's takes 50, so a longer
        // text is cut here.
        nombre->setText(c.nombre.left(30));
        referencia->setText(c.referencia);
    }
    // Today's date is set by the program: outside the period it says so,
    // and the number box takes today's next number either way.
    fecha->setText(core::fecha_dma(ctx.e.hoy()));
    fecha_puesta();
    propone(ctx.e.hoy());
    elfoco = QStringLiteral("fecha");
    resize(760, 320);
}

void contab_duplicar::avisa(const QString& texto, double segundos) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto, segundos); });
}

void contab_duplicar::propone(QDate f) {
    // If the model cannot give a number, the box keeps what it had and no message appears.
    if (auto n = modelo_.numero_para(f)) numero->setText(numero_pantalla(n.valor()).trimmed());
}

// Runs for a date set by the calendar or the constructor. An invalid date is passed over silently,
// and one outside the period brings a warning and leaves the number alone.
void contab_duplicar::fecha_puesta() {
    const QDate f = core::desde_dma(fecha->text());
    if (!f.isValid()) return;
    if (core::f_verifica_periodo(ctx_.e, f))
        propone(f);
    else
        avisa(QStringLiteral("La Fecha debe ser del periodo actual..."), 1);
}

// Runs when the user leaves the date box. It asks only for a valid date and does not test the
// period. A valid date proposes a number again, even if the date did not change, so a number typed
// earlier is replaced.
bool contab_duplicar::revisa_fecha() {
    const QDate f = core::desde_dma(fecha->text());
    if (!f.isValid()) {
        avisa(QStringLiteral("La Fecha no puede estar vacia"), 1);
        return false;
    }
    propone(f);
    return true;
}

bool contab_duplicar::revisa_numero() {
    auto r = modelo_.revisa(numero->text(), core::desde_dma(fecha->text()));
    // A refusal and a read error both end up as one text to show; an empty text lets the user move
    // on.
    const QString m = r ? texto_de(r.valor()) : r.error().mensaje;
    if (m.isEmpty()) return true;
    avisa(m);
    return false;
}

bool contab_duplicar::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab or the mouse runs the box's check; Esc and the windows
    // that open over it do not.
    if ((o == fecha || o == numero) && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            auto* caja = static_cast<QLineEdit*>(o);
            // Focus is still moving while this event is handled, so taking it back waits until
            // control returns to the event loop. Passing the box as the timer's context drops the
            // call if the box is destroyed first.
            if (!(o == fecha ? revisa_fecha() : revisa_numero()))
                QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
        }
    }
    // The event is passed on even after a failed check, so the box still does its own handling of
    // losing focus.
    return ventana::eventFilter(o, e);
}

void contab_duplicar::guardar() {
    // The date is parsed again from the box, and an invalid one goes to grabar as it is.
    const QDate f = core::desde_dma(fecha->text());
    if (auto h = modelo_.grabar(numero->text(), f, nombre->text(), referencia->text()); !h) {
        // Nothing was written; the boxes keep what was typed.
        avisa(h.error().mensaje.isEmpty() ? QStringLiteral("Problema para guardar la información...") : h.error().mensaje);
        // Focus goes to the number whatever the cause of the failure.
        numero->setFocus();
        return;
    }
    cierra();
}

}  // namespace ledger

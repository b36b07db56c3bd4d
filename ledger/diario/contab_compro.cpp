/*
 * Shows one entry header and moves it between the boxes and modelo_.c: muestra paints the model,
 * toma reads the boxes back. Leaving the number or date box calls toma and then the model's check,
 * and a refusal goes through avisa, which shows the text and returns the focus to the box it
 * names. guardar takes the boxes once more and lets the model check and write. The result starts
 * at 2 and changes after a successful write.
 */
#include "ledger/diario/contab_compro.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/diario/asientos_ventanas.h"

namespace ledger {

namespace {

// The button joins both the group, which makes the choice exclusive, and the layout, whose group
// box becomes its parent.
QRadioButton* opcion(const QString& texto, const QString& nombre, QButtonGroup* grupo, QHBoxLayout* capa) {
    auto* b = new QRadioButton(texto);
    b->setObjectName(nombre);
    grupo->addButton(b);
    capa->addWidget(b);
    return b;
}

}  // namespace

// The mode is found by looking for "NUEVO" anywhere in argumento, so the text may carry other
// parts as well. For a new entry the model puts 0 in place of registro.
contab_compro::contab_compro(shell::contexto& ctx, const QString& argumento, std::int64_t registro, QWidget* padre)
    : ventana(QStringLiteral("contab_compro"), QStringLiteral("Ficha Asiento Contable"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::fondo, padre),
      ctx_(ctx),
      modelo_(ctx.e, argumento.contains(QStringLiteral("NUEVO")), registro) {
    auto* capa = new QVBoxLayout(cuerpo());
    auto* campos = new QFormLayout;
    numero = caja_texto(QStringLiteral("numero"), ancho_numero);
    // This box and the date box are the two watched by eventFilter; the others are read by toma
    // without a check on leaving.
    numero->installEventFilter(this);
    campos->addRow(QStringLiteral("NUMERO:"), numero);
    auto* linea_fecha = new QHBoxLayout;
    fecha = new formkit::caja_fecha(ctx.srv, QStringLiteral("fecha"));
    fecha->installEventFilter(this);
    calendario = new formkit::boton_fecha(nullptr, QStringLiteral("fecha"));
    calendario->setFixedSize(28, 24);
    linea_fecha->addWidget(fecha);
    linea_fecha->addWidget(calendario);
    campos->addRow(QStringLiteral("FECHA:"), linea_fecha);
    nombre = caja_texto(QStringLiteral("nombre"), 30);
    formkit::pon_mayusculas(nombre);
    campos->addRow(QStringLiteral("DESCRIPCION:"), nombre);
    referencia = caja_texto(QStringLiteral("referencia"), 12);
    formkit::pon_mayusculas(referencia);
    campos->addRow(QStringLiteral("REFERENCIA:"), referencia);
    capa->addLayout(campos);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Comprobante"));
    auto* ct = new QHBoxLayout(tipo);
    // One group for each question, so a choice of type leaves the choice of condition alone.
    auto* gt = new QButtonGroup(this);
    actual = opcion(QStringLiteral("Actual"), QStringLiteral("actual"), gt, ct);
    diferido = opcion(QStringLiteral("Diferido"), QStringLiteral("diferido"), gt, ct);
    capa->addWidget(tipo);
    auto* libro = new QGroupBox(QStringLiteral("Condición:"));
    auto* cl = new QHBoxLayout(libro);
    auto* gl = new QButtonGroup(this);
    ninguna = opcion(QStringLiteral("Ninguna"), QStringLiteral("ninguna"), gl, cl);
    compra = opcion(QStringLiteral("Compra"), QStringLiteral("compra"), gl, cl);
    venta = opcion(QStringLiteral("Venta"), QStringLiteral("venta"), gl, cl);
    capa->addWidget(libro);

    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba);
    resize(460, 330);

    // Closed without saving, the hub still reloads.
    pon_resultado(2);
    // A failed opening is reported and the card still appears, painted by muestra with whatever c
    // holds at that point.
    if (auto h = modelo_.abrir(); !h) hija([&] { mensaje = ctx_.srv.mensaje(h.error().mensaje, 1); });
    muestra();
    elfoco = QString();
    numero->setFocus();
}

// Paints the whole header, so typed text that toma has not taken yet would be lost. Two flags feed
// three buttons: compras is looked at first, so a header with both flags shows Compra, the same
// preference grabar applies when it writes.
void contab_compro::muestra() {
    const cabecera& c = modelo_.c;
    numero->setText(c.numero);
    fecha->setText(core::fecha_dma(c.fecha));
    nombre->setText(c.nombre);
    referencia->setText(c.referencia);
    (c.actual ? actual : diferido)->setChecked(true);
    (c.compras ? compra : c.ventas ? venta : ninguna)->setChecked(true);
}

// The number is taken as typed and put in its stored form later, in grabar. The flags come from
// the buttons: with Ninguna checked both compras and ventas become false, and Diferido is simply
// actual being false.
void contab_compro::toma() {
    cabecera& c = modelo_.c;
    c.numero = numero->text();
    c.fecha = core::desde_dma(fecha->text());
    c.nombre = nombre->text();
    c.referencia = referencia->text();
    c.actual = actual->isChecked();
    c.compras = compra->isChecked();
    c.ventas = venta->isChecked();
}

void contab_compro::avisa(const rechazo& r) {
    elfoco = r.foco;
    // r.foco is matched against object names, so the names used in the model's refusals must equal
    // those given in the constructor; an unknown name moves no focus. The zero timer waits for the
    // event loop, and with w as its context it is dropped if the box is destroyed first.
    hija([&] { mensaje = ctx_.srv.mensaje(r.texto, 1); });
    // The message may close before the box got the focus back.
    if (QWidget* w = findChild<QWidget*>(r.foco)) QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

// Needs no repaint, because the model's check is const and leaves the header as toma filled it.
bool contab_compro::revisa_numero() {
    toma();
    if (auto r = modelo_.revisa_numero()) {
        avisa(*r);
        return false;
    }
    return true;
}

bool contab_compro::revisa_fecha() {
    toma();
    auto r = modelo_.revisa_fecha();
    // The check may have changed the model, with today's date after a refusal or the next number
    // after an accepted date. Painting comes before the message, so the card already shows the
    // values the model now holds.
    muestra();
    if (r) {
        avisa(*r);
        return false;
    }
    return true;
}

bool contab_compro::eventFilter(QObject* o, QEvent* e) {
    if (sale_del_campo(e)) {
        if (o == numero) revisa_numero();
        if (o == fecha) revisa_fecha();
    }
    // The event goes on to the base whatever the check said, so the box still loses the focus; it
    // is avisa that brings it back.
    return ventana::eventFilter(o, e);
}

void contab_compro::guardar() {
    toma();
    auto r = modelo_.grabar();
    if (!r) {
        // The card stays filled: nothing was written.
        const QString texto = r.error().mensaje.isEmpty() ? QStringLiteral("Problema para guardar la información...")
                                                          : r.error().mensaje;
        // The model names the box to correct; the number box is the fallback when it names none.
        avisa({texto, modelo_.foco_rechazo().isEmpty() ? QStringLiteral("numero") : modelo_.foco_rechazo()});
        return;
    }
    // Replaces the 2 set in the constructor, and must come before cierra.
    pon_resultado(r.valor());
    cierra();
}

}  // namespace ledger

/*
 * Shows one contact in a form and hands its texts to the model. The constructor decides once
 * between a new contact and an existing one, and registro_ carries that choice: 0 makes
 * graba_contacto insert, another number makes it rewrite that row. The RIF goes through revisa
 * when the user leaves its box, and once more inside graba_contacto on saving. Refusals and read
 * errors end in avisa and leave the boxes as typed; a successful save or a confirmed abandon sets
 * salida.
 */
#include "ledger/listin/listin_ficha.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "formkit/buscar/mayusculas.h"

namespace ledger {

namespace {

QLineEdit* caja(QFormLayout* capa, const QString& rotulo, const QString& nombre, int ancho, const QString& texto) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setMaxLength(ancho);
    formkit::pon_mayusculas(c);
    c->setText(texto);
    capa->addRow(rotulo, c);
    return c;
}

}  // namespace

// registro_ is initialised from swnuevo, so swnuevo must stay declared before it in the class. For
// a new contact, actual is ignored altogether, including its registro.
listin_ficha::listin_ficha(shell::contexto& ctx, const QString& modo, const contacto& actual, QWidget* padre)
    : ventana(QStringLiteral("listin_ficha"), QStringLiteral("Ficha Proveedor"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      swnuevo(modo.contains(QStringLiteral("NUEVO"))),
      ctx_(ctx),
      registro_(swnuevo ? 0 : actual.registro) {
    const contacto vacio;
    const contacto& c = swnuevo ? vacio : actual;
    auto* capa = new QFormLayout(cuerpo());
    // Ten is the longest text mascara_rif admits, one character plus nine digits; ancho_rif is the
    // wider limit applied on storing.
    rif = caja(capa, QStringLiteral("CEDULA/RIF:"), QStringLiteral("rif"), 10, c.rif);
    rif->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(mascara_rif)), rif));
    formkit::pon_seleccion_al_entrar(rif);
    rif->installEventFilter(this);
    nombre = caja(capa, QStringLiteral("NOMBRE:"), QStringLiteral("nombre"), ancho_nombre, c.nombre);
    contacto_ = caja(capa, QStringLiteral("CONTACTO:"), QStringLiteral("contacto"), ancho_contacto, c.contacto);
    telefonos = caja(capa, QStringLiteral("TELEFONOS:"), QStringLiteral("telefonos"), ancho_telefonos, c.telefonos);
    direccion = caja(capa, QStringLiteral("DIRECCION:"), QStringLiteral("direccion"), ancho_direccion, c.direccion);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addRow(graba);
    elfoco = QStringLiteral("rif");
    resize(560, 260);
}

void listin_ficha::avisa(const QString& texto, double segundos) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto, segundos); });
}

// A failed query and a refused RIF both show their text and return false. Passing registro_ leaves
// the contact's own row out of the duplicate search, so an unchanged RIF passes.
bool listin_ficha::revisa() {
    auto r = revisa_rif(ctx_.e, rif->text(), registro_);
    if (!r) {
        avisa(r.error().mensaje);
        return false;
    }
    if (r.valor()) {
        avisa(r.valor()->texto);
        return false;
    }
    return true;
}

bool listin_ficha::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab or the mouse runs the checks; Esc and the windows
    // that open over the card do not.
    if (o == rif && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            // Qt is still moving the focus while FocusOut is handled, so the return to the box
            // waits for the next turn of the event loop. With rif as context object, the call is
            // dropped if the box is destroyed first.
            if (!revisa()) QTimer::singleShot(0, rif, [this] { rif->setFocus(); });
        }
    }
    return ventana::eventFilter(o, e);
}

void listin_ficha::guardar() {
    if (rif->text().trimmed().isEmpty()) {
        avisa(QStringLiteral("EL Código o el RIF, no pueden estar en blanco..."));
        rif->setFocus();
        return;
    }
    // Aggregate initialisation goes by position: the order must follow the fields of contacto, as
    // nearly all of them are QString and a swap would compile.
    const contacto c{registro_, rif->text(), nombre->text(), contacto_->text(), telefonos->text(), direccion->text()};
    auto r = graba_contacto(ctx_.e, registro_, c);
    if (!r) {
        // The form stays filled: the user corrects and saves again.
        avisa(r.error().mensaje);
        rif->setFocus();
        return;
    }
    pon_resultado(1);
    hija([this] { salida = formkit::f_mmm(ctx_.srv, QStringLiteral("Información Guardada correctamente..."), 1); });
}

// Only the answer 1 sets salida; any other answer keeps the card open and puts the user back in
// the RIF box.
void listin_ficha::pide_cierre() {
    hija([this] {
        salida = formkit::f_ooo(ctx_.srv, QStringLiteral("Desea abandonar los cambios?"), {},
                                QStringLiteral("Si, Abandonar")) == 1;
    });
    if (!salida) rif->setFocus();
}

}  // namespace ledger

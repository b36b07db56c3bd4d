/*
 * Fills a form from contab_cierre_modelo and hands the typed values back to it as one
 * asiento_cierre. The constructor builds the widgets, opens the model and copies its number, date
 * and stored data into the boxes, so the model has to be constructed before the body runs.
 * Clicking the search button runs elige_cuenta and puts its answer in the result box. guardar does
 * no checking of its own: it passes the boxes to grabar and closes the window only when that
 * succeeds. Messages and the picker both run inside hija.
 */
#include "ledger/cierres/contab_cierre.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/asientos.h"
#include "ledger/cierres/contab_cierre_confirma.h"

namespace ledger {

namespace {

// A width of zero or less leaves Qt's default length limit in place. The object name is set on
// each box so it can be found by name.
QLineEdit* caja(const QString& nombre, int ancho, bool mayusculas) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    if (ancho > 0) c->setMaxLength(ancho);
    if (mayusculas) formkit::pon_mayusculas(c);
    formkit::pon_seleccion_al_entrar(c);
    return c;
}

// An empty string covers three outcomes: the cuenta table did not open, the list returned
// something other than text, or the chosen code was blank. The caller cannot tell them apart.
QString elige_en_buscar3(core::entorno& e, QWidget* padre) {
    if (!e.datos.abrir(QStringLiteral("cuenta"))) return {};
    const core::valor v = formkit::abre_buscar3(
        e,
        QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta>"
                       "<BUSCANDO UPPER(codigo)+nombre><RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad>"
                       "<ORDENADO codigo><TITULO BUSCAR Nombre de la Cuenta>"),
        padre);
    return v.tipo() == core::tipo_valor::texto ? v.texto().trimmed() : QString();
}

}  // namespace

contab_cierre::contab_cierre(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("contab_cierre"), QStringLiteral("Asiento de Cierre"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e) {
    // Held as a replaceable function, so the list can be swapped without touching the button. The
    // lambda captures this and reads ctx_ when it runs, not now.
    elige_cuenta = [this](QWidget* p) { return elige_en_buscar3(ctx_.e, p); };
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addWidget(new QLabel(QStringLiteral("Al generar Asiento de Cierre, solo podrá renumerar los asientos del periodo cerrado.")));
    auto* campos = new QFormLayout;
    numero = caja(QStringLiteral("numero"), 10, false);
    // Number and date are display only: both come from the model, and guardar does not read them
    // back.
    numero->setEnabled(false);
    fecha = caja(QStringLiteral("fecha"), 10, false);
    fecha->setEnabled(false);
    nombre = caja(QStringLiteral("nombre"), 50, true);
    referencia = caja(QStringLiteral("referencia"), 12, true);
    ingresos = caja(QStringLiteral("ingresos"), 5, true);
    egresos = caja(QStringLiteral("egresos"), 5, true);
    resultado = caja(QStringLiteral("resultado"), 20, false);
    buscar = new QPushButton(QStringLiteral("Buscar"));
    buscar->setObjectName(QStringLiteral("buscar"));
    buscar->setToolTip(QStringLiteral("Cuenta Resultado"));
    buscar->setAutoDefault(false);
    auto* fr = new QHBoxLayout;
    fr->addWidget(resultado);
    fr->addWidget(buscar);
    campos->addRow(QStringLiteral("NUMERO:"), numero);
    campos->addRow(QStringLiteral("FECHA:"), fecha);
    campos->addRow(QStringLiteral("DESCRIPCION:"), nombre);
    campos->addRow(QStringLiteral("REFERENCIA:"), referencia);
    campos->addRow(QStringLiteral("Cuentas de Ingresos:"), ingresos);
    campos->addRow(QStringLiteral("Cuentas de Egresos:"), egresos);
    campos->addRow(QStringLiteral("Cuenta Resultado:"), fr);
    capa->addLayout(campos);
    auto fila = crea_confirmacion(cuerpo(), QStringLiteral("  Confirmar Asiento de Cierre"),
                                  QStringLiteral(
                                      "Confirme la generación del asiento de Cierre. No podra modificar ni realizar cambios en el periodo que está cerrando"));
    confirma = fila.caja;
    interruptor = fila.interruptor;
    duda = fila.duda;
    capa->addLayout(fila.capa);
    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba);

    connect(buscar, &QPushButton::clicked, this, &contab_cierre::busca_resultado);

    // A failed open still leaves a built window with empty boxes; the message is shown and the
    // rest of the constructor runs.
    if (auto h = modelo_.abrir(); !h) {
        avisa(h.error().mensaje);
    } else {
        numero->setText(numero_pantalla(modelo_.numero()));
        fecha->setText(core::fecha_dma(modelo_.fecha()));
        nombre->setText(modelo_.datos.nombre);
        referencia->setText(modelo_.datos.referencia);
        ingresos->setText(modelo_.datos.ingresos);
        egresos->setText(modelo_.datos.egresos);
        resultado->setText(modelo_.datos.resultado);
        // The hidden check box holds the answer that guardar reads. It is set first and the switch
        // refreshed afterwards, so that the switch follows the stored value.
        confirma->setChecked(modelo_.datos.cierre);
        interruptor->refresca();
    }
    elfoco = QStringLiteral("nombre");
    resize(560, 400);
}

void contab_cierre::avisa(const QString& texto) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto); });
}

void contab_cierre::busca_resultado() {
    QString elegido;
    // An unset std::function would throw when called, so it counts as no choice.
    hija([&] { elegido = elige_cuenta ? elige_cuenta(this) : QString(); });
    // Leaving the list without a choice empties the box.
    resultado->setText(elegido);
}

void contab_cierre::guardar() {
    // The values are matched to asiento_cierre by position. Five of them are QString, so
    // reordering the struct's fields would still compile and would store texts in the wrong
    // columns.
    const asiento_cierre a{nombre->text(), referencia->text(), ingresos->text(), egresos->text(), resultado->text(),
                           confirma->isChecked()};
    if (auto h = modelo_.grabar(a); !h) {
        // Nothing was written; the window keeps what was typed.
        avisa(h.error().mensaje.isEmpty() ? QStringLiteral("Problema para guardar la información...") : h.error().mensaje);
        return;
    }
    pon_resultado(2);
    cierra();
}

}  // namespace ledger

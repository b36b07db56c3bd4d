/*
 * Shows a small window that takes a date and a rate and hands them to the model functions, which
 * do the database work. One button writes the rate to the invoices of the date; another looks up a
 * date that still needs attention and places it in the date box, writing nothing. After either
 * call the tables are closed before a message appears, so none stays open while the user reads.
 * The rate is formatted, validated and parsed with one and the same locale, which must stay so for
 * the text to be read back correctly.
 */
#include "admin/retasas.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/retasas_modelo.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/calendario.h"
#include "formkit/kit.h"

namespace admin {

namespace {

// The rate as "999,999.99" shows it.
QLocale numeros() { return QLocale(QLocale::English, QLocale::UnitedStates); }

}  // namespace

retasas::retasas(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("retasas"), QStringLiteral("REASIGNAR TASAS DE CAMBIO"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    auto* capa = new QVBoxLayout(cuerpo());
    auto* grupo = new QGroupBox(QStringLiteral("Parámetros de la Asignación de Tasas a Facturas"));
    auto* rejilla = new QGridLayout(grupo);
    fecha = new formkit::caja_fecha(ctx.srv, QStringLiteral("fecha"));
    fecha->setAccessibleName(QStringLiteral("Del día:"));
    // Today is the starting date; the rate starts at 0.00, which pulsa_actualizar() refuses, so a
    // rate has to be typed before anything is written.
    fecha->pon_fecha(ctx.e.hoy());
    calendario = formkit::boton_texto(QStringLiteral("Calendario"), QStringLiteral("calendario"));
    calendario->setAccessibleName(calendario->text());
    tasa_dia = new QLineEdit;
    tasa_dia->setObjectName(QStringLiteral("tasa"));
    tasa_dia->setAccessibleName(QStringLiteral("TASA DEL DIA, PARA ASIGANAR A LAS FACTURAS:"));
    tasa_dia->setAlignment(Qt::AlignRight);
    auto* v = new QDoubleValidator(0, 999999.99, 2, tasa_dia);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(numeros());
    tasa_dia->setValidator(v);
    // Ten characters are just enough for the largest value with its separator, "999,999.99".
    tasa_dia->setMaxLength(10);
    tasa_dia->setText(numeros().toString(0.0, 'f', 2));
    formkit::pon_seleccion_al_entrar(tasa_dia);
    rejilla->addWidget(new QLabel(QStringLiteral("Del día:")), 0, 0);
    rejilla->addWidget(fecha, 0, 1);
    rejilla->addWidget(calendario, 0, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("TASA DEL DIA, PARA ASIGANAR A LAS FACTURAS:")), 1, 0, 1, 2);
    rejilla->addWidget(tasa_dia, 1, 2);
    capa->addWidget(grupo);
    actualizar = formkit::boton_texto(QStringLiteral("Actualizar Tasa a las facturas"), QStringLiteral("actualizar"));
    buscar = formkit::boton_texto(QStringLiteral("Buscar la primera Factura sin Tasa"), QStringLiteral("buscar"));
    for (QPushButton* b : {actualizar, buscar}) {
        b->setMinimumHeight(32);
        b->setAccessibleName(b->text());
        capa->addWidget(b);
    }
    connect(calendario, &QPushButton::clicked, this, &retasas::pulsa_calendario);
    connect(actualizar, &QPushButton::clicked, this, &retasas::pulsa_actualizar);
    connect(buscar, &QPushButton::clicked, this, &retasas::pulsa_buscar);
    setTabOrder(fecha, calendario);
    setTabOrder(calendario, tasa_dia);
    setTabOrder(tasa_dia, actualizar);
    setTabOrder(actualizar, buscar);
    resize(520, 230);
}

// The locale accepts the thousands comma, so "1,234.50" gives 1234.5. Text that does not parse
// gives 0, which the caller treats the same as an empty box.
double retasas::tasa() const {
    bool ok = false;
    const double t = numeros().toDouble(tasa_dia->text().trimmed(), &ok);
    return ok ? t : 0.0;
}

void retasas::avisa(const QString& texto) {
    hija([&] { ctx_.srv.aviso(ctx_.e.g.c_aviso, texto, core::icono::informacion); });
}

void retasas::pulsa_calendario() {
    QDate elegida;
    // The picker starts at the date in the box. An invalid result leaves that date as it was.
    hija([&] { elegida = formkit::elige_fecha(fecha->fecha(), this); });
    if (!elegida.isValid()) return;
    fecha->pon_fecha(elegida);
    fecha->setFocus(Qt::OtherFocusReason);
}

void retasas::pulsa_actualizar() {
    const QDate dia = fecha->fecha();
    const double t = tasa();
    // A rate of exactly 0 counts as missing, so this window cannot be used to set invoices back to
    // 0.
    if (!dia.isValid() || t == 0.0) {
        avisa(QStringLiteral("Los parámetros del proceso no pueden estar vacios"));
        return;
    }
    auto r = asigna_tasa(ctx_.e, dia, t);
    // The outcome is already held in r, so the tables can be closed before it is examined and
    // reported.
    ctx_.e.datos.cerrar_todo();
    // Three outcomes are told apart: a failure, a successful update that matched no invoice, and a
    // count of the invoices written.
    if (!r)
        avisa(QStringLiteral("Error al abrir el archivo de Facturas..."));
    else if (r.valor() == 0)
        avisa(QStringLiteral("No hay registros en la feecha indicada..."));
    else
        avisa(QStringLiteral("Se actualizaron %1 Registros...").arg(r.valor()));
}

void retasas::pulsa_buscar() {
    auto r = primera_sin_tasa(ctx_.e);
    ctx_.e.datos.cerrar_todo();
    if (!r) {
        avisa(QStringLiteral("Error al acceder al archivos FACTURAS"));
    } else if (!r.valor().isValid()) {
        // A null date is a normal answer, not an error: the search worked and found nothing.
        avisa(QStringLiteral("No hay resgistros sin Tasa para actualizar, puede sin embargo, corregir la tasa de las "
                             "facturas de una fecha específica"));
    } else {
        // The date is only proposed; the user still types the rate and presses the update button.
        fecha->pon_fecha(r.valor());
    }
}

void abre_retasas(shell::contexto& ctx, QWidget* padre) {
    retasas v(ctx, padre);
    v.exec();
    // Closes the tables again when the window ends, whichever way the user left it.
    ctx.e.datos.cerrar_todo();
}

}  // namespace admin

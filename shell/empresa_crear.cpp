/*
 * Builds the company card, fills it from a stored company or from the sample values of
 * empresa_nueva, and hands the edited fields to graba_empresa. numero_ carries the choice from the
 * constructor to guardar: 0 inserts a row, another value updates that company. guardar does no
 * trimming of its own; cuts and upper case are applied in graba_empresa. It closes the card only
 * after a successful write.
 */
#include "shell/empresa_crear.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "formkit/buscar/mayusculas.h"
#include "shell/empresas_modelo.h"

namespace shell {

// The word "CREAR" wins over numero: with it numero_ becomes 0 even if a company number was
// passed.
empresa_crear::empresa_crear(contexto& ctx, const QString& modo, std::int64_t numero, QWidget* padre)
    : ventana(QStringLiteral("empresa_crear"),
              (modo == QLatin1String("CREAR") ? QStringLiteral("Crear Empresa") : QStringLiteral("Editar Empresa")) +
                  QStringLiteral("\n Se requiere los datos de la Empresa"),
              QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, padre),
      ctx_(ctx),
      numero_(modo == QLatin1String("CREAR") ? 0 : numero) {
    // The card fills the screen; its fields keep their designed sizes in a
    // block centred on it, each box as wide as what it holds.
    auto* marco = new QFrame;
    marco->setObjectName(QStringLiteral("ficha"));
    marco->setFrameShape(QFrame::StyledPanel);
    auto* centro = new QGridLayout(cuerpo());
    // The card sits in the middle cell of a 3 by 3 grid; the empty rows and columns around it
    // share the spare space equally.
    centro->addWidget(marco, 1, 1);
    centro->setRowStretch(0, 1);
    centro->setRowStretch(2, 1);
    centro->setColumnStretch(0, 1);
    centro->setColumnStretch(2, 1);
    auto* capa = new QFormLayout(marco);
    capa->setContentsMargins(24, 20, 24, 20);
    capa->setVerticalSpacing(10);
    const QFontMetrics fm = fontMetrics();
    const int ancho_texto = fm.averageCharWidth() * 60;
    // Adds 12 pixels to the height of the text: with a line spacing of 16, two lines give 44 and
    // four give 76.
    auto alto_lineas = [&](int n) { return fm.lineSpacing() * n + 12; };
    rif = new QLineEdit;
    rif->setObjectName(QStringLiteral("rif"));
    // ">" turns letters to upper case, each N takes a letter or digit and "_" marks an empty
    // place. The full mask has 12 characters, the length graba_empresa cuts to.
    rif->setInputMask(QStringLiteral(">N-NNNNNNNN-N;_"));
    rif->setToolTip(QStringLiteral("RIF DE LA EMPRESA"));
    rif->setFixedWidth(fm.horizontalAdvance(QStringLiteral("W-WWWWWWWW-W")) + 16);
    capa->addRow(QStringLiteral("R.I.F.:"), rif);
    nombre = new QPlainTextEdit;
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->setToolTip(QStringLiteral("NOMBRE DE LA EMPRESA COMO LO INDICA EL RIF"));
    // A plain text box would otherwise take Tab as a character, and the key could not move on to
    // the next field.
    nombre->setTabChangesFocus(true);
    nombre->setFixedSize(ancho_texto, alto_lineas(2));
    capa->addRow(QStringLiteral("Nombre:"), nombre);
    direccion = new QPlainTextEdit;
    direccion->setObjectName(QStringLiteral("direccion"));
    direccion->setToolTip(QStringLiteral("DIRECCION DE LA EMPRESA"));
    direccion->setTabChangesFocus(true);
    direccion->setFixedSize(ancho_texto, alto_lineas(4));
    capa->addRow(QStringLiteral("Dirección:"), direccion);
    telefonos = new QLineEdit;
    telefonos->setObjectName(QStringLiteral("telefonos"));
    telefonos->setToolTip(QStringLiteral("TELEFONOS DE LA EMPRESA"));
    telefonos->setFixedWidth(ancho_texto);
    capa->addRow(QStringLiteral("Telefonos:"), telefonos);
    correo = new QLineEdit;
    correo->setObjectName(QStringLiteral("correo"));
    correo->setToolTip(QStringLiteral("CORREO ELECTRONICO DE LA EMPRESA"));
    correo->setFixedWidth(ancho_texto);
    capa->addRow(QStringLiteral("Correo:"), correo);
    contribuye = new QCheckBox(QStringLiteral("Contribuyente Especial"));
    contribuye->setObjectName(QStringLiteral("contribuye"));
    capa->addRow(QStringLiteral("Contribuyente"), contribuye);
    confirmar = new QPushButton(QStringLiteral(" CONFIRMAR "));
    confirmar->setObjectName(QStringLiteral("confirmar"));
    confirmar->setToolTip(QStringLiteral("Actualiza los Datos de la Empresa"));
    cancelar = new QPushButton(QStringLiteral("Cancelar   (Esc)"));
    cancelar->setObjectName(QStringLiteral("cancelar"));
    cancelar->setToolTip(QStringLiteral("Cancela la actualización de los datos"));
    // Both commands alike, side by side under the fields.
    const QSize boton = QSize(fm.horizontalAdvance(cancelar->text()) + 48, fm.height() + 20);
    confirmar->setFixedSize(boton);
    cancelar->setFixedSize(boton);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(confirmar);
    botones->addSpacing(16);
    botones->addWidget(cancelar);
    capa->addItem(new QSpacerItem(0, 8));
    capa->addRow(botones);
    connect(confirmar, &QPushButton::clicked, this, &empresa_crear::guardar);
    connect(cancelar, &QPushButton::clicked, this, &empresa_crear::pide_cierre);

    // Sample values first; a successful read of an existing company replaces them all at once.
    ficha_empresa f = empresa_nueva();
    if (numero_ != 0) {
        auto r = lee_empresa(ctx.e, numero_);
        if (r) f = r.valor();
    }
    rif->setText(f.rif);
    nombre->setPlainText(f.nombre);
    direccion->setPlainText(f.direccion);
    telefonos->setText(f.telefonos);
    correo->setText(f.correo);
    contribuye->setChecked(f.contribuye);
    elfoco = QStringLiteral("rif");
    setWindowState(Qt::WindowMaximized);
}

void empresa_crear::guardar() {
    ficha_empresa f;
    // An untouched mask gives its blanks: keep the text as typed.
    f.rif = rif->text();
    // toPlainText keeps line breaks, so a name or an address may hold several lines.
    f.nombre = nombre->toPlainText();
    f.direccion = direccion->toPlainText();
    f.telefonos = telefonos->text();
    f.correo = correo->text();
    f.contribuye = contribuye->isChecked();
    auto r = graba_empresa(ctx_.e, numero_, f);
    // A failure of class cancelado brings a text meant for the user, such as the limit of 999
    // companies; any other failure gets the general message.
    if (!r) {
        // The user loses nothing: the card stays open with what he typed.
        const QString texto = r.error().clase == core::clase_fallo::cancelado
                                  ? r.error().mensaje
                                  : QStringLiteral("Problema para guardar la información");
        hija([&] { mensaje = ctx_.srv.mensaje(texto); });
        return;
    }
    // Reached only once the row is committed; the failure branch has returned before.
    pon_resultado(1);
    cierra();
}

}  // namespace shell

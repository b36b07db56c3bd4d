/*
 * Edits one line of an accounting entry, with its account, amount, budget link and invoice data.
 * The values live in modelo_.l: muestra() copies them to the boxes and toma() brings the boxes
 * back, so a handler that changes the model calls toma() first to keep what was typed. The type,
 * the VAT class and the budget link reach the model through their combo signals instead. Leaving
 * the account box or the RIF box starts a lookup, and guardar() gathers the boxes, saves through
 * the model and closes with its result.
 */
#include "ledger/contab_renglon.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/rutinas/derechos.h"
#include "formkit/kit.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/asientos_ventanas.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// The search starts from the code and name joined in upper case. An empty return stands for a
// table that did not open or a search that gave no text.
QString elige_en_buscar3(core::entorno& e, const QString& codigo, const QString& nombre, QWidget* padre) {
    if (!e.datos.abrir(QStringLiteral("cuenta"))) return {};
    const QString etiqueta = QStringLiteral(
                                 "<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta><BUSCANDO %1>"
                                 "<RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad><ORDENADO codigo>"
                                 "<TITULO BUSCAR Nombre de la Cuenta>")
                                 .arg(core::a_mayusculas(codigo.trimmed() + nombre.trimmed()));
    const core::valor v = formkit::abre_buscar3(e, etiqueta, padre);
    return v.tipo() == core::tipo_valor::texto ? v.texto() : QString();
}

}  // namespace

contab_renglon::contab_renglon(shell::contexto& ctx, const QString& argumento, QWidget* padre)
    : ventana(QStringLiteral("contab_renglon"), QStringLiteral("Renglón de Asiento"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e) {
    // The account search is held as a callable, so it can be replaced without touching the
    // button's handler, which also copes with it being unset. The name of the current account
    // joins the search text only when the code is found.
    elige_cuenta = [this](QWidget* p) {
        const auto n = modelo_.cuenta(codigo->text());
        return elige_en_buscar3(ctx_.e, codigo->text(), n.value_or(QString()), p);
    };
    auto* capa = new QVBoxLayout(cuerpo());
    auto* campos = new QFormLayout;
    auto* fila_codigo = new QHBoxLayout;
    codigo = caja_texto(QStringLiteral("codigo"), 20);
    codigo->installEventFilter(this);
    lupa = formkit::boton_texto(QStringLiteral("..."), QStringLiteral("lupa"));
    fila_codigo->addWidget(codigo);
    fila_codigo->addWidget(lupa);
    campos->addRow(QStringLiteral("CODIGO:"), fila_codigo);
    nombre_cuenta = new QLabel;
    nombre_cuenta->setObjectName(QStringLiteral("nombre_cuenta"));
    nombre_cuenta->setAutoFillBackground(true);
    campos->addRow(QStringLiteral("NOMBRE:"), nombre_cuenta);
    concepto = caja_texto(QStringLiteral("concepto"), 100);
    formkit::pon_seleccion_al_entrar(concepto);
    campos->addRow(QStringLiteral("CONCEPTO:"), concepto);
    referencia = caja_texto(QStringLiteral("referencia"), 10);
    campos->addRow(QStringLiteral("REFERENCIA:"), referencia);
    auto* fila_monto = new QHBoxLayout;
    monto = caja_texto(QStringLiteral("monto"), 19);
    // Allows a leading minus, digits with commas and at most two decimals: "1,234.50" can be
    // typed, "1.234" cannot. An empty box or a lone "-" also fits the pattern, so toma() still has
    // to check that the text reads as an amount.
    monto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]*\\.?[0-9]{0,2}")), monto));
    formkit::pon_seleccion_al_entrar(monto);
    cuadra = formkit::boton_texto(QStringLiteral("xx"), QStringLiteral("cuadra"));
    fila_monto->addWidget(monto);
    fila_monto->addWidget(cuadra);
    campos->addRow(QStringLiteral("MONTO:"), fila_monto);
    tipo = new QComboBox;
    tipo->setObjectName(QStringLiteral("tipo"));
    campos->addRow(QStringLiteral("TIPO:"), tipo);
    presupuesto = new QComboBox;
    presupuesto->setObjectName(QStringLiteral("presupuesto"));
    campos->addRow(QStringLiteral("CTA. PRESUPUESTO:"), presupuesto);
    capa->addLayout(campos);

    factura = new QGroupBox;
    factura->setObjectName(QStringLiteral("factura"));
    auto* cf = new QFormLayout(factura);
    // The box pointer is taken by reference, so the call both creates the date box and stores it
    // in the member passed in. cf and ctx are captured by reference too, which is fine because the
    // lambda is used only inside this constructor.
    auto fecha_con_calendario = [&](formkit::caja_fecha*& c, const QString& nombre, const QString& leyenda) {
        c = new formkit::caja_fecha(ctx.srv, nombre);
        auto* f = new QHBoxLayout;
        auto* cal = new formkit::boton_fecha(nullptr, nombre);
        cal->setObjectName(QStringLiteral("calendario_") + nombre);
        cal->setToolTip(QStringLiteral("Calendario"));
        cal->setFixedSize(28, 24);
        f->addWidget(c);
        f->addWidget(cal);
        cf->addRow(leyenda, f);
    };
    fecha_con_calendario(fec_fis, QStringLiteral("fec_fis"), QStringLiteral("Fecha Factura:"));
    auto* fila_rif = new QHBoxLayout;
    rif_fis = caja_texto(QStringLiteral("rif_fis"), 12);
    rif_fis->installEventFilter(this);
    listin = formkit::boton_texto(QStringLiteral("Listin de Contactos"), QStringLiteral("listin"));
    fila_rif->addWidget(rif_fis);
    fila_rif->addWidget(listin);
    cf->addRow(QStringLiteral("R.I.F.:"), fila_rif);
    // Each row holds the address of a member pointer, so the loop can create the box and assign
    // the member. The order of the rows is the order on the form.
    const struct {
        QLineEdit** c;
        const char* nombre;
        int largo;
        const char* leyenda;
    } textos[] = {
        {&raz_fis, "raz_fis", 100, "Razón Social:"},  {&dir_fis, "dir_fis", 100, "Dirección Retención:"},
        {&maq_fis, "maq_fis", 10, "Maquina Fiscal:"}, {&con_fis, "con_fis", 10, "Nro. de Control:"},
        {&fac_fis, "fac_fis", 20, "Nro. Factura:"},   {&com_fis, "com_fis", ancho_comprobante, "Nro. Comprobante:"},
        {&ndeb_fis, "ndeb_fis", 10, "Nro. Nota Débito:"}, {&ncre_fis, "ncre_fis", 10, "Nro. Nota Crédito:"},
        {&afe_fis, "afe_fis", 10, "Factura Afectada:"}, {&por_fis, "por_fis", 6, "Porcentaje Retenido:"},
    };
    for (const auto& t : textos) {
        *t.c = caja_texto(QString::fromLatin1(t.nombre), t.largo);
        // The captions have accented letters and are read as UTF-8; the object names are plain
        // ASCII.
        cf->addRow(QString::fromUtf8(t.leyenda), *t.c);
    }
    iva_fis = new QComboBox;
    iva_fis->setObjectName(QStringLiteral("iva_fis"));
    iva_fis->addItems(clases_iva());
    cf->addRow(QStringLiteral("Tipo de I.V.A.:"), iva_fis);
    contribuye = new QCheckBox;
    contribuye->setObjectName(QStringLiteral("contribuye"));
    cf->addRow(QStringLiteral("Contribuyente:"), contribuye);
    zet_fis = caja_texto(QStringLiteral("zet_fis"), 10);
    cf->addRow(QStringLiteral("Reporte Zeta:"), zet_fis);
    fecha_con_calendario(fec_ret, QStringLiteral("fec_ret"), QStringLiteral("Fecha Retención:"));
    capa->addWidget(factura);

    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba);

    // The model is opened before the rest is filled, because the caption, the list of types and
    // the boxes below are all read from it.
    if (auto h = modelo_.abrir(argumento); !h) hija([&] { mensaje = ctx_.srv.mensaje(h.error().mensaje); });
    const QString libro = modelo_.ellibro();
    pon_leyenda(QStringLiteral("Renglón de Asiento") + (libro == QLatin1String("C")   ? QStringLiteral(" - (Compra)")
                                                         : libro == QLatin1String("V") ? QStringLiteral(" - (Venta)")
                                                                                       : QString()));
    tipo->addItems(modelo_.tipos());
    tipo->setCurrentIndex(modelo_.indice_tipo());
    // The button that puts the balance in the amount box is offered for a new line only.
    cuadra->setVisible(modelo_.nuevo());
    // The order matters: valida_cuenta() reads the code from its box, so muestra() must have
    // filled it first.
    muestra();
    valida_cuenta();
    muestra_factura();

    connect(lupa, &QPushButton::clicked, this, [this] {
        QString elegido;
        hija([&] { elegido = elige_cuenta ? elige_cuenta(this) : QString(); });
        codigo->setText(elegido);
        valida_cuenta();
    });
    connect(cuadra, &QPushButton::clicked, this, [this] { monto->setText(monto_pantalla(modelo_.saldo())); });
    // activated fires only on a choice by the user, so the setCurrentIndex calls in this class do
    // not come back here. toma() runs before the type changes so that the model decides with the
    // current boxes.
    connect(tipo, &QComboBox::activated, this, [this](int i) {
        toma();
        modelo_.pon_tipo(i);
        muestra_factura();
    });
    connect(presupuesto, &QComboBox::activated, this, [this](int i) {
        // The combo is filled from vinculos_ in the same order, so its index is valid there too;
        // the range test covers an empty list.
        if (i >= 0 && i < static_cast<int>(vinculos_.size())) modelo_.l.presupu = vinculos_[static_cast<size_t>(i)].presupu;
    });
    connect(iva_fis, &QComboBox::activated, this, [this](int i) { modelo_.l.iva_fis = letra_iva(clases_iva().value(i)); });
    connect(listin, &QPushButton::clicked, this, [this] {
        if (core::f_negada(ctx_.e, QStringLiteral("listin"))) {
            hija([&] { ctx_.srv.aviso(ctx_.e.g.c_aviso1, QStringLiteral("No autorizado..."), core::icono::informacion); });
            return;
        }
        // Without a directory to pick from, the typed RIF stays.
        if (!elige_rif) return;
        QString rif;
        hija([&] { rif = elige_rif(this); });
        // toma() must come before the chosen RIF is stored: afterwards it would put the old box
        // text back over it, and without it muestra() would replace unsaved typing with the
        // model's older values.
        toma();
        modelo_.l.rif_fis = rif;
        modelo_.busca_rif();
        muestra();
    });
    elfoco = QStringLiteral("codigo");
    codigo->setFocus();
}

// Fills only the boxes bound to fields of the line. The type, the account name and the budget
// combo are set elsewhere, so a caller that changes the code also needs valida_cuenta().
void contab_renglon::muestra() {
    const linea& l = modelo_.l;
    codigo->setText(l.codigo);
    concepto->setText(l.concepto);
    referencia->setText(l.referencia);
    monto->setText(monto_pantalla(l.monto));
    fec_fis->setText(core::fecha_dma(l.fec_fis));
    rif_fis->setText(l.rif_fis);
    raz_fis->setText(l.raz_fis);
    dir_fis->setText(l.dir_fis);
    maq_fis->setText(l.maq_fis);
    con_fis->setText(l.con_fis);
    fac_fis->setText(l.fac_fis);
    com_fis->setText(l.com_fis);
    ndeb_fis->setText(l.ndeb_fis);
    ncre_fis->setText(l.ncre_fis);
    afe_fis->setText(l.afe_fis);
    por_fis->setText(monto_pantalla(l.por_fis));
    iva_fis->setCurrentIndex(indice_iva(l.iva_fis));
    contribuye->setChecked(l.contribuye);
    zet_fis->setText(l.zet_fis);
    fec_ret->setText(core::fecha_dma(l.fec_ret));
}

// Copies the boxes even when it returns false. An amount that cannot be read leaves the model's
// previous value in place, so after a false result the line mixes new texts with an old amount.
// Callers that only need the texts ignore the result; guardar() does not.
bool contab_renglon::toma() {
    linea& l = modelo_.l;
    l.codigo = codigo->text().trimmed();
    l.concepto = concepto->text();
    l.referencia = referencia->text();
    l.fec_fis = core::desde_dma(fec_fis->text());
    l.rif_fis = rif_fis->text();
    l.raz_fis = raz_fis->text();
    l.dir_fis = dir_fis->text();
    l.maq_fis = maq_fis->text();
    l.con_fis = con_fis->text();
    l.fac_fis = fac_fis->text();
    l.com_fis = com_fis->text();
    l.ndeb_fis = ndeb_fis->text();
    l.ncre_fis = ncre_fis->text();
    l.afe_fis = afe_fis->text();
    l.contribuye = contribuye->isChecked();
    l.zet_fis = zet_fis->text();
    l.fec_ret = core::desde_dma(fec_ret->text());
    // Amounts are held in hundredths, as whole numbers, and both boxes are read before judging so
    // that one bad box does not keep the other from being stored.
    const auto m = lee_centimos(monto->text());
    const auto p = lee_centimos(por_fis->text());
    if (m) l.monto = *m;
    if (p) l.por_fis = *p;
    return m && p;
}

// Shows whether the typed code is a usable account and rebuilds the budget choices for it. The
// save button is visible only while the code is found, which is how an unknown account is kept
// from being saved from this window.
void contab_renglon::valida_cuenta() {
    const auto n = modelo_.cuenta(codigo->text());
    graba->setVisible(n.has_value());
    QPalette pal = nombre_cuenta->palette();
    pal.setColor(QPalette::Window, n ? QColor(Qt::white) : QColor(Qt::red));
    pal.setColor(QPalette::WindowText, n ? QColor(Qt::blue) : QColor(Qt::white));
    nombre_cuenta->setPalette(pal);
    nombre_cuenta->setText(n.value_or(QStringLiteral("Código de Cuenta No válido...")));
    // A blank code has no budget links to look up; the combo is hidden and its old contents stay
    // until a code is given.
    if (codigo->text().trimmed().isEmpty()) {
        presupuesto->hide();
        return;
    }
    vinculos_ = modelo_.vinculos(codigo->text());
    presupuesto->clear();
    int elegido = 0;
    for (size_t i = 0; i < vinculos_.size(); ++i) {
        presupuesto->addItem(vinculos_[i].nombre);
        // Entry 0 is the fallback when nothing matches, so it needs no comparison. If the line's
        // budget code equals that of the third link, elegido becomes 2.
        if (i > 0 && vinculos_[i].presupu == modelo_.l.presupu.trimmed()) elegido = static_cast<int>(i);
    }
    presupuesto->setCurrentIndex(elegido);
    // A single entry leaves nothing to choose, so the combo appears from two entries on.
    presupuesto->setVisible(vinculos_.size() > 1);
}

// Called at opening and after each change of type. When the invoice group is to be seen, the model
// first gets the chance to prepare the line, and only the voucher number is copied back, which
// leaves the other boxes as typed.
void contab_renglon::muestra_factura() {
    const bool ver = modelo_.muestra_factura();
    if (ver) {
        modelo_.al_mostrar_factura();
        com_fis->setText(modelo_.l.com_fis);
    }
    factura->setVisible(ver);
    // Showing or hiding the group changes the height needed, so the window is fitted again.
    adjustSize();
}

bool contab_renglon::eventFilter(QObject* o, QEvent* e) {
    if (sale_del_campo(e)) {
        if (o == codigo) valida_cuenta();
        // A blank RIF starts no lookup, so the name and address already typed remain.
        if (o == rif_fis && !rif_fis->text().trimmed().isEmpty()) {
            // busca_rif() takes no argument and works on the model's line, so the boxes have to be
            // in it beforehand. Only the name and address are written back.
            toma();
            modelo_.busca_rif();
            raz_fis->setText(modelo_.l.raz_fis);
            dir_fis->setText(modelo_.l.dir_fis);
        }
    }
    // The event goes on to the base class in every case; the lookups above do not consume it.
    return ventana::eventFilter(o, e);
}

void contab_renglon::guardar() {
    if (!toma()) {
        // A typed amount that is not a number is refused, not read as zero.
        hija([&] { mensaje = ctx_.srv.mensaje(QStringLiteral("Verifique el monto indicado...")); });
        monto->setFocus();
        return;
    }
    auto r = modelo_.grabar();
    // A refusal from the model leaves the window open with the typed values, so the user can
    // correct them and save again.
    if (!r) {
        hija([&] { mensaje = ctx_.srv.mensaje(r.error().mensaje); });
        return;
    }
    // The result is set before closing, so it is already in place when the window goes away.
    pon_resultado(r.valor());
    cierra();
}

}  // namespace ledger

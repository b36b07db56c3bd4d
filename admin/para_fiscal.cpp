/*
 * Edits the printer, system, counter and station settings in a tabbed window that writes each
 * value as the user leaves or changes its control. liga ties a control to a table and field; from
 * then on muestra loads it and graba stores it through modelo, while radio buttons and lists use
 * graba_valor. modelo must be open before the pages are built, since building them reads the
 * values. The server folder is checked before it is written. done stores the control still in use,
 * then closes modelo, after which graba refuses to write.
 */
#include "admin/para_fiscal.h"

#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "core/datos/entorno.h"
#include "core/informe/dispositivos.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/buscar/valor_control.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

Q_LOGGING_CATEGORY(lc_para_fiscal_v, "tarvo.para_fiscal.ventana")

namespace admin {

namespace {

// These names select the table in the calls to modelo and in the links made by liga. The field
// name alone is not enough: xsistema, ximpresora and zestacion all have a field called tipo.
const QString xcontrol = QStringLiteral("xcontrol");
const QString xsistema = QStringLiteral("xsistema");
const QString ximpresora = QStringLiteral("ximpresora");
const QString zestacion = QStringLiteral("zestacion");
const QString contador = QStringLiteral("contador");

// The layout of these texts matters. The first character is what gets stored, and elige_modelo
// takes the model's name from index 4, past the digit, the spaces and the equals sign. A number of
// two digits would break both.
const QStringList modelos = {QStringLiteral("1 = PNP"), QStringLiteral("2 = The Factory"), QStringLiteral("3 = NetSoft")};
const QStringList conexiones = {QStringLiteral("1 = USB"), QStringLiteral("2 = Serial")};

// The object name identifies the box, and the accessible name is reused by the pages as the text
// of its label, so the caption is written in one place.
QLineEdit* caja(const QString& nombre, const QString& leyenda) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setAccessibleName(leyenda);
    return c;
}

// Three digits, nothing else.
QLineEdit* caja_digitos(const QString& nombre, const QString& leyenda) {
    auto* c = caja(nombre, leyenda);
    c->setMaxLength(3);
    // The pattern also accepts an empty box, so the user can clear it. The validator is a child of
    // the box and is deleted with it.
    c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), c));
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(60);
    return c;
}

// Like caja, but for a number held between the two limits, both included.
QSpinBox* giro(const QString& nombre, const QString& leyenda, int minimo, int maximo) {
    auto* g = new QSpinBox;
    g->setObjectName(nombre);
    g->setAccessibleName(leyenda);
    g->setRange(minimo, maximo);
    g->setMaximumWidth(80);
    return g;
}

QComboBox* lista(const QString& nombre, const QString& leyenda, const QStringList& items) {
    auto* l = new QComboBox;
    l->setObjectName(nombre);
    l->setAccessibleName(leyenda);
    l->addItems(items);
    return l;
}

// A picture-only button, named by its tooltip.
QPushButton* boton_dibujo(const QString& nombre, const QString& dibujo, const QString& consejo) {
    auto* b = formkit::boton_texto(QString(), nombre);
    formkit::pon_icono(b, dibujo);
    b->setToolTip(consejo);
    b->setAccessibleName(consejo);
    b->setFixedSize(32, 26);
    return b;
}

QLabel* etiqueta(const QString& texto, QWidget* de = nullptr) {
    auto* l = new QLabel(texto);
    if (de) l->setBuddy(de);
    return l;
}

QLabel* titulo(const QString& texto) {
    auto* l = new QLabel(texto);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* nota(const QString& texto) {
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    return l;
}

// A box with a button beside it, in one row of a grid.
void fila_con_boton(QGridLayout* g, int fila, QWidget* c, QPushButton* b, int columnas = 3) {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(c, 1);
    h->addWidget(b);
    g->addLayout(h, fila, 0, 1, columnas);
}

// Opens the font dialog on the current font, written as family, size and style: "Courier,10,B"
// starts on Courier, 10 points, bold. A text without exactly three parts starts on the default
// font, and a size that is not a positive number keeps the default size. Returns nothing when the
// dialog is cancelled.
std::optional<QString> fuente_del_sistema(QWidget* padre, const QString& actual) {
    QFont inicial;
    const QStringList partes = actual.split(QLatin1Char(','));
    if (partes.size() == 3) {
        inicial.setFamily(partes[0].trimmed());
        if (const double t = partes[1].trimmed().toDouble(); t > 0) inicial.setPointSizeF(t);
        inicial.setBold(partes[2].contains(QLatin1Char('B'), Qt::CaseInsensitive));
        inicial.setItalic(partes[2].contains(QLatin1Char('I'), Qt::CaseInsensitive));
    }
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, inicial, padre, QStringLiteral("Tipo de Letra"));
    if (!ok) return std::nullopt;
    return texto_fuente(f.family(), f.pointSizeF(), f.bold(), f.italic());
}

// Returns the chosen folder with a slash at its end, so a file name can be appended directly; a
// root that already ends in one is left alone. An empty result means the dialog was cancelled, and
// the callers then change nothing.
QString carpeta_del_sistema(QWidget* padre, const QString& texto, const QString& leyenda, const QString& inicio) {
    QFileDialog d(padre, leyenda, inicio);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::FileName, texto);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    QString c = d.selectedFiles().first();
    if (!c.endsWith(QLatin1Char('/'))) c += QLatin1Char('/');
    return c;
}

}  // namespace

para_fiscal::para_fiscal(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("para_fiscal"), QStringLiteral("Parámetros Impresora y Sistema"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      modelo(ctx.e),
      ctx_(ctx) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The three choosers are held in members, and the button handlers call them through those
    // members when clicked. Assigning another function changes the dialog without touching the
    // pages.
    elige_impresora = [](QWidget*) { return core::informe::dispositivos_sistema().elegir_impresora(); };
    elige_fuente = fuente_del_sistema;
    elige_carpeta = carpeta_del_sistema;
    // Must come before the pages: while they are built they read values from modelo and ask which
    // tables are open, to enable or disable their controls.
    modelo.abre();

    auto* capa = new QVBoxLayout(cuerpo());
    paginas = new QTabWidget;
    paginas->setObjectName(QStringLiteral("paginas"));
    paginas->addTab(pagina_sistema(), QStringLiteral("Sistema"));
    paginas->addTab(pagina_impresora(), QStringLiteral("Impresora Fiscal"));
    paginas->addTab(pagina_ticket(), QStringLiteral("Ticket Comanda"));
    paginas->addTab(pagina_contadores(), QStringLiteral("Contadores"));
    paginas->addTab(pagina_estacion(), QStringLiteral("Estación"));
    capa->addWidget(paginas);
    resize(760, 560);
}

// Builds the system page in three steps: make the controls, lay them out, then link them. Linking
// comes last because liga loads the stored value into a control that must already exist.
QWidget* para_fiscal::pagina_sistema() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pagina_sistema"));
    auto* g = new QGridLayout(p);
    moneda = caja(QStringLiteral("moneda"), QStringLiteral("Moneda Nacional:"));
    monedadia = caja(QStringLiteral("monedadia"), QStringLiteral("Divisa Frecuente:"));
    f_precio = caja(QStringLiteral("f_precio"), QStringLiteral("Formula de Calculo de Precio"));
    impresora = caja(QStringLiteral("impresora"), QStringLiteral("Nombre de la Impresora para Reportes"));
    const QString formas = QStringLiteral(
        "Formas de Pago: (1. Efectivo,2. T.Debito,3. Pago Movil,4. Divisas,5. T.Crédito,6. Crédito)");
    fpago = caja(QStringLiteral("fpago"), formas);
    fpcredi = caja(QStringLiteral("fpcredi"), QStringLiteral("Identificador para Crédito:"));
    fpdivisa = caja(QStringLiteral("fpdivisa"), QStringLiteral("Identificador para Divisas:"));
    formkit::pon_mayusculas(fpcredi);
    formkit::pon_mayusculas(fpdivisa);
    for (QLineEdit* c : {moneda, monedadia, fpcredi}) c->setMaximumWidth(60);
    fpdivisa->setMaximumWidth(120);
    formula = boton_dibujo(QStringLiteral("formula"), QStringLiteral("editar"), QStringLiteral("Fórmula estándar"));
    busca_impresora = boton_dibujo(QStringLiteral("busca_impresora"), QStringLiteral("imprimir"),
                                   QStringLiteral("Seleccione la impresora"));

    g->addWidget(etiqueta(moneda->accessibleName(), moneda), 0, 0);
    g->addWidget(moneda, 0, 1);
    g->addWidget(etiqueta(monedadia->accessibleName(), monedadia), 1, 0);
    g->addWidget(monedadia, 1, 1);
    g->addWidget(etiqueta(f_precio->accessibleName(), f_precio), 2, 0, 1, 3);
    fila_con_boton(g, 3, f_precio, formula);
    g->addWidget(etiqueta(impresora->accessibleName(), impresora), 4, 0, 1, 3);
    fila_con_boton(g, 5, impresora, busca_impresora);
    g->addWidget(etiqueta(formas, fpago), 6, 0, 1, 3);
    g->addWidget(fpago, 7, 0, 1, 3);
    g->addWidget(etiqueta(fpcredi->accessibleName(), fpcredi), 8, 0);
    g->addWidget(fpcredi, 8, 1);
    g->addWidget(etiqueta(fpdivisa->accessibleName(), fpdivisa), 9, 0);
    g->addWidget(fpdivisa, 9, 1);

    auto* empresa = new QGroupBox(QStringLiteral("Empresa"));
    empresa->setObjectName(QStringLiteral("caja_empresa"));
    auto* ge = new QGridLayout(empresa);
    ge->addWidget(nota(QStringLiteral("Modifique estos valores si desea cambiar la conformación de su Sistema")), 0, 0, 1, 3);
    unica = new QRadioButton(QStringLiteral("Unica"));
    unica->setObjectName(QStringLiteral("unica"));
    multiempresa = new QRadioButton(QStringLiteral("Multiempresa"));
    multiempresa->setObjectName(QStringLiteral("multiempresa"));
    auto* grupo = new QButtonGroup(empresa);
    // These ids are the values stored in tipo: 1 for a single company, 2 for several. The load
    // further down tests for 2, and any other value selects the first button.
    grupo->addButton(unica, 1);
    grupo->addButton(multiempresa, 2);
    ge->addWidget(new QLabel(QStringLiteral("SISTEMA:")), 1, 0);
    ge->addWidget(unica, 1, 1);
    ge->addWidget(multiempresa, 1, 2);
    contribuye = new QCheckBox(QStringLiteral("Contribuyente Especial"));
    contribuye->setObjectName(QStringLiteral("contribuye"));
    ge->addWidget(contribuye, 2, 0, 1, 3);
    g->addWidget(empresa, 10, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(11, 1);

    // The text beside each box is its field name in xsistema.
    for (auto [c, campo] : {std::pair{moneda, "moneda"}, {monedadia, "monedadia"}, {f_precio, "f_precio"},
                            {impresora, "impresora"}, {fpago, "fpago"}, {fpcredi, "fpcredi"}, {fpdivisa, "fpdivisa"}})
        liga(c, xsistema, QString::fromLatin1(campo));
    liga(contribuye, xcontrol, QStringLiteral("contribuye"));
    (modelo.valor(xsistema, QStringLiteral("tipo")).numero() == 2 ? multiempresa : unica)->setChecked(true);
    // The radio buttons share one field and are not linked with liga, so their state and their
    // saving are arranged by hand.
    for (QRadioButton* r : {unica, multiempresa}) r->setEnabled(modelo.abierta(xsistema));
    // idClicked answers to a click and not to setChecked, so the initial load does not write the
    // value back.
    connect(grupo, &QButtonGroup::idClicked, this,
            [this](int id) { graba_valor(xsistema, QStringLiteral("tipo"), core::valor(id)); });
    // Setting the text from code does not emit editingFinished, so the handler has to call graba
    // itself. The other buttons that fill a box do the same.
    connect(formula, &QPushButton::clicked, this, [this] {
        f_precio->setText(formula_precio_estandar());
        graba(f_precio);
    });
    connect(busca_impresora, &QPushButton::clicked, this, [this] {
        impresora->setText(elige_impresora(this).value_or(QString()));
        graba(impresora);
    });
    return p;
}

// Builds the fiscal printer page. f counts the grid rows as they are filled, while the column on
// the right uses fixed rows: the model's box in 0 to 2 and the notice from 3.
QWidget* para_fiscal::pagina_impresora() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pagina_impresora"));
    auto* g = new QGridLayout(p);
    modelo_impresora = lista(QStringLiteral("modelo"), QStringLiteral("Modelo de impresora:"), modelos);
    conexion = lista(QStringLiteral("conexion"), QStringLiteral("Tipo de conexión:"), conexiones);
    QStringList puertos;
    // Offers COM1 to COM9. The port is stored as this whole text, unlike the model and the
    // connection, which store a digit.
    for (int i = 1; i <= 9; ++i) puertos << QStringLiteral("COM%1").arg(i);
    puerto = lista(QStringLiteral("puerto"), QStringLiteral("Puerto de la Impresora:"), puertos);
    pie1 = caja(QStringLiteral("pie1"), QStringLiteral("Mensaje pie de Factura: línea 1"));
    pie2 = caja(QStringLiteral("pie2"), QStringLiteral("Mensaje pie de Factura: línea 2"));
    pie3 = caja(QStringLiteral("pie3"), QStringLiteral("Mensaje pie de Factura: línea 3"));
    maquina = caja(QStringLiteral("maquina"), QStringLiteral("Serial Máquina Fiscal:"));
    ip = caja(QStringLiteral("ip"), QStringLiteral("Dirección IP:"));
    puerta = caja(QStringLiteral("puerta"), QStringLiteral("Puerta de Conexión:"));
    const QString leyenda_salida =
        QStringLiteral("Archivo de salida Fiscal cuando se utilice el Monitor Fiscal:");
    salida_fiscal = caja(QStringLiteral("salida"), leyenda_salida);
    busca_salida = formkit::boton_texto(QStringLiteral("Busca"), QStringLiteral("busca_salida"));

    int f = 0;
    for (QComboBox* l : {modelo_impresora, conexion, puerto}) {
        g->addWidget(etiqueta(l->accessibleName(), l), f, 0);
        g->addWidget(l, f++, 1);
    }
    g->addWidget(etiqueta(QStringLiteral("Mensaje pie de Factura:"), pie1), f, 0);
    for (QLineEdit* c : {pie1, pie2, pie3}) g->addWidget(c, f++, 1, 1, 2);
    for (QLineEdit* c : {maquina, ip, puerta}) {
        g->addWidget(etiqueta(c->accessibleName(), c), f, 0);
        g->addWidget(c, f++, 1);
    }
    g->addWidget(etiqueta(leyenda_salida, salida_fiscal), f++, 0, 1, 3);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(salida_fiscal, 1);
        h->addWidget(busca_salida);
        g->addLayout(h, f++, 0, 1, 3);
    }

    // This box and caja_modelo3 share one grid cell, and muestra_modelo decides which is visible.
    caja_modelo2 = new QGroupBox;
    caja_modelo2->setObjectName(QStringLiteral("caja_modelo2"));
    auto* g2 = new QGridLayout(caja_modelo2);
    tf_lm = caja_digitos(QStringLiteral("tf_lm"), QStringLiteral("Longitud del Monto:"));
    tf_lc = caja_digitos(QStringLiteral("tf_lc"), QStringLiteral("Longitud de la Cantidad:"));
    for (QLineEdit* c : {tf_lm, tf_lc}) formkit::pon_seleccion_al_entrar(c);
    g2->addWidget(etiqueta(tf_lm->accessibleName(), tf_lm), 0, 0);
    g2->addWidget(tf_lm, 0, 1);
    g2->addWidget(etiqueta(tf_lc->accessibleName(), tf_lc), 1, 0);
    g2->addWidget(tf_lc, 1, 1);
    caja_modelo3 = new QGroupBox;
    caja_modelo3->setObjectName(QStringLiteral("caja_modelo3"));
    auto* g3 = new QVBoxLayout(caja_modelo3);
    bits32 = new QCheckBox(QStringLiteral("32 bits"));
    bits32->setObjectName(QStringLiteral("bits32"));
    g3->addWidget(bits32);
    // One place for the make's box: at most one of them shows.
    g->addWidget(caja_modelo2, 0, 3, 3, 1);
    g->addWidget(caja_modelo3, 0, 3, 3, 1);

    auto* importante = new QGroupBox(QStringLiteral("IMPORTANTE"));
    importante->setObjectName(QStringLiteral("importante"));
    auto* gi = new QVBoxLayout(importante);
    gi->addWidget(nota(QStringLiteral(
        "Verifique Ios datos con detenimiento, si no tiene el conocimiento para alterar esta informacién, Ilame a su "
        "asesor de confianza o al soporte del sistema.")));
    gi->addWidget(nota(QStringLiteral("AL CAMBIAR UN VALOR DE LA IMPRESORA, DEBE CERRAR Y ABRIR NUEVAMENTE EL SISTEMA, "
                                      "PARA QUE LOS CAMBIOS SEAN EFECTIVOS.")));
    g->addWidget(importante, 3, 3, 6, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(f, 1);

    for (auto [c, campo] : {std::pair{pie1, "pie1"}, {pie2, "pie2"}, {pie3, "pie3"}, {maquina, "maquina"}, {ip, "ip"},
                            {puerta, "puerta"}})
        liga(c, ximpresora, QString::fromLatin1(campo));
    liga(bits32, ximpresora, QStringLiteral("bits32"));
    // These three sit on the printer page but belong to xsistema, so they are enabled when that
    // table is open, whatever the state of ximpresora.
    liga(salida_fiscal, xsistema, QStringLiteral("salida"));
    liga(tf_lm, xsistema, QStringLiteral("tf_lm"));
    liga(tf_lc, xsistema, QStringLiteral("tf_lc"));

    // The make's own boxes come right after the make.
    setTabOrder(modelo_impresora, tf_lm);
    setTabOrder(tf_lm, tf_lc);
    setTabOrder(tf_lc, bits32);
    setTabOrder(bits32, conexion);
    // The lists are not linked with liga, because what is stored is a digit or a port name and not
    // the index of the entry. They are enabled, loaded and saved by hand below.
    const bool abierta = modelo.abierta(ximpresora);
    for (QComboBox* l : {modelo_impresora, conexion, puerto}) l->setEnabled(abierta);
    // The 3 is the number of entries in modelos, as the 2 further down is that of conexiones; keep
    // them in step when a list grows.
    const int item = item_de_numero(modelo.valor(ximpresora, QStringLiteral("modelo")).texto(), 3);
    modelo_impresora->setCurrentIndex(item);
    muestra_modelo(item);
    conexion->setCurrentIndex(item_de_numero(modelo.valor(ximpresora, QStringLiteral("tipo")).texto(), 2));
    // findText gives -1 for a port that is not in the list, which leaves the list with no entry
    // selected.
    puerto->setCurrentIndex(puerto->findText(modelo.valor(ximpresora, QStringLiteral("puerto")).texto().trimmed()));
    // activated is emitted when the user picks an entry, not by setCurrentIndex, so loading the
    // lists above writes nothing. Using currentIndexChanged here would lose that difference.
    connect(modelo_impresora, &QComboBox::activated, this, &para_fiscal::elige_modelo);
    connect(conexion, &QComboBox::activated, this,
            [this](int i) { graba_valor(ximpresora, QStringLiteral("tipo"), conexion->itemText(i).left(1)); });
    connect(puerto, &QComboBox::activated, this,
            [this](int i) { graba_valor(ximpresora, QStringLiteral("puerto"), puerto->itemText(i)); });
    connect(busca_salida, &QPushButton::clicked, this, [this] {
        const QString c = elige_carpeta(this, QStringLiteral("Seleccione Carpeta"), QStringLiteral("Carpeta"),
                                        QDir::currentPath());
        // A cancelled dialog leaves the stored file name as it was.
        if (c.isEmpty()) return;
        salida_fiscal->setText(archivo_salida_fiscal(c, ctx_.e.g.c_colai));
        graba(salida_fiscal);
    });
    return p;
}

// Builds the order ticket page. Everything on it is stored in xsistema, and the widths are counted
// in characters.
QWidget* para_fiscal::pagina_ticket() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pagina_ticket"));
    auto* g = new QGridLayout(p);
    g->addWidget(titulo(QStringLiteral("Parámetros de la comanda")), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Definir valores del Formato de la Comanda")), 1, 0, 1, 4);
    tiquera = caja(QStringLiteral("tiquera"), QStringLiteral("Nombre de la Impresora"));
    busca_tiquera = boton_dibujo(QStringLiteral("busca_tiquera"), QStringLiteral("imprimir"),
                                 QStringLiteral("Seleccione la impresora de la comanda"));
    fuente = caja(QStringLiteral("fuente"), QStringLiteral("Tipo de letra"));
    busca_fuente = formkit::boton_texto(QStringLiteral("Tipo de Letra"), QStringLiteral("busca_fuente"));
    g->addWidget(etiqueta(tiquera->accessibleName(), tiquera), 2, 0, 1, 4);
    fila_con_boton(g, 3, tiquera, busca_tiquera, 4);
    g->addWidget(etiqueta(fuente->accessibleName(), fuente), 4, 0, 1, 4);
    fila_con_boton(g, 5, fuente, busca_fuente, 4);

    ancho = giro(QStringLiteral("ancho"), QStringLiteral("Ancho Ticket"), 30, 80);
    an_01 = giro(QStringLiteral("an_01"), QStringLiteral("Ancho Producto"), 10, 30);
    an_02 = giro(QStringLiteral("an_02"), QStringLiteral("Entero Cantidad"), 5, 12);
    an_03 = giro(QStringLiteral("an_03"), QStringLiteral("Decimal Cantidad"), 0, 3);
    an_04 = giro(QStringLiteral("an_04"), QStringLiteral("Entero Monto"), 5, 12);
    an_05 = giro(QStringLiteral("an_05"), QStringLiteral("Decimal Monto"), 0, 2);
    avance = giro(QStringLiteral("avance"), QStringLiteral("Avance Ticket"), 1, 15);
    int f = 6;
    // The object name of each spin box serves as its field name in liga, so renaming one of them
    // would change the field it reads and writes.
    for (QSpinBox* s : {ancho, an_01, an_02, an_03, an_04, an_05, avance}) {
        g->addWidget(etiqueta(s->accessibleName(), s), f, 0);
        g->addWidget(s, f++, 1);
        liga(s, xsistema, s->objectName());
    }
    // Starts beside the first of the seven spin boxes and spans seven rows, one for each; a
    // further box would need a larger span.
    g->addWidget(nota(QStringLiteral("Las medidas del Ticket comanda, se indican en caracteres.\n\n"
                                     "La suma de los valores indicados, no debe superar el ancho del Ticket")),
                 6, 2, 7, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(f, 1);
    liga(tiquera, xsistema, QStringLiteral("tiquera"));
    liga(fuente, xsistema, QStringLiteral("fuente"));
    connect(busca_tiquera, &QPushButton::clicked, this, [this] {
        tiquera->setText(elige_impresora(this).value_or(QString()));
        graba(tiquera);
    });
    connect(busca_fuente, &QPushButton::clicked, this, [this] {
        fuente->setText(elige_fuente(this, fuente->text()).value_or(QString()));
        graba(fuente);
    });
    return p;
}

// Builds the counters page: the receipt number the user can edit, the button that refreshes the
// counters, and a hidden group of further counters.
QWidget* para_fiscal::pagina_contadores() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pagina_contadores"));
    auto* g = new QGridLayout(p);
    g->addWidget(titulo(QStringLiteral("Contadores del Sistema")), 0, 0, 1, 3);
    com_ret = caja(QStringLiteral("com_ret"), QStringLiteral("Nro. Comprobante Ret.:"));
    com_ret->setMaximumWidth(140);
    g->addWidget(etiqueta(com_ret->accessibleName(), com_ret), 1, 0);
    g->addWidget(com_ret, 1, 1);
    actualizar = formkit::boton_texto(
        QStringLiteral("Actualizar Contadores\nPermite Verificar los Valores Actuales del Sistema"),
        QStringLiteral("actualizar"));
    actualizar->setAccessibleName(QStringLiteral("Actualizar Contadores"));
    actualizar->setMinimumHeight(44);
    formkit::pon_icono(actualizar, QStringLiteral("recalcular"));
    g->addWidget(actualizar, 2, 0, 1, 3);

    // The sales program's counters are kept but never shown here.
    contadores_fiscales = new QGroupBox(QStringLiteral("Contadores de la Impresora Fiscal"), p);
    contadores_fiscales->setObjectName(QStringLiteral("contadores_fiscales"));
    auto* gf = new QGridLayout(contadores_fiscales);
    int f = 0;
    for (const char* campo : {"factura", "cotiza", "ncredito", "ffiscal", "ncfiscal", "zeta", "pedido"}) {
        auto* c = caja(QString::fromLatin1(campo), QString::fromLatin1(campo));
        gf->addWidget(c, f++, 0);
        liga(c, contador, QString::fromLatin1(campo));
        // After liga, which enables the box when its table is open; in the other order the box
        // could end up enabled.
        c->setEnabled(false);
    }
    contadores_fiscales->hide();
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);

    liga(com_ret, contador, QStringLiteral("com_ret"));
    actualizar->setEnabled(modelo.abierta(contador));
    // The receipt number is read again whether or not the update worked, so the box shows what
    // modelo holds. A failure is logged and the user is told as well.
    connect(actualizar, &QPushButton::clicked, this, [this] {
        if (auto h = modelo.actualiza_contadores(); !h) {
            qCWarning(lc_para_fiscal_v).noquote() << "contadores" << h.error().mensaje << h.error().detalle;
            no_grabado();
        }
        muestra(com_ret);
    });
    return p;
}

// Builds the workstation page. The check box at the top shows or hides everything below it; hidden
// controls stay linked and keep their values.
QWidget* para_fiscal::pagina_estacion() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("pagina_estacion"));
    auto* g = new QVBoxLayout(p);
    estacion = new QCheckBox(QStringLiteral("Esta es una estación de Trabajo"));
    estacion->setObjectName(QStringLiteral("estacion"));
    g->addWidget(estacion);
    titulo_estacion = titulo(QStringLiteral("Valores de la Estación de Trabajo"));
    g->addWidget(titulo_estacion);

    caja_estacion = new QGroupBox;
    caja_estacion->setObjectName(QStringLiteral("caja_estacion"));
    auto* ge = new QGridLayout(caja_estacion);
    carpeta = caja(QStringLiteral("carpeta"), QStringLiteral("Carpeta del Sistema en el Servidor"));
    busca_carpeta = boton_dibujo(QStringLiteral("busca_carpeta"), QStringLiteral("carpeta"),
                                 QStringLiteral("Seleccione la Carpeta del Sistema en el Servidor"));
    numero = caja_digitos(QStringLiteral("numero"), QStringLiteral("Número de Estación:"));
    nombre = caja(QStringLiteral("nombre"), QStringLiteral("Nombre de la Estación:"));
    nombre->setMaximumWidth(200);
    ge->addWidget(etiqueta(carpeta->accessibleName(), carpeta), 0, 0, 1, 2);
    fila_con_boton(ge, 1, carpeta, busca_carpeta, 2);
    ge->addWidget(etiqueta(numero->accessibleName(), numero), 2, 0);
    ge->addWidget(numero, 2, 1, Qt::AlignLeft);
    ge->addWidget(etiqueta(nombre->accessibleName(), nombre), 3, 0);
    ge->addWidget(nombre, 3, 1, Qt::AlignLeft);
    ge->setColumnStretch(1, 1);
    g->addWidget(caja_estacion);

    caja_fondos = new QGroupBox;
    caja_fondos->setObjectName(QStringLiteral("caja_fondos"));
    auto* gf = new QGridLayout(caja_fondos);
    fondos = caja(QStringLiteral("fondos"), QStringLiteral("Carpeta de Fondos del Sistema"));
    busca_fondos = boton_dibujo(QStringLiteral("busca_fondos"), QStringLiteral("carpeta"),
                                QStringLiteral("Seleccione la Carpeta de Fondos del Sistema"));
    gf->addWidget(etiqueta(fondos->accessibleName(), fondos), 0, 0);
    fila_con_boton(gf, 1, fondos, busca_fondos, 1);
    g->addWidget(caja_fondos);
    g->addStretch(1);

    liga(estacion, zestacion, QStringLiteral("tipo"));
    liga(carpeta, zestacion, QStringLiteral("carpeta"));
    liga(numero, zestacion, QStringLiteral("numero"));
    liga(nombre, zestacion, QStringLiteral("nombre"));
    // The backgrounds folder is stored in xsistema although it sits among the station's values, so
    // its button below follows that table and not zestacion.
    liga(fondos, xsistema, QStringLiteral("fondos"));
    busca_carpeta->setEnabled(modelo.abierta(zestacion));
    busca_fondos->setEnabled(modelo.abierta(xsistema));
    // Needs the check box already loaded by liga, because it reads the box to decide what to show.
    muestra_estacion();
    connect(busca_carpeta, &QPushButton::clicked, this, [this] {
        const QString c = elige_carpeta(this, QStringLiteral("Carpeta"), QStringLiteral("Seleccione la Carpeta"),
                                        QDir::rootPath());
        if (c.isEmpty()) return;
        carpeta->setText(c);
        // A folder picked in the dialog passes the same check as one typed by hand, and is written
        // when it passes. Otherwise the text stays in the box and the focus goes back there once
        // the current event is over.
        if (revisa_carpeta())
            graba(carpeta);
        else
            QTimer::singleShot(0, carpeta, [this] { carpeta->setFocus(); });
    });
    connect(busca_fondos, &QPushButton::clicked, this, [this] {
        const QString c = elige_carpeta(this, QStringLiteral("Carpeta"), QStringLiteral("Seleccione la Carpeta"),
                                        QDir::currentPath());
        if (c.isEmpty()) return;
        fondos->setText(c);
        graba(fondos);
    });
    return p;
}

// Ties a control to its field, loads it, enables it if its table is open and arranges its saving
// by the kind of control. The link is added first because muestra finds the field through it. The
// server folder gets an event filter in place of a direct save.
void para_fiscal::liga(QWidget* control, const QString& tabla, const QString& campo) {
    enlaces_.push_back({control, tabla, campo});
    muestra(control);
    control->setEnabled(modelo.abierta(tabla));
    if (control == carpeta) {
        // Checked on the way out, before it is written.
        carpeta->installEventFilter(this);
    } else if (auto* c = qobject_cast<QLineEdit*>(control)) {
        // editingFinished comes when Enter is pressed or the box loses the focus, so the value is
        // written once and not at every key.
        connect(c, &QLineEdit::editingFinished, this, [this, c] { graba(c); });
    } else if (auto* s = qobject_cast<QSpinBox*>(control)) {
        connect(s, &QSpinBox::editingFinished, this, [this, s] { graba(s); });
    } else if (auto* m = qobject_cast<QCheckBox*>(control)) {
        // clicked is used because it ignores changes made from code; toggled would also answer to
        // the setChecked below.
        connect(m, &QCheckBox::clicked, this, [this, m] {
            // The 32-bit flag can be set here, never cleared.
            if (m == bits32) bits32->setChecked(true);
            // Showing or hiding the station's boxes happens before the save, and does not depend
            // on its result.
            if (m == estacion) muestra_estacion();
            graba(m);
        });
    }
}

// Returns null for a control that was not linked. The pointer leads into enlaces_, so don't hold
// it while liga adds links.
const para_fiscal::enlace* para_fiscal::enlace_de(const QWidget* control) const {
    for (const enlace& l : enlaces_)
        if (l.control == control) return &l;
    return nullptr;
}

// Puts the stored value in the control; graba also uses it to undo an entry that could not be
// saved. A control without a link, or a field modelo does not know, is left untouched.
void para_fiscal::muestra(QWidget* control) {
    const enlace* l = enlace_de(control);
    if (!l) return;
    const core::campo* c = modelo.campo(l->tabla, l->campo);
    if (!c) return;
    // Signals are held back while the value is set, so loading a control can't be taken for an
    // edit and written again.
    const QSignalBlocker sin_senales(control);
    formkit::pon_en_control(control, modelo.valor(l->tabla, l->campo), c);
}

// Reads the control, converts its content to the field's type and writes it. If the conversion or
// the write fails, the control goes back to the stored value, the user is told and the result is
// false. A missing link or field also gives false, but silently.
bool para_fiscal::graba(QWidget* control) {
    const enlace* l = enlace_de(control);
    // A control can still report an edit while the window closes; by then modelo is closed, so
    // nothing may be written.
    if (cerrada_ || !l) return false;
    const core::campo* c = modelo.campo(l->tabla, l->campo);
    if (!c) return false;
    // Turns text still being typed into the spin box's value; without it the read could take the
    // earlier number.
    if (auto* s = qobject_cast<QSpinBox*>(control)) s->interpretText();
    auto v = formkit::lee_de_control(control, *c);
    if (!v) {
        muestra(control);
        no_grabado();
        return false;
    }
    if (auto h = modelo.escribe(l->tabla, l->campo, v.valor()); !h) {
        qCWarning(lc_para_fiscal_v).noquote() << l->tabla << l->campo << h.error().mensaje << h.error().detalle;
        muestra(control);
        no_grabado();
        return false;
    }
    return true;
}

// Saves a value that does not come from a linked control, as for the radio buttons and the lists.
// On failure it logs and tells the user but, unlike graba, leaves the control as it is.
void para_fiscal::graba_valor(const QString& tabla, const QString& campo, const core::valor& v) {
    if (auto h = modelo.escribe(tabla, campo, v); !h) {
        qCWarning(lc_para_fiscal_v).noquote() << tabla << campo << h.error().mensaje << h.error().detalle;
        no_grabado();
    }
}

void para_fiscal::no_grabado() {
    // After the control's own event: the message is a window of its own.
    QTimer::singleShot(0, this, [this] {
        hija([this] { mensaje = formkit::f_mmm(ctx_.srv, QStringLiteral("Problema para guardar la información...")); });
    });
}

// For the second entry it stores "2", puts the name that follows "2 = " in c_nomimpre for the
// running program, and shows the box for that model.
void para_fiscal::elige_modelo(int item) {
    const QString texto = modelo_impresora->itemText(item);
    graba_valor(ximpresora, QStringLiteral("modelo"), texto.left(1));
    ctx_.e.g.c_nomimpre = texto.mid(4);
    muestra_modelo(item);
}

// Works with list indexes, which start at 0, and not with the stored number: index 1 is model 2
// and index 2 is model 3. Any other index, including -1 for no selection, hides both boxes.
void para_fiscal::muestra_modelo(int item) {
    caja_modelo2->setVisible(item == 1);
    caja_modelo3->setVisible(item == 2);
}

// Follows the check box as it stands at the moment of the call, so call it after each change of
// that box.
void para_fiscal::muestra_estacion() {
    const bool si = estacion->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{titulo_estacion, caja_estacion, caja_fondos}) w->setVisible(si);
}

// Tests the text now in the box and shows a notice when it fails. It neither saves nor moves the
// focus; both callers do that according to the result.
bool para_fiscal::revisa_carpeta() {
    if (carpeta_servidor_valida(ctx_.e.datos, carpeta->text())) return true;
    hija([this] {
        ctx_.srv.aviso(QStringLiteral("Aviso del Sistema"), QStringLiteral("La carpeta indicada no contiene el Sistema..."),
                       core::icono::informacion);
    });
    return false;
}

bool para_fiscal::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab, the mouse or a key runs the check; a window opening
    // over this one does not.
    if (o == carpeta && e->type() == QEvent::FocusOut && !cerrada_) {
        // The cast is sound because the event type was tested just above.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // The notice from revisa_carpeta takes the focus too, but for a reason not listed here, so
        // it does not start the check a second time.
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
            r == Qt::ShortcutFocusReason) {
            if (revisa_carpeta())
                graba(carpeta);
            else
                QTimer::singleShot(0, carpeta, [this] { carpeta->setFocus(); });
        }
    }
    // The event is passed on after the check, so the box still handles its own loss of focus.
    return ventana::eventFilter(o, e);
}

// The order matters: graba comes before cerrada_ is set, since it refuses to write afterwards, and
// modelo is closed last. The flag also keeps a second call from repeating this work.
void para_fiscal::done(int r) {
    if (!cerrada_) {
        // Closing leaves the control in use: it is written like any other
        // way out, except a server folder that fails its check.
        QWidget* f = focusWidget();
        // The focus may be in an inner part of a linked control, such as the text field of a
        // compound one; the link is then looked up on its parent.
        if (f && !enlace_de(f) && f->parentWidget() && enlace_de(f->parentWidget())) f = f->parentWidget();
        // Calls the folder test directly and not revisa_carpeta, so a bad folder is left unsaved
        // without a notice while the window closes.
        if (f && enlace_de(f) && (f != carpeta || carpeta_servidor_valida(ctx_.e.datos, carpeta->text()))) graba(f);
        cerrada_ = true;
        modelo.cierra();
    }
    ventana::done(r);
}

void abre_para_fiscal(shell::contexto& ctx, QWidget* padre) {
    // The window lives on the stack and exec blocks until it closes, so ctx must stay valid just
    // for this call.
    para_fiscal v(ctx, padre);
    v.exec();
}

}  // namespace admin

/*
 * Builds the card for one entry line, with a main area and an invoice box that comes and goes with
 * the line type. muestra paints modelo_.l and toma reads the boxes back, while type, budget link
 * and tax class go to the model from their own handlers. Leaving the code box validates the
 * account, which shows or hides the save button; leaving the RIF box looks up the contact.
 * muestra_factura sets a target height that paso_alto approaches on a timer. guardar ends the card
 * with the model's result.
 */
#include "ledger/diario/contab_renglon.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/rutinas/derechos.h"
#include "formkit/kit.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/buscar/mayusculas.h"
#include "ledger/diario/asientos_ventanas.h"
#include "ledger/listin/listin.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// The typed search text is looked for in each account's code and name.
QString elige_en_buscar3(core::entorno& e, QWidget* padre) {
    // The search reads the cuenta table, so it must be open first; if it cannot be opened the
    // result is empty, as with no choice.
    if (!e.datos.abrir(QStringLiteral("cuenta"))) return {};
    const QString etiqueta = QStringLiteral(
        "<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta><BUSCANDO UPPER(codigo+nombre)>"
        "<RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad><ORDENADO codigo>"
        "<TITULO BUSCAR Nombre de la Cuenta>");
    const core::valor v = formkit::abre_buscar3(e, etiqueta, padre);
    // Any result that is not a text counts as nothing chosen.
    return v.tipo() == core::tipo_valor::texto ? v.texto() : QString();
}

}  // namespace

// This constructor and the next differ just in how the model is opened. Each wraps its input,
// captured by value, in a function that the private constructor calls once its widgets exist.
contab_renglon::contab_renglon(shell::contexto& ctx, const entrada_renglon& k, QWidget* padre)
    : contab_renglon(ctx, [k](contab_renglon_modelo& m) { return m.abrir(k); }, padre) {}

contab_renglon::contab_renglon(shell::contexto& ctx, const QString& argumento, QWidget* padre)
    : contab_renglon(ctx, [argumento](contab_renglon_modelo& m) { return m.abrir(argumento); }, padre) {}

// The order here matters: the widgets are made first, then the model is opened, then the boxes are
// filled, and the signals are connected last. Opening earlier would leave no built window to show
// a failure over, and types and title depend on the opened model.
contab_renglon::contab_renglon(shell::contexto& ctx, const std::function<core::hecho(contab_renglon_modelo&)>& abre,
                               QWidget* padre)
    : ventana(QStringLiteral("contab_renglon"), QStringLiteral("Renglón de Asiento"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx),
      modelo_(ctx.e) {
    // Both pickers are replaceable members and are read at the moment of the click, so a
    // replacement set after construction takes effect.
    elige_cuenta = [this](QWidget* p) { return elige_en_buscar3(ctx_.e, p); };
    elige_rif = [this](QWidget* p) { return abre_listin(ctx_, p, QStringLiteral("rif")).trimmed(); };
    auto* capa = new QVBoxLayout(cuerpo());
    principal_ = new QWidget;
    principal_->setObjectName(QStringLiteral("principal"));
    // The fixed vertical policy holds this area at its size hint, the height borde_factura counts
    // on when the invoice box is hidden.
    principal_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* cp = new QHBoxLayout(principal_);
    cp->setContentsMargins(0, 0, 0, 0);
    auto* campos = new QFormLayout;
    auto* fila_codigo = new QHBoxLayout;
    codigo = caja_texto(QStringLiteral("codigo"), 20);
    // Leaving this box runs valida_cuenta through eventFilter.
    codigo->installEventFilter(this);
    lupa = formkit::boton_texto(QStringLiteral("..."), QStringLiteral("lupa"));
    lupa->setToolTip(QStringLiteral("Buscar la cuenta"));
    // A click leaves the focus in the code, so the two Tabs after a pick
    // pass the button and land on the concept.
    lupa->setFocusPolicy(Qt::TabFocus);
    fila_codigo->addWidget(codigo);
    fila_codigo->addWidget(lupa);
    campos->addRow(QStringLiteral("CODIGO:"), fila_codigo);
    nombre_cuenta = new QLabel;
    nombre_cuenta->setObjectName(QStringLiteral("nombre_cuenta"));
    // valida_cuenta colours this label through its palette; without the filled background the red
    // or white would not be painted.
    nombre_cuenta->setAutoFillBackground(true);
    campos->addRow(QStringLiteral("NOMBRE:"), nombre_cuenta);
    concepto = caja_texto(QStringLiteral("concepto"), 100);
    formkit::pon_seleccion_al_entrar(concepto);
    campos->addRow(QStringLiteral("CONCEPTO:"), concepto);
    referencia = caja_texto(QStringLiteral("referencia"), 10);
    campos->addRow(QStringLiteral("REFERENCIA:"), referencia);
    auto* fila_monto = new QHBoxLayout;
    monto = caja_texto(QStringLiteral("monto"), 19);
    // Takes an optional minus, digits with commas, and at most two decimals: "-1,234.50" passes
    // and "12.345" does not. It also lets an empty box or a lone "-" through, so toma still has to
    // parse the text.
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
    // Shown and hidden with the account; the rows above the box stay put.
    QSizePolicy guarda = presupuesto->sizePolicy();
    guarda.setRetainSizeWhenHidden(true);
    presupuesto->setSizePolicy(guarda);
    campos->addRow(QStringLiteral("CTA. PRESUPUESTO:"), presupuesto);
    cp->addLayout(campos, 1);
    // Above the box: the window still shows it when it ends at the box.
    auto* lado = new QVBoxLayout;
    lado->addStretch(1);
    graba = new formkit::boton_guardar;
    graba->setFixedSize(120, 60);
    // Shares the policy that keeps the space of a hidden widget, because valida_cuenta hides this
    // button on an unknown account and the fields beside it should not move.
    graba->setSizePolicy(guarda);
    lado->addWidget(graba);
    cp->addLayout(lado);
    capa->addWidget(principal_);

    factura = new QGroupBox;
    factura->setObjectName(QStringLiteral("factura"));
    auto* cf = new QGridLayout(factura);
    cf->setColumnStretch(1, 1);
    cf->setColumnStretch(3, 1);
    // Two pairs of caption and control a row, in the order of the fields.
    const auto pon = [cf](int fila, int lado_, const QString& leyenda, QWidget* control, QLayout* capa_ = nullptr,
                          int ancho_ = 1) {
        // The caption belongs to the control even when a layout with more widgets fills the cell.
        auto* l = new QLabel(leyenda);
        l->setBuddy(control);
        // Side 0 uses columns 0 and 1, side 1 uses columns 2 and 3. A width of 3 on side 0 lets
        // the control run over columns 1 to 3, so nothing else may stand on that row.
        cf->addWidget(l, fila, lado_ * 2);
        if (capa_)
            cf->addLayout(capa_, fila, lado_ * 2 + 1, 1, ancho_);
        else
            cf->addWidget(control, fila, lado_ * 2 + 1, 1, ancho_);
    };
    const auto con_calendario = [&ctx](formkit::caja_fecha*& c, const QString& nombre) {
        // c is a reference to the card's own member, which is set here; the layout with box and
        // button is the return value.
        c = new formkit::caja_fecha(ctx.srv, nombre);
        auto* f = new QHBoxLayout;
        auto* cal = new formkit::boton_fecha(nullptr, nombre);
        // The tab order below finds the button by this name and uses the result without a check,
        // so the two spellings must agree.
        cal->setObjectName(QStringLiteral("calendario_") + nombre);
        cal->setToolTip(QStringLiteral("Calendario"));
        cal->fecha->setAccessibleName(QStringLiteral("Calendario"));
        cal->setFixedSize(28, 24);
        f->addWidget(c);
        f->addWidget(cal);
        return f;
    };
    // A statement of its own, because the call sets fec_fis and pon then takes its value. Within a
    // single call the order in which arguments are evaluated is not fixed, and pon could get the
    // pointer before it was set.
    auto* f_fis = con_calendario(fec_fis, QStringLiteral("fec_fis"));
    pon(0, 0, QStringLiteral("Fecha Factura:"), fec_fis, f_fis);
    auto* fila_rif = new QHBoxLayout;
    rif_fis = caja_texto(QStringLiteral("rif_fis"), 12);
    // Leaving this box looks up the contact in eventFilter.
    rif_fis->installEventFilter(this);
    rif_fis->setMinimumWidth(110);
    listin = formkit::boton_texto(QStringLiteral("Listin de Contactos"), QStringLiteral("listin"));
    fila_rif->addWidget(rif_fis);
    fila_rif->addWidget(listin);
    pon(0, 1, QStringLiteral("R.I.F.:"), rif_fis, fila_rif);
    // Each row gives the member to set, its object name, the maximum length, the caption, and then
    // the grid row, side and width that pon expects.
    const struct {
        QLineEdit** c;
        const char* nombre;
        int largo;
        const char* leyenda;
        int fila;
        int lado;
        int ancho;
    } textos[] = {
        {&raz_fis, "raz_fis", 100, "Razón Social:", 1, 0, 3},
        {&dir_fis, "dir_fis", 100, "Dirección Retención:", 2, 0, 3},
        {&maq_fis, "maq_fis", 10, "Maquina Fiscal:", 3, 0, 1},
        {&con_fis, "con_fis", 10, "Nro. de Control:", 3, 1, 1},
        {&fac_fis, "fac_fis", 20, "Nro. Factura:", 4, 0, 1},
        {&com_fis, "com_fis", ancho_comprobante, "Nro. Comprobante:", 4, 1, 1},
        {&ndeb_fis, "ndeb_fis", 10, "Nro. Nota Débito:", 5, 0, 1},
        {&ncre_fis, "ncre_fis", 10, "Nro. Nota Crédito:", 5, 1, 1},
        {&afe_fis, "afe_fis", 10, "Factura Afectada:", 6, 0, 1},
        {&por_fis, "por_fis", 6, "Porcentaje Retenido:", 6, 1, 1},
    };
    for (const auto& t : textos) {
        *t.c = caja_texto(QString::fromLatin1(t.nombre), t.largo);
        // Captions hold accented letters and are read as UTF-8; the object names above are plain
        // ASCII, so Latin-1 is enough for them.
        pon(t.fila, t.lado, QString::fromUtf8(t.leyenda), *t.c, nullptr, t.ancho);
    }
    // The mask "999.99": up to three digits and two decimals.
    por_fis->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?")), por_fis));
    formkit::pon_seleccion_al_entrar(por_fis);
    iva_fis = new QComboBox;
    iva_fis->setObjectName(QStringLiteral("iva_fis"));
    // The list positions are what indice_iva selects in muestra and what the handler below turns
    // back into a letter, so the items must stay in the order of clases_iva.
    iva_fis->addItems(clases_iva());
    pon(7, 0, QStringLiteral("Tipo de I.V.A.:"), iva_fis);
    // The hidden check box holds the value and the yes/no button is its visible face. muestra sets
    // the box and then refreshes the button, and toma reads the box.
    contribuye = new QCheckBox(factura);
    contribuye->setObjectName(QStringLiteral("contribuye"));
    contribuye->hide();
    contribuyente = new formkit::boton_si_no;
    contribuyente->setObjectName(QStringLiteral("contribuyente"));
    contribuyente->pon_caja(contribuye);
    contribuyente->setFixedSize(90, 30);
    contribuyente->Command1->setAccessibleName(QStringLiteral("Contribuyente"));
    auto* fila_si_no = new QHBoxLayout;
    fila_si_no->addWidget(contribuyente);
    fila_si_no->addStretch(1);
    // The caption and the tab order point at the inner button, the part of the control that takes
    // the focus.
    pon(7, 1, QStringLiteral("Contribuyente:"), contribuyente->Command1, fila_si_no);
    zet_fis = caja_texto(QStringLiteral("zet_fis"), 10);
    pon(8, 0, QStringLiteral("Reporte Zeta:"), zet_fis);
    auto* f_ret = con_calendario(fec_ret, QStringLiteral("fec_ret"));
    pon(8, 1, QStringLiteral("Fecha Retención:"), fec_ret, f_ret);
    capa->addWidget(factura, 1);
    // Takes what the window has beyond the box's edge while it is hidden.
    capa->addStretch(0);

    // Tab follows the fields in their order, then Guardar.
    QList<QWidget*> orden{codigo, lupa, concepto, referencia, monto, cuadra, tipo, presupuesto, fec_fis,
                          findChild<formkit::boton_fecha*>(QStringLiteral("calendario_fec_fis"))->fecha, rif_fis, listin,
                          raz_fis, dir_fis, maq_fis, con_fis, fac_fis, com_fis, ndeb_fis, ncre_fis, afe_fis, por_fis,
                          iva_fis, contribuyente->Command1, zet_fis, fec_ret,
                          findChild<formkit::boton_fecha*>(QStringLiteral("calendario_fec_ret"))->fecha, graba->Command1};
    // setTabOrder links two widgets at a time, so the chain is built in pairs from the front. A
    // new field has to be added to the list to get its place.
    for (qsizetype i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

    // Runs while the height is changing; muestra_factura starts it and paso_alto stops it on
    // arrival.
    reloj_alto_ = new QTimer(this);
    reloj_alto_->setObjectName(QStringLiteral("reloj_alto"));
    connect(reloj_alto_, &QTimer::timeout, this, &contab_renglon::paso_alto);
    ajuste_ = new formkit::ajustar_ventana(this);
    resize(ancho_ficha, alto_con_factura);

    // After a failure the card goes on and shows what the model holds.
    if (auto h = abre(modelo_); !h) hija([&] { mensaje = ctx_.srv.mensaje(h.error().mensaje); });
    // "C" and "V" add the book to the title; any other value leaves the plain title.
    const QString libro = modelo_.ellibro();
    pon_leyenda(QStringLiteral("Renglón de Asiento") + (libro == QLatin1String("C")   ? QStringLiteral(" - (Compra)")
                                                         : libro == QLatin1String("V") ? QStringLiteral(" - (Venta)")
                                                                                       : QString()));
    // The choices come from the opened model, so this cannot move above the opening.
    tipo->addItems(modelo_.tipos());
    tipo->setCurrentIndex(modelo_.indice_tipo());
    // The button writes the model's balance into the amount, an offer made for a new line and not
    // for an existing one.
    cuadra->setVisible(modelo_.nuevo());
    // valida_cuenta reads the code from its box and not from the model, so muestra has to fill the
    // boxes first.
    muestra();
    valida_cuenta();
    muestra_factura();
    // Larger than the main window: its size, scroll bars, the top left.
    ajuste_->pon_ajustar(true);

    connect(lupa, &QPushButton::clicked, this, [this] {
        // Read before the picker opens, because al_ganar_foco clears swinicio_ and a focus gain
        // may come when the picker closes. It is true once the window has had the focus; before
        // that, typed Tabs would have no proper place to start from.
        const bool tuvo_foco = !swinicio_;
        QString elegido;
        hija([&] { elegido = elige_cuenta ? elige_cuenta(this) : QString(); });
        codigo->setText(elegido);
        valida_cuenta();
        // A chosen account moves the focus on, as two typed Tabs.
        if (tuvo_foco && !elegido.trimmed().isEmpty()) formkit::teclea_tab(this, 2);
    });
    connect(cuadra, &QPushButton::clicked, this, [this] { monto->setText(monto_pantalla(modelo_.saldo())); });
    // activated fires on a user's choice and not on setCurrentIndex, so filling the card does not
    // run these handlers.
    connect(tipo, &QComboBox::activated, this, [this](int i) {
        // The typed text goes into the model first, so the change of type works on what the card
        // shows and not on older values.
        toma();
        modelo_.pon_tipo(i);
        muestra_factura();
    });
    connect(presupuesto, &QComboBox::activated, this, [this](int i) {
        // Position i in the box is element i of vinculos_, since valida_cuenta fills both
        // together. The bounds check covers an index with no link behind it.
        if (i >= 0 && i < static_cast<int>(vinculos_.size())) modelo_.l.presupu = vinculos_[static_cast<size_t>(i)].presupu;
    });
    // value(i) gives an empty text for an index outside the list instead of failing.
    connect(iva_fis, &QComboBox::activated, this, [this](int i) { modelo_.l.iva_fis = letra_iva(clases_iva().value(i)); });
    connect(listin, &QPushButton::clicked, this, [this] {
        // Without the right to the directory the notice is shown and the typed RIF stays as it is.
        if (core::f_negada(ctx_.e, QStringLiteral("listin"))) {
            hija([&] { ctx_.srv.aviso(ctx_.e.g.c_aviso1, QStringLiteral("No autorizado..."), core::icono::informacion); });
            return;
        }
        // Without a directory to pick from, the typed RIF stays.
        if (!elige_rif) return;
        QString rif;
        hija([&] { rif = elige_rif(this); });
        // Must come before the next line: toma copies the box's old RIF into the model and would
        // overwrite the chosen one. busca_rif then works on the new RIF, and muestra repaints the
        // card without losing the other typed fields.
        toma();
        modelo_.l.rif_fis = rif;
        modelo_.busca_rif();
        muestra();
    });
    elfoco = QStringLiteral("codigo");
    codigo->setFocus();
}

// Replaces the contents of the boxes, so typed text has to be taken with toma beforehand. The type
// and budget lists are not painted here; the constructor and valida_cuenta set them.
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
    // The percentage is kept in hundredths like the amount, so 75 percent is 7500 and appears with
    // two decimals.
    por_fis->setText(monto_pantalla(l.por_fis));
    iva_fis->setCurrentIndex(indice_iva(l.iva_fis));
    contribuye->setChecked(l.contribuye);
    // The button does not follow the box by itself when it is set from code, so it is told to
    // repaint.
    contribuyente->refresca();
    zet_fis->setText(l.zet_fis);
    fec_ret->setText(core::fecha_dma(l.fec_ret));
}

// Copies what was typed into the model, whether or not the numbers can be read. Budget link, type
// and tax class are absent because their handlers store them at the moment of choice. The result
// is false when the amount or the percentage does not parse; guardar acts on it, while the other
// callers go on without it.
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
    const auto m = lee_centimos(monto->text());
    const auto p = lee_centimos(por_fis->text());
    // An unreadable number leaves the model's previous value in place instead of turning it into
    // zero.
    if (m) l.monto = *m;
    if (p) l.por_fis = *p;
    return m && p;
}

// Judges the text in the box, not modelo_.l.codigo, so it works without a toma before it. An
// account the model does not accept hides the save button and turns the label red with a message
// in place of the name.
void contab_renglon::valida_cuenta() {
    const auto n = modelo_.cuenta(codigo->text());
    graba->setVisible(n.has_value());
    QPalette pal = nombre_cuenta->palette();
    pal.setColor(QPalette::Window, n ? QColor(Qt::white) : QColor(Qt::red));
    pal.setColor(QPalette::WindowText, n ? QColor(Qt::blue) : QColor(Qt::white));
    nombre_cuenta->setPalette(pal);
    nombre_cuenta->setText(n.value_or(QStringLiteral("Código de Cuenta No válido...")));
    // With no code there are no links to offer. The list keeps its old contents, hidden, until a
    // code is given.
    if (codigo->text().trimmed().isEmpty()) {
        presupuesto->hide();
        return;
    }
    // Links and list items are renewed together, because the handler of the list uses its position
    // as an index into vinculos_.
    vinculos_ = modelo_.vinculos(codigo->text());
    presupuesto->clear();
    int elegido = 0;
    for (size_t i = 0; i < vinculos_.size(); ++i) {
        presupuesto->addItem(vinculos_[i].nombre);
        // Position 0 is the default and is not compared. If the line's link equals the one at
        // position 2, elegido becomes 2; if none matches it stays 0.
        if (i > 0 && vinculos_[i].presupu == modelo_.l.presupu.trimmed()) elegido = static_cast<int>(i);
    }
    presupuesto->setCurrentIndex(elegido);
    // With a single entry there is nothing to choose, so the list appears from two entries on.
    presupuesto->setVisible(vinculos_.size() > 1);
}

// Runs from the constructor and after each choice of type. The model decides whether the box is
// seen; this method then picks the target height and the way to get there.
void contab_renglon::muestra_factura() {
    const bool ver = modelo_.muestra_factura();
    if (ver) {
        modelo_.al_mostrar_factura();
        // The model's step for a shown invoice may give the voucher number a value, so that box is
        // repainted; the other boxes keep what was typed.
        com_fis->setText(modelo_.l.com_fis);
    }
    factura->setVisible(ver);
    // Kept in a member because the timer steps read it later. A new choice during the movement
    // just changes the target, and paso_alto turns towards it.
    nuevoalto_ = ver ? alto_con_factura : borde_factura();
    // A fitted window keeps the main window's size and scrolls.
    if (ajuste_->ajustada()) return;
    // Before the window is on screen, as in the constructor, or with animation off, the height is
    // set in one go.
    if (!isVisible() || !formkit::config().animar) {
        resize(width(), nuevoalto_);
    } else {
        reloj_alto_->start(formkit::ms(20));
    }
    const core::globales* g = formkit::config().g;
    // A target taller than the main window is not animated: the timer stops, the size is set at
    // once and the window is fitted. A height of 0 in c_altoventana skips this.
    if (isVisible() && g && g->c_altoventana > 0 && nuevoalto_ > g->c_altoventana) {
        reloj_alto_->stop();
        resize(width(), nuevoalto_);
        ajuste_->pon_ajustar(true);
    }
}

int contab_renglon::borde_factura() {
    // Below the title bar as laid out: the body's top margin, the main area
    // and the gap above the box.
    layout()->activate();
    const QLayout* c = cuerpo()->layout();
    // For example, a body starting at 30 with a top margin of 9, a main area of 200 and a gap of 6
    // gives 245, the height at which the window ends just where the box would begin.
    return desplazable()->y() + c->contentsMargins().top() + principal_->sizeHint().height() + c->spacing();
}

// Covers half the remaining distance on each tick and jumps to the target once that half is 10 or
// less. From 300 to 600 the heights are 450, 525, 562, 581 and 600; the tick after that finds the
// target reached and stops the timer. Shrinking works alike, with a negative half.
void contab_renglon::paso_alto() {
    const int alto = height();
    if (alto == nuevoalto_) {
        reloj_alto_->stop();
        return;
    }
    // The first tick comes sooner than the rest: muestra_factura starts the timer with the shorter
    // interval.
    reloj_alto_->setInterval(formkit::ms(40));
    const int mitad = (nuevoalto_ - alto) / 2;
    resize(width(), std::abs(mitad) > 10 ? alto + mitad : nuevoalto_);
    // resize leaves the top left corner in place, so the window is centred again after each step.
    centra();
}

// The base goes first, while swinicio_ still has its earlier value. Afterwards the account button
// knows that the window has had the focus.
void contab_renglon::al_ganar_foco() {
    ventana::al_ganar_foco();
    swinicio_ = false;
}

bool contab_renglon::eventFilter(QObject* o, QEvent* e) {
    if (sale_del_campo(e)) {
        if (o == codigo) valida_cuenta();
        // A blank RIF is not looked up, so leaving the box empty keeps a name and address typed by
        // hand.
        if (o == rif_fis && !rif_fis->text().trimmed().isEmpty()) {
            // busca_rif works on the model's line, so the typed RIF has to be taken first. Just
            // the two boxes for name and address are repainted, which leaves the rest as typed.
            toma();
            modelo_.busca_rif();
            raz_fis->setText(modelo_.l.raz_fis);
            dir_fis->setText(modelo_.l.dir_fis);
        }
    }
    // The event is passed on after the checks, so the focus moves as usual.
    return ventana::eventFilter(o, e);
}

void contab_renglon::guardar() {
    if (!toma()) {
        // A typed amount that is not a number is refused, not read as zero.
        hija([&] { mensaje = ctx_.srv.mensaje(QStringLiteral("Verifique el monto indicado...")); });
        // The card stays open with the typed text for correction, and the model's grabar has not
        // been called.
        monto->setFocus();
        return;
    }
    auto r = modelo_.grabar();
    // A refusal or failure from the model shows its message and leaves the card open, with the
    // boxes untouched.
    if (!r) {
        hija([&] { mensaje = ctx_.srv.mensaje(r.error().mensaje); });
        return;
    }
    // The result is set before closing, because it is what exec hands back to the window that
    // opened the card.
    pon_resultado(r.valor());
    cierra();
}

}  // namespace ledger

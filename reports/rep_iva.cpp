/*
 * Drives the VAT printouts: one window class serves the purchase, sales and summary books through
 * a table of names, and another prints a single withholding voucher. Both follow the same path:
 * find the layout, open libror, check the input, call genera_iva, and pass its result to
 * imprime_p2, which reports a fault or an empty result, or prints p2. Each window closes all
 * tables on gaining focus, so generar opens what it needs every time. Required boxes are watched
 * by small event filters that the boxes own.
 */
#include "reports/rep_iva.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "formkit/buscar/buscar3.h"
#include "formkit/kit.h"
#include "ledger/sentencias.h"
#include "reports/elrepo.h"
#include "reports/llamada.h"

namespace reports {

namespace {

// One book's fixed texts and codes. The window name, registry keys and layout names are read as
// Latin-1 and must stay plain ASCII, while leyenda and titulo are read as UTF-8 and may hold
// accents.
struct datos_libro {
    const char* nombre;
    const char* leyenda;
    const char* titulo;  // xtitulo1
    const char* clave_resumen;
    const char* clave;
    const char* formato_resumen;
    const char* formato;
};

// Any value other than ventas or resumen falls through to compras, so a new book needs its own
// branch here. The entries are static, so the returned reference stays valid.
const datos_libro& datos_de(libro_iva l) {
    static const datos_libro compras{"rep_libro_compras", "Reporte Libro de Compras", "Reporte Libro de Compras",
                                     "RLC1", "RLC2", "rep_resu_compras", "rep_libro_compras"};
    static const datos_libro ventas{"rep_libro_ventas", "Reporte Libro de Ventas", "Reporte Libro de Ventas",
                                    "RLV1", "RLV2", "rep_resu_ventas", "rep_libro_ventas"};
    static const datos_libro resumen{"rep_resu_iva", "Resumen del I.V.A.", "Reporte Resumen I.V.A.",
                                     "RRI1", "RRI1", "rep_resu_iva", "rep_resu_iva"};
    return l == libro_iva::ventas ? ventas : l == libro_iva::resumen ? resumen : compras;
}

// A box that may not be left empty: on Tab or a click elsewhere the notice
// shows for a second and the focus goes to the box, or to the control named.
class exige_valor : public QObject {
public:
    // The box is the parent, so the guard dies with it and needs no other owner; without luego the
    // focus returns to the box itself.
    exige_valor(formkit::ventana* v, formkit::servicios_ventanas& srv, QLineEdit* caja, std::function<bool()> vacia,
                QString texto, QWidget* luego)
        : QObject(caja), v_(v), srv_(srv), caja_(caja), vacia_(std::move(vacia)), texto_(std::move(texto)),
          luego_(luego ? luego : caja) {
        caja->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // avisando_ stays set until the delayed step has finished, so focus changes caused by the
        // notice cannot queue a second one.
        if (o != caja_ || e->type() != QEvent::FocusOut || avisando_) return false;
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        // Only Tab, Shift+Tab and the mouse count; a window switch or a popup taking the focus
        // raises no notice.
        if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::MouseFocusReason) return false;
        if (!vacia_()) return false;
        avisando_ = true;
        // elfoco names the target ahead of the notice, while setFocus below moves the real focus
        // once hija returns.
        v_->elfoco = luego_->objectName();
        // After the focus has moved: the notice is a window of its own.
        QTimer::singleShot(0, this, [this] {
            v_->hija([this] { v_->mensaje = srv_.mensaje(texto_, 1); });
            luego_->setFocus(Qt::OtherFocusReason);
            avisando_ = false;
        });
        return false;
    }

private:
    formkit::ventana* v_;
    formkit::servicios_ventanas& srv_;
    QLineEdit* caja_;
    std::function<bool()> vacia_;
    QString texto_;
    QWidget* luego_;
    bool avisando_ = false;
};

void exige(formkit::ventana* v, formkit::servicios_ventanas& srv, QLineEdit* caja, std::function<bool()> vacia,
           const QString& texto, QWidget* luego = nullptr) {
    new exige_valor(v, srv, caja, std::move(vacia), texto, luego);
}

QLabel* encabezado(const QString& texto, const QString& nombre) {
    auto* l = new QLabel(texto);
    l->setObjectName(nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The frame's "Parámetros del Informe:" heading moved below the boxes above it.
void baja_parametros(marco_reporte* v) {
    // addRow appends, so callers run this after adding the rows meant to stand above the heading
    // and before those meant to stand below it. Without a label named "parametros" nothing moves.
    if (auto* t = v->findChild<QLabel*>(QStringLiteral("parametros"))) {
        v->cuerpo()->layout()->removeWidget(t);
        v->parametros()->addRow(t);
    }
}

QString elige_en_comprobantes(core::entorno& e, QWidget* padre) {
    if (!e.datos.abrir(QStringLiteral("libror"))) return {};
    const core::valor v = formkit::abre_buscar3(
        e,
        QStringLiteral("<ALIAS libror><CAMPOS fec_fis,raz_fis,com_fis><TITULOS Fecha,Razón Social,Comprobante>"
                       "<TIPOS DE CAMPO CCC><BUSCANDO UPPER(raz_fis)><RETORNO com_fis>"
                       "<VENTANA Comprobantes de Retención>"
                       "<FILTRO tipo = '1' AND compra AND actual AND NOT EMPTY(com_fis)><ORDENADO fec_fis>"
                       "<TITULO BUSCAR Razón Social>"),
        padre);
    // Any result that is not text becomes an empty string, which pulsa_buscar_comprobante then
    // writes into the box.
    return v.tipo() == core::tipo_valor::texto ? v.texto().trimmed() : QString();
}

// The steps shared after the rows: no rows, a fault, or the print.
void imprime_p2(marco_reporte& v, core::entorno& e, const core::resultado<int>& filas, llamada_reporte l,
                core::informe::dispositivos* d, const std::function<void(const QString&)>& avisa) {
    if (!filas) {
        // Cancelled faults end quietly; any other shows its own message, or the general one when
        // that is empty.
        if (filas.error().clase != core::clase_fallo::cancelado)
            avisa(filas.error().mensaje.isEmpty() ? QStringLiteral("Error al abrir el archivo...") : filas.error().mensaje);
        return;
    }
    if (filas.valor() == 0) {
        avisa(QStringLiteral("No hay información en las fechas indicadas..."));
        return;
    }
    l.cursor = QStringLiteral("p2");
    v.hija([&] { imprime(e, l, d); });
}

}  // namespace

rep_libro_iva::rep_libro_iva(shell::contexto& ctx, libro_iva libro, QWidget* padre)
    : marco_reporte(ctx, QString::fromLatin1(datos_de(libro).nombre), QString::fromUtf8(datos_de(libro).leyenda), padre),
      libro_(libro) {
    parametros()->addRow(encabezado(QStringLiteral("Fecha de la Factura:"), QStringLiteral("fecha_factura")));
    rango1 = agrega_fecha(QStringLiteral("Desde el:"), QStringLiteral("rango1"));
    rango2 = agrega_fecha(QStringLiteral("Hasta el:"), QStringLiteral("rango2"));
    rango_fechas = agrega_rangos(rango1, rango2, true);
    baja_parametros(this);
    // The summary window gets no switch, so generar tests check1 before reading it.
    if (libro != libro_iva::resumen) check1 = agrega_interruptor(QStringLiteral("Reporte Resumen?"), QStringLiteral("check1"));
    generar_boton = agrega_generar();
    // The inner lambda copies c, because the loop variable is gone by the time a box loses the
    // focus.
    for (formkit::caja_fecha* c : {rango1, rango2})
        exige(this, ctx_.srv, c, [c] { return c->vacia(); }, QStringLiteral("La fecha no puede estar vacia..."));
    resize(440, libro == libro_iva::resumen ? 250 : 280);
}

void rep_libro_iva::al_ganar_foco() {
    ctx_.e.datos.cerrar_todo();
    marco_reporte::al_ganar_foco();
}

void rep_libro_iva::generar() {
    const datos_libro& d = datos_de(libro_);
    QDate xrango1 = fecha_de(rango1), xrango2 = fecha_de(rango2);
    ordena_fechas(xrango1, xrango2);
    const bool xresumen = check1 && check1->isChecked();
    // With the switch on, the sales book looks up RLV1 and falls back on rep_resu_ventas; with it
    // off, RLV2 and rep_libro_ventas.
    const QString xrep2 = registro_reporte(ctx_.e, QString::fromLatin1(xresumen ? d.clave_resumen : d.clave));
    if (!ledger::abre_tablas(ctx_.e, {"libror"})) {
        avisa(QStringLiteral("Error al abrir el archivo..."));
        return;
    }
    if (!xrango1.isValid() || !xrango2.isValid()) {
        avisa(QStringLiteral("El Valor de las fechas es invalido..."));
        return;
    }
    llamada_reporte l;
    l.titulo = QString::fromUtf8(d.titulo);
    l.formato = nombre_archivo(xrep2.isEmpty() ? QString::fromLatin1(xresumen ? d.formato_resumen : d.formato) : xrep2);
    l.parametros = {{QStringLiteral("xrango1"), core::valor(xrango1)}, {QStringLiteral("xrango2"), core::valor(xrango2)}};
    // xresumen is passed only by windows with the switch, so the summary book's layout cannot
    // count on it.
    if (check1) l.parametros.push_back({QStringLiteral("xresumen"), core::valor(xresumen)});
    imprime_p2(*this, ctx_.e, genera_iva(ctx_.e, {libro_, xrango1, xrango2, {}}), l, dispositivos,
               [this](const QString& t) { avisa(t); });
}

rep_retencion::rep_retencion(shell::contexto& ctx, QWidget* padre)
    : marco_reporte(ctx, QStringLiteral("rep_retencion"), QStringLiteral("Reporte de Retenciones"), padre) {
    // Held as a replaceable function; pulsa_buscar_comprobante accepts an empty one and treats it
    // as nothing chosen.
    elige_comprobante = [this](QWidget* p) { return elige_en_comprobantes(ctx_.e, p); };
    compro = new QLineEdit;
    compro->setObjectName(QStringLiteral("compro"));
    compro->setAccessibleName(QStringLiteral("Comprobante a Imprimir:"));
    compro->setMaxLength(10);
    compro->setFixedWidth(110);
    buscar = new QToolButton;
    buscar->setObjectName(QStringLiteral("buscar"));
    const QPixmap lupa = formkit::imagen(QStringLiteral("buscar.png"));
    // Without the picture the button falls back on a text mark, so it does not show up blank.
    if (lupa.isNull())
        buscar->setText(QStringLiteral("…"));
    else
        buscar->setIcon(QIcon(lupa));
    buscar->setToolTip(QStringLiteral("Buscar Comprobante"));
    buscar->setAccessibleName(buscar->toolTip());
    buscar->setFixedSize(26, 24);
    connect(buscar, &QToolButton::clicked, this, &rep_retencion::pulsa_buscar_comprobante);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    fila->addWidget(compro);
    fila->addWidget(buscar);
    fila->addStretch(1);
    parametros()->addRow(QStringLiteral("Comprobante a Imprimir:"), fila);
    baja_parametros(this);
    generar_boton = agrega_generar();
    // An empty box sends the focus to the search button rather than back to the box.
    exige(this, ctx_.srv, compro, [this] { return compro->text().trimmed().isEmpty(); },
          QStringLiteral("Debe indicar el Comprobante de Retención a imprimir..."), buscar);
    resize(420, 190);
}

void rep_retencion::al_ganar_foco() {
    ctx_.e.datos.cerrar_todo();
    marco_reporte::al_ganar_foco();
}

void rep_retencion::pulsa_buscar_comprobante() {
    QString elegido;
    // elegido is filled inside hija and read right after it, so hija must run the function before
    // returning.
    hija([&] { elegido = elige_comprobante ? elige_comprobante(this) : QString(); });
    // An empty choice also clears what was typed before.
    compro->setText(elegido);
    elfoco = compro->objectName();
    compro->setFocus(Qt::OtherFocusReason);
}

void rep_retencion::generar() {
    // texto goes on to genera_iva as typed; only the emptiness check below trims it.
    const QString texto = compro->text();
    const QString xrep2 = registro_reporte(ctx_.e, QStringLiteral("RET1"));
    if (!ledger::abre_tablas(ctx_.e, {"libror"})) {
        avisa(QStringLiteral("Error al abrir el archivo..."));
        return;
    }
    if (texto.trimmed().isEmpty()) {
        avisa(QStringLiteral("El Valor de las fechas es invalido..."));
        return;
    }
    llamada_reporte l;
    l.titulo = QStringLiteral("Reporte Retención I.V.A.");
    l.formato = nombre_archivo(xrep2.isEmpty() ? QStringLiteral("rep_retencion") : xrep2);
    // This report is asked for by voucher, so both dates stay empty; the book windows do the
    // reverse and leave the voucher empty.
    imprime_p2(*this, ctx_.e, genera_iva(ctx_.e, {libro_iva::retencion, {}, {}, texto}), l, dispositivos,
               [this](const QString& t) { avisa(t); });
}

}  // namespace reports

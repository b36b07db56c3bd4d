/*
 * Builds the form of a report window row by row and runs its buttons. The constructor lays out the
 * title and an empty form, a derived window adds its rows through the agrega_ methods, and the
 * button from agrega_generar leads through generar_reporte to the window's own generar. Pickers
 * and messages run inside hija, and their results are read as soon as it returns. The quick ranges
 * write to the two boxes remembered in desde_ and hasta_.
 */
#include "reports/marco_reporte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

#include "core/base/fecha.h"
#include "formkit/buscar/buscar3.h"
#include "formkit/calendario.h"
#include "formkit/kit.h"
#include "ledger/sentencias.h"
#include "reports/rangos.h"

namespace reports {

namespace {

// Gives an empty text when the chart does not open or nothing was chosen. A choice comes back
// blank-filled to 20 characters, and those blanks count: en_rango compares over the bound's
// length, so a padded bound is matched against the whole code and a short typed one only against
// its beginning.
QString elige_en_cuentas(core::entorno& e, QWidget* padre) {
    if (!e.datos.abrir(QStringLiteral("cuenta"))) return {};
    const core::valor v = formkit::abre_buscar3(
        e,
        QStringLiteral("<ALIAS cuenta><CAMPOS codigo,nombre><TITULOS Código,Nombre de la Cuenta>"
                       "<BUSCANDO UPPER(nombre)><RETORNO codigo><VENTANA Cuentas de Detalle><FILTRO verdad>"
                       "<ORDENADO codigo><TITULO BUSCAR Nombre de la Cuenta>"),
        padre);
    const QString codigo = v.tipo() == core::tipo_valor::texto ? v.texto() : QString();
    return codigo.trimmed().isEmpty() ? QString() : codigo_pleno(codigo);
}

// The layout is created without a parent; the form's addRow takes it over together with both
// widgets. The closing stretch takes the spare width, so the button stays next to its box.
QHBoxLayout* fila_con_boton(QLineEdit* caja, QWidget* boton) {
    auto* f = new QHBoxLayout;
    f->setSpacing(4);
    f->addWidget(caja);
    f->addWidget(boton);
    f->addStretch(1);
    return f;
}

}  // namespace

marco_reporte::marco_reporte(shell::contexto& ctx, const QString& nombre, const QString& leyenda, QWidget* padre)
    : ventana(nombre, leyenda, QStringLiteral("sin-ayuda"), formkit::clase_barra::normal, padre), ctx_(ctx) {
    pon_aspecto(formkit::aspecto::solo_cerrar);
    elige_fecha = [](QDate actual, QWidget* p) { return formkit::elige_fecha(actual, p); };
    elige_cuenta = [this](QWidget* p) { return elige_en_cuentas(ctx_.e, p); };
    auto* capa = new QVBoxLayout(cuerpo());
    capa->setContentsMargins(16, 12, 16, 12);
    auto* titulo = new QLabel(QStringLiteral("Parámetros del Informe:"));
    titulo->setObjectName(QStringLiteral("parametros"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    capa->addWidget(titulo);
    parametros_ = new QFormLayout;
    parametros_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    capa->addLayout(parametros_);
    // Takes the spare height, which keeps the form at the top. agrega_generar appends its row
    // after this stretch, so the button ends up at the bottom.
    capa->addStretch(1);
}

formkit::caja_fecha* marco_reporte::agrega_fecha(const QString& etiqueta, const QString& nombre) {
    auto* caja = new formkit::caja_fecha(ctx_.srv, nombre);
    caja->pon_fecha(ctx_.e.hoy());
    caja->setAccessibleName(etiqueta);
    caja->setFixedWidth(100);
    auto* boton = new formkit::boton_fecha(nullptr, nombre);
    boton->setObjectName(QStringLiteral("cal_") + nombre);
    boton->fecha->setAccessibleName(boton->fecha->toolTip());
    // Esc in the picker keeps the box here, so the kit's own handler is replaced.
    QObject::disconnect(boton->fecha, &QPushButton::clicked, boton, nullptr);
    connect(boton->fecha, &QPushButton::clicked, this, [this, caja] { pulsa_calendario(caja); });
    boton->setFixedSize(26, 24);
    parametros_->addRow(etiqueta, fila_con_boton(caja, boton));
    // The first date box added becomes the start of the quick range and the second its end;
    // further boxes change neither. agrega_rangos replaces both with the boxes it is given.
    if (!desde_) desde_ = caja;
    else if (!hasta_) hasta_ = caja;
    return caja;
}

QComboBox* marco_reporte::agrega_rangos(formkit::caja_fecha* desde, formkit::caja_fecha* hasta, bool con_todo) {
    desde_ = desde;
    hasta_ = hasta;
    rangos_ = new QComboBox;
    rangos_->setObjectName(QStringLiteral("rango_fechas"));
    rangos_->setAccessibleName(QStringLiteral("Rango de Fechas"));
    rangos_->addItems(textos_rangos(con_todo));
    // activated fires only when the user picks an entry, also when it is the one already shown.
    // Filling the list therefore leaves the dates alone, and picking the same entry again restores
    // a range edited by hand.
    connect(rangos_, &QComboBox::activated, this, &marco_reporte::elige_rango);
    parametros_->addRow(QString(), rangos_);
    return rangos_;
}

QLineEdit* marco_reporte::agrega_cuenta(const QString& etiqueta, const QString& nombre) {
    auto* caja = new QLineEdit;
    caja->setObjectName(nombre);
    caja->setAccessibleName(etiqueta);
    // The full width of an account code, so a picked code, padded to 20 by codigo_pleno, fits
    // without being cut.
    caja->setMaxLength(20);
    caja->setMinimumWidth(170);
    auto* boton = new QToolButton;
    boton->setObjectName(QStringLiteral("buscar_") + nombre);
    const QPixmap lupa = formkit::imagen(QStringLiteral("buscar.png"));
    if (lupa.isNull())
        boton->setText(QStringLiteral("…"));
    else
        boton->setIcon(QIcon(lupa));
    boton->setToolTip(QStringLiteral("Buscar Cuenta"));
    boton->setAccessibleName(QStringLiteral("Buscar Cuenta"));
    boton->setFixedSize(26, 24);
    connect(boton, &QToolButton::clicked, this, [this, caja] { pulsa_buscar(caja); });
    parametros_->addRow(etiqueta, fila_con_boton(caja, boton));
    return caja;
}

// Returns a hidden check box that holds the state, while the user sees and presses the yes/no
// button tied to it by pon_caja. Windows read the check box, not the button.
QCheckBox* marco_reporte::agrega_interruptor(const QString& etiqueta, const QString& nombre) {
    // Needs cuerpo() as its parent: it goes into no layout, so nothing else would own it.
    auto* caja = new QCheckBox(cuerpo());
    caja->setObjectName(nombre);
    caja->hide();
    auto* si_no = new formkit::boton_si_no(nullptr, nombre);
    si_no->setObjectName(QStringLiteral("si_no_") + nombre);
    si_no->pon_caja(caja);
    si_no->Command1->setAccessibleName(etiqueta);
    si_no->setFixedSize(60, 24);
    parametros_->addRow(etiqueta, si_no);
    return caja;
}

QButtonGroup* marco_reporte::agrega_opciones(const QString& titulo, const QString& nombre, const QStringList& opciones) {
    auto* marco = new QGroupBox(titulo);
    marco->setObjectName(nombre);
    auto* capa = new QVBoxLayout(marco);
    auto* grupo = new QButtonGroup(marco);
    for (int i = 0; i < opciones.size(); ++i) {
        auto* b = new QRadioButton(opciones[i]);
        b->setObjectName(QStringLiteral("%1_%2").arg(nombre).arg(i + 1));
        capa->addWidget(b);
        // Ids count from 1, as the object names do, so checkedId() gives 1 for the first option.
        // With an empty list button(1) is null and checkedId() stays at -1.
        grupo->addButton(b, i + 1);
    }
    if (auto* primero = grupo->button(1)) primero->setChecked(true);
    parametros_->addRow(marco);
    return grupo;
}

QSpinBox* marco_reporte::agrega_nivel() {
    auto* nivel = new QSpinBox;
    nivel->setObjectName(QStringLiteral("nivel"));
    nivel->setAccessibleName(QStringLiteral("Nivel del Reporte:"));
    nivel->setRange(3, 9);
    nivel->setValue(3);
    nivel->setFixedWidth(50);
    auto* f = new QHBoxLayout;
    f->addWidget(nivel);
    f->addStretch(1);
    parametros_->addRow(QStringLiteral("Nivel del Reporte:"), f);
    return nivel;
}

QPushButton* marco_reporte::agrega_generar() {
    auto* b = formkit::boton_texto(QStringLiteral("Generar Reporte"), QStringLiteral("generar"));
    b->setAccessibleName(b->text());
    b->setMinimumSize(150, 34);
    connect(b, &QPushButton::clicked, this, &marco_reporte::generar_reporte);
    auto* f = new QHBoxLayout;
    f->addStretch(1);
    f->addWidget(b);
    f->addStretch(1);
    // The cast relies on the constructor having given cuerpo() a QVBoxLayout; another kind of
    // layout there would make it invalid.
    static_cast<QVBoxLayout*>(cuerpo()->layout())->addLayout(f);
    return b;
}

// Depends on the "cal_" and "buscar_" prefixes that agrega_fecha and agrega_cuenta put before the
// box's name. Null when the box has neither button.
QWidget* marco_reporte::boton_de(const QString& caja) const {
    if (auto* w = findChild<QWidget*>(QStringLiteral("cal_") + caja)) return w;
    return findChild<QWidget*>(QStringLiteral("buscar_") + caja);
}

void marco_reporte::pulsa_calendario(formkit::caja_fecha* caja) {
    ctx_.e.g.wfecha1 = QDate();
    QDate elegida;
    hija([&] { elegida = elige_fecha ? elige_fecha(fecha_de(caja), this) : QDate(); });
    // Leaving the calendar without a date keeps both the box's date and the focus as they were,
    // unlike pulsa_buscar, which overwrites its box.
    if (!elegida.isValid()) return;
    caja->pon_fecha(elegida);
    caja->setFocus(Qt::OtherFocusReason);
}

void marco_reporte::pulsa_buscar(QLineEdit* caja) {
    QString elegido;
    hija([&] { elegido = elige_cuenta ? elige_cuenta(this) : QString(); });
    // Closing the picker without a choice empties the box.
    caja->setText(elegido);
}

void marco_reporte::elige_rango(int entrada) {
    const par_fechas r = rango_rapido(entrada, ctx_.e.hoy());
    if (desde_) desde_->pon_fecha(r.desde);
    if (hasta_) hasta_->pon_fecha(r.hasta);
}

void marco_reporte::generar_reporte() {
    // An impossible date is refused by its box before any step runs.
    if (!formkit::caja_fecha::aceptan_todas(this)) return;
    // Expected failures come back as results and are reported by generar itself. This catches what
    // is thrown, because Qt does not support exceptions leaving a slot.
    try {
        generar();
    } catch (const std::exception&) {
        avisa(QStringLiteral("No se pudo hacer el reporte"));
    }
}

void marco_reporte::avisa(const QString& texto) {
    hija([&] { mensaje = formkit::f_mmm(ctx_.srv, texto); });
}

bool marco_reporte::abre_libros() {
    if (ledger::abre_tablas(ctx_.e, {"libror", "libro", "cuenta"})) return true;
    avisa(QStringLiteral("Error al abrir los archivos..."));
    return false;
}

bool marco_reporte::hay_filas(const core::resultado<bool>& hay, const QString& sin_filas) {
    // A failure and an empty run are different answers: valor() may be read only once the failure
    // is ruled out. Either way the caller gets false and can simply return.
    if (!hay) {
        // A cancelled step has spoken for itself.
        if (hay.error().clase != core::clase_fallo::cancelado)
            avisa(hay.error().mensaje.isEmpty() ? QStringLiteral("Error al abrir los archivos...") : hay.error().mensaje);
        return false;
    }
    if (!hay.valor()) avisa(sin_filas);
    return hay.valor();
}

void marco_reporte::showEvent(QShowEvent* e) {
    ventana::showEvent(e);
    // Only the first showing places the window; shown again, it stays where the user moved it.
    if (colocada_) return;
    colocada_ = true;
    // Centred across the screen, just below the collapsed hub's title bar.
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect();
    const int tope = static_cast<int>(ctx_.e.g.eltope) + barra()->height();
    // center() and top() include the screen's own offset, so this also holds on a second monitor.
    // On a screen 1920 wide starting at 0, the centre is 959 and a window 440 wide goes to 739.
    if (pantalla.isValid()) move(pantalla.center().x() - width() / 2, pantalla.top() + tope);
}

// Adds no "Generar Reporte" button, so nothing in this window starts the empty generar; that
// override exists because the base declares it pure.
reporte_pendiente::reporte_pendiente(shell::contexto& ctx, const QString& nombre, const QString& leyenda, QWidget* padre)
    : marco_reporte(ctx, nombre, leyenda, padre) {
    auto* aviso = new QLabel(QStringLiteral("Este reporte estará disponible en una próxima versión."));
    aviso->setObjectName(QStringLiteral("pendiente"));
    parametros()->addRow(aviso);
    resize(420, 160);
}

}  // namespace reports

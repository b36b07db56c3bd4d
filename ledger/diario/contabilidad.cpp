/*
 * Runs the window that shows the entries above and the lines of the current entry below, with
 * filters, editing commands and moves. An editing command notes what must be read again in accion,
 * accionren, registro and regren, and opens its window through hija; recargar later uses those
 * values and resets them. From there refresca_asientos fills the entry list and cargadetalle the
 * lines, totals and buttons, while the balance run is queued to follow in al_dia. cargando_ marks
 * selection changes made by the code, so that they are not handled as the user's.
 */
#include "ledger/diario/contabilidad.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "core/datos/entorno.h"
#include "formkit/ajustar_ventana.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "ledger/diario/asientos_ventanas.h"
#include "ledger/diario/contab_asiento.h"
#include "ledger/cierres/contab_cierre.h"
#include "ledger/cierres/contab_cierre_anula.h"
#include "ledger/diario/contab_compro.h"
#include "ledger/cuentas/contab_cuentas.h"
#include "ledger/cierres/contab_duplicar.h"
#include "ledger/periodos/contab_periodo.h"
#include "ledger/diario/contab_renglon.h"
#include "ledger/cierres/contab_renumera.h"
#include "ledger/plan_cuentas.h"
#include "ledger/rejilla_lectura.h"

Q_LOGGING_CATEGORY(lc_contabilidad, "tarvo.contabilidad")

namespace ledger {

namespace {

// The line card reads the entry back from the memo; a failed write is logged
// and the card still opens, as it did before the memo was checked.
void anota_memo(const contabilidad_modelo& m) {
    if (auto h = m.graba_memo(); !h)
        qCWarning(lc_contabilidad).noquote() << h.error().mensaje << h.error().lugar << h.error().detalle;
}

QComboBox* lista_eleccion(const QString& nombre, const QString& items) {
    auto* c = new QComboBox;
    c->setObjectName(nombre);
    c->addItems(items.split(QLatin1Char(',')));
    return c;
}

QLineEdit* solo_lectura(const QString& nombre) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QFrame* marco(QWidget* dentro, const QString& nombre) {
    auto* f = new QFrame;
    f->setObjectName(nombre);
    // Without this the frame would not paint its own background, and the 3 pixel margin left
    // around the list could not serve as the coloured border marca_grilla gives it.
    f->setAutoFillBackground(true);
    auto* c = new QVBoxLayout(f);
    c->setContentsMargins(3, 3, 3, 3);
    c->addWidget(dentro);
    return f;
}

QTableView* lista_de(QAbstractItemModel* m, const QString& nombre) {
    QTableView* v = vista_lista(m);
    v->setObjectName(nombre);
    v->horizontalHeader()->setSectionsMovable(false);
    // Fixed sections keep the user from dragging widths and heights; the caller sets the widths
    // and may give one column another mode afterwards.
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font, so a larger one is not cut: a font 16 pixels high gives
    // rows of 22.
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    v->setWordWrap(false);
    return v;
}

}  // namespace

// ---- the hub ----

contabilidad::contabilidad(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("contabilidad"), QStringLiteral("Asientos Contables"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::fondo, padre),
      ctx_(ctx),
      modelo_(ctx.e),
      rejilla_a_(new rejilla_asientos(modelo_, ctx.e.g, this)),
      rejilla_r_(new rejilla_renglones(modelo_, this)),
      saldos_([this] { al_dia(); }, this) {
    // The openers are callable members that give back a window's result, which abre() stores in
    // accion or accionren. A dialog built inside one lives on the stack, so it is gone when the
    // call returns.
    abre_compro = [this](const QString& modo, std::int64_t fila) {
        contab_compro c(ctx_, modo, fila, this);
        return c.exec();
    };
    abre_renglon = [this](const QString& argumento) {
        contab_renglon c(ctx_, argumento, this);
        return c.exec();
    };
    abre_cuentas = [this] {
        return abre_contab_cuentas(
            ctx_,
            [this](QWidget* p, QDate f, const QString& n) {
                contab_asiento a(ctx_, f, n, p);
                a.exec();
            },
            this);
    };
    abre_duplicar = [this](std::int64_t fila) {
        contab_duplicar d(ctx_, fila, QStringLiteral("EDITAR"), this);
        return d.exec();
    };
    abre_cierre = [this] {
        contab_cierre c(ctx_, this);
        return c.exec();
    };
    abre_renumera = [this] {
        contab_renumera r(ctx_, this);
        return r.exec();
    };
    abre_periodo = [this] { return abre_contab_periodo(ctx_, this); };

    // The order matters: arma_menu uses the menu and the period button made by arma_arriba, and
    // conecta needs the widgets and both lists' selection models to exist.
    auto* capa = new QVBoxLayout(cuerpo());
    arma_arriba(capa);
    arma_menu();
    arma_listas(capa);
    arma_pie(capa);
    conecta();

    if (auto h = modelo_.abrir(); !h) {
        // The hub cannot work without its tables: it closes at once.
        ctx_.srv.mensaje(h.error().mensaje.isEmpty() ? QStringLiteral("Error al abrir los archivos...")
                                                     : h.error().mensaje);
        // The constructor still runs to its end; abre_contabilidad reads this flag and returns
        // without showing the window.
        salida = true;
    }
    // The items stand in the same order as the model's periods, because the chosen position is
    // what elige_periodo receives.
    for (const periodo_lista& p : modelo_.periodos()) combo_periodo->addItem(p.etiqueta);
    // The journal print comes with the report windows.
    b_imprimir->pon_activar(false);
    // A non-zero accion makes the first recargar query the entries, and 1 means without a row to
    // go back to.
    accion = 1;
    accionren = 1;
    registro = 0;
    regren = 0;
    // While the model has no current entry this hides the detail list and its title; recargar
    // calls it again once the entries are loaded.
    marca_grilla();
    pon_botones();
    resize(1000, 680);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
}

// Menu button, search box, choice lists and period.
void contabilidad::arma_arriba(QVBoxLayout* capa) {
    auto* arriba = new QHBoxLayout;
    comandos = new formkit::menu_desplegable(QStringLiteral("comandos"), cuerpo());
    boton_menu = comandos->boton();
    arriba->addWidget(boton_menu, 0, Qt::AlignTop);

    auto* busca = new QGroupBox;
    auto* gb = new QGridLayout(busca);
    dn = caja_texto(QStringLiteral("dn"), 10);
    hn = caja_texto(QStringLiteral("hn"), 10);
    bnombre = caja_texto(QStringLiteral("bnombre"), 50);
    df = new formkit::caja_fecha(ctx_.srv, QStringLiteral("df"));
    hf = new formkit::caja_fecha(ctx_.srv, QStringLiteral("hf"));
    cal_df = new formkit::boton_fecha(nullptr, QStringLiteral("df"));
    cal_hf = new formkit::boton_fecha(nullptr, QStringLiteral("hf"));
    for (auto* c : {cal_df, cal_hf}) {
        c->setFixedSize(26, 26);
        c->fecha->setToolTip(QStringLiteral("Permite seleccionar una fecha en el Calendario"));
        c->fecha->setAccessibleName(QStringLiteral("Calendario"));
    }
    limpiar = new QToolButton;
    limpiar->setObjectName(QStringLiteral("limpiar"));
    limpiar->setText(QStringLiteral("X"));
    formkit::pon_icono(limpiar, QStringLiteral("limpiar"));
    limpiar->setToolTip(QStringLiteral("Limpiar Valores de la Búsqueda"));
    // A braced list deduces its type when all its items share one, so the common base is spelled
    // out for text boxes and date boxes together.
    for (QLineEdit* c : std::initializer_list<QLineEdit*>{dn, hn, df, hf}) c->setMaximumWidth(100);
    gb->addWidget(new QLabel(QStringLiteral("Rango de Asientos")), 0, 0);
    gb->addWidget(dn, 0, 1);
    gb->addWidget(hn, 0, 3);
    gb->addWidget(limpiar, 0, 5);
    gb->addWidget(new QLabel(QStringLiteral("Rango de Fechas")), 1, 0);
    gb->addWidget(df, 1, 1);
    gb->addWidget(cal_df, 1, 2);
    gb->addWidget(hf, 1, 3);
    gb->addWidget(cal_hf, 1, 4);
    gb->addWidget(new QLabel(QStringLiteral("  Contenido de la Descripción")), 2, 0);
    gb->addWidget(bnombre, 2, 1, 1, 5);
    arriba->addWidget(busca, 1);

    auto* eleccion = new QGroupBox(QStringLiteral("Selección de"));
    auto* ge = new QGridLayout(eleccion);
    ge->addWidget(new QLabel(QStringLiteral("Asiento a mostrar")), 0, 0, 1, 2);
    // The position of each item is the value filtro() hands to the model, so changing the order of
    // these lists changes what a choice means.
    estatus_combo = lista_eleccion(QStringLiteral("estatus_combo"), QStringLiteral("Todos,Actuales,Diferidos"));
    consaldo = lista_eleccion(QStringLiteral("consaldo"), QStringLiteral("Todos,Cuadrados,Pendientes,En Cero"));
    origen = lista_eleccion(QStringLiteral("origen"), QStringLiteral("Todos,Normal,Integrado"));
    libros = lista_eleccion(QStringLiteral("libros"), QStringLiteral("Todos,Ventas,Compras"));
    const QStringList rotulos{QStringLiteral("Estatus"), QStringLiteral("Con Saldo"), QStringLiteral("Origen"),
                              QStringLiteral("Libros")};
    int n = 0;
    for (QComboBox* c : {estatus_combo, consaldo, origen, libros}) {
        // Two columns of label over list: n = 0 and 1 take rows 1 and 2, n = 2 and 3 take rows 3
        // and 4. The labels above must keep the order of this loop.
        ge->addWidget(new QLabel(rotulos[n]), 1 + 2 * (n / 2), n % 2);
        ge->addWidget(c, 2 + 2 * (n / 2), n % 2);
        ++n;
    }
    arriba->addWidget(eleccion);

    auto* caja_periodo = new QVBoxLayout;
    caja_periodo->addWidget(new QLabel(QStringLiteral("Periodo")));
    auto* fp = new QHBoxLayout;
    combo_periodo = new QComboBox;
    combo_periodo->setObjectName(QStringLiteral("combo_periodo"));
    b_periodo = formkit::boton_comando(QStringLiteral("b_periodo"), QStringLiteral("…"), QString(),
                                       QStringLiteral("periodo"), 30, 26);
    b_periodo->Command1->setToolTip(QStringLiteral("Fijar Periodo"));
    fp->addWidget(combo_periodo);
    fp->addWidget(b_periodo);
    caja_periodo->addLayout(fp);
    caja_periodo->addStretch(1);
    arriba->addLayout(caja_periodo);
    capa->addLayout(arriba);
}

// The slide-down menu's commands, over the lists.
void contabilidad::arma_menu() {
    b_cuentas = comandos->agrega(QStringLiteral("b_cuentas"), QStringLiteral("Cuentas"),
                                 QStringLiteral("Cuentas Contables y Presupuesto"));
    b_recalcular = comandos->agrega(QStringLiteral("b_recalcular"), QStringLiteral("Recalcular"),
                                    QStringLiteral("Recalcula los saldos de cuentas"));
    b_duplicar = comandos->agrega(QStringLiteral("b_duplicar"), QStringLiteral("Duplicar"),
                                  QStringLiteral("Duplica el Asistento Seleccionado"));
    b_imprimir = comandos->agrega(QStringLiteral("b_imprimir"), QStringLiteral("Imprimir"),
                                  QStringLiteral("Imprime los Asientos"));
    // The layout returned here is passed with the next three commands, which places them together
    // under one heading; the commands before it go straight into the menu.
    QHBoxLayout* cierres = comandos->grupo(QStringLiteral("Cierres"));
    b_crear = comandos->agrega(QStringLiteral("b_crear"), QStringLiteral("Crear"),
                               QStringLiteral("Genera el Asiento de Cierre del Periodo"), cierres);
    b_anular = comandos->agrega(QStringLiteral("b_anular"), QStringLiteral("Anular"),
                                QStringLiteral("Anular el Ultimo Cierre"), cierres);
    b_renumerar = comandos->agrega(QStringLiteral("b_renumerar"), QStringLiteral("Renumerar"),
                                   QStringLiteral("Renumera Último Ejercicio Cerrado"), cierres);
    comandos->termina();
    // The box keeps its place in the focus chain after the top row, where
    // Tab from the unrolled box goes on to the entry list.
    QWidget::setTabOrder(b_periodo->Command1, comandos);
}

// The entry list, the moves through it and help, then the line list.
void contabilidad::arma_listas(QVBoxLayout* capa) {
    titulo_asientos = new QLabel(QStringLiteral("Asientos Registrados"));
    titulo_asientos->setObjectName(QStringLiteral("titulo_asientos"));
    titulo_asientos->setAutoFillBackground(true);
    // The title is watched too, so a press on it makes its list the active one, which still works
    // when the list has no rows to press.
    titulo_asientos->installEventFilter(this);
    capa->addWidget(titulo_asientos);
    lista_asientos = lista_de(rejilla_a_, QStringLiteral("lista_asientos"));
    lista_asientos->setColumnWidth(0, 90);
    lista_asientos->setColumnWidth(1, 100);
    lista_asientos->setColumnWidth(2, 420);
    for (int c = 3; c < 7; ++c) lista_asientos->setColumnWidth(c, 36);
    // The description column takes the width the others leave, whatever width it was given above.
    lista_asientos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    lista_asientos->viewport()->installEventFilter(this);
    marco_asientos = marco(lista_asientos, QStringLiteral("marco_asientos"));
    capa->addWidget(marco_asientos, 3);

    // Moves through the entry list, and help.
    auto* nav = new QHBoxLayout;
    b_inicio = formkit::boton_texto(QStringLiteral("Inicio"), QStringLiteral("b_inicio"));
    b_final = formkit::boton_texto(QStringLiteral("Final"), QStringLiteral("b_final"));
    b_mes = formkit::boton_texto(QStringLiteral("Mes Actual"), QStringLiteral("b_mes"));
    b_ultimo = formkit::boton_texto(QStringLiteral("Último Trabajado"), QStringLiteral("b_ultimo"));
    for (auto* b : {b_inicio, b_final, b_mes, b_ultimo}) nav->addWidget(b);
    nav->addWidget(new QLabel(QStringLiteral("  Ir a una fecha")));
    ir_fecha = new formkit::caja_fecha(ctx_.srv, QStringLiteral("ir_fecha"));
    cal_ir = new formkit::boton_fecha(nullptr, QStringLiteral("ir_fecha"));
    cal_ir->setFixedSize(26, 26);
    nav->addWidget(ir_fecha);
    nav->addWidget(cal_ir);
    nav->addStretch(1);
    duda1 = new formkit::boton_duda;
    duda1->setObjectName(QStringLiteral("duda1"));
    duda1->comentario = QStringLiteral(
        "Primero cree el asiento contable con Agregar en la lista de asientos; luego toque la lista de detalle y "
        "agregue sus renglones. El botón de menú, arriba a la izquierda, lleva a las demás opciones. Mientras no "
        "existan asientos no se muestra ningún detalle.");
    duda1->audio = QStringLiteral("zpl_que_hacer01.mp3");
    duda2 = new formkit::boton_duda;
    duda2->setObjectName(QStringLiteral("duda2"));
    duda2->izquierda = true;
    duda2->comentario = QStringLiteral(
        "Columnas de la lista de asientos:\n"
        "Tipo: el libro del asiento (Normal, Compra o Venta).\n"
        "*: si el asiento está cuadrado, en cero o descuadrado.\n"
        "Sta: si el asiento está actualizado o diferido; los diferidos no afectan los saldos de las cuentas.\n"
        "Int: si el asiento procede de la integración.");
    for (auto* d : {duda1, duda2}) {
        d->setFixedSize(30, 30);
        nav->addWidget(d);
    }
    capa->addLayout(nav);

    // Line list.
    titulo_detalle = new QLabel(QStringLiteral("Detalle Asiento Contable"));
    titulo_detalle->setObjectName(QStringLiteral("titulo_detalle"));
    titulo_detalle->setAutoFillBackground(true);
    titulo_detalle->installEventFilter(this);
    capa->addWidget(titulo_detalle);
    lista_lineas = lista_de(rejilla_r_, QStringLiteral("lista_lineas"));
    lista_lineas->setColumnWidth(0, 150);
    lista_lineas->setColumnWidth(1, 100);
    lista_lineas->setColumnWidth(2, 380);
    lista_lineas->setColumnWidth(3, 140);
    lista_lineas->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lista_lineas->viewport()->installEventFilter(this);
    marco_detalle = marco(lista_lineas, QStringLiteral("marco_detalle"));
    // Against the 3 of the entry list, this 2 shares spare height three to two; when marca_grilla
    // hides this frame the entry list takes it all.
    capa->addWidget(marco_detalle, 2);
}

// Editing commands, line order and the totals.
void contabilidad::arma_pie(QVBoxLayout* capa) {
    auto* abajo = new QHBoxLayout;
    auto* toque = new QGroupBox(QStringLiteral("Toque un Registro para"));
    auto* ct = new QHBoxLayout(toque);
    b_agregar = formkit::boton_comando(QStringLiteral("b_agregar"), QStringLiteral("Agregar"), QString(),
                                       QStringLiteral("nuevo"), 80, 56);
    b_editar = formkit::boton_comando(QStringLiteral("b_editar"), QStringLiteral("Editar"), QString(),
                                      QStringLiteral("editar"), 80, 56);
    b_borrar = formkit::boton_comando(QStringLiteral("b_borrar"), QStringLiteral("Borrar"), QString(),
                                      QStringLiteral("borrar"), 80, 56);
    for (auto* b : {b_agregar, b_editar, b_borrar}) ct->addWidget(b);
    abajo->addWidget(toque);
    b_orden = formkit::boton_comando(QStringLiteral("b_orden"), QStringLiteral("Orden"),
                                     QStringLiteral("Mostrar Original"), QStringLiteral("orden"), 80, 56);
    abajo->addWidget(b_orden, 0, Qt::AlignBottom);
    auto* estatus = new QFrame;
    estatus->setObjectName(QStringLiteral("estatus"));
    estatus->setFrameShape(QFrame::StyledPanel);
    auto* ce = new QGridLayout(estatus);
    cuenta = solo_lectura(QStringLiteral("cuenta"));
    debitos = solo_lectura(QStringLiteral("debitos"));
    creditos = solo_lectura(QStringLiteral("creditos"));
    diferencia = solo_lectura(QStringLiteral("diferencia"));
    // Amounts are aligned to the right so that their decimals can be compared between boxes.
    for (auto* c : {debitos, creditos, diferencia}) c->setAlignment(Qt::AlignRight);
    ce->addWidget(new QLabel(QStringLiteral("Cuenta:")), 0, 0);
    ce->addWidget(cuenta, 0, 1, 1, 5);
    ce->addWidget(new QLabel(QStringLiteral("DEBITOS:")), 1, 0);
    ce->addWidget(debitos, 1, 1);
    ce->addWidget(new QLabel(QStringLiteral("CREDITOS")), 1, 2);
    ce->addWidget(creditos, 1, 3);
    ce->addWidget(new QLabel(QStringLiteral("DIFERENCIA")), 1, 4);
    ce->addWidget(diferencia, 1, 5);
    abajo->addWidget(estatus, 1);
    capa->addLayout(abajo);
}

// Re-query triggers and the commands.
void contabilidad::conecta() {
    // textEdited reports typing but not text set by code, so clearing the boxes further down does
    // not ask for the list once per box.
    for (QLineEdit* c : {dn, hn, bnombre})
        connect(c, &QLineEdit::textEdited, this, [this] { pide_lista(formkit::tras_tecla_ms); });
    for (QLineEdit* c : {df, hf})
        connect(c, &QLineEdit::editingFinished, this, [this] { pide_lista(formkit::tras_foco_ms); });
    // Text set by code emits no editingFinished, so the calendar buttons need a request of their
    // own.
    for (formkit::boton_fecha* c : {cal_df, cal_hf})
        connect(c->fecha, &QPushButton::clicked, this, [this] { pide_lista(formkit::tras_foco_ms); });
    // activated is emitted for a choice by the user, not when code fills a list or moves its
    // index.
    for (QComboBox* c : {estatus_combo, consaldo, origen, libros})
        connect(c, &QComboBox::activated, this, [this] { pide_lista(formkit::tras_foco_ms); });
    connect(limpiar, &QToolButton::clicked, this, [this] {
        for (QLineEdit* c : std::initializer_list<QLineEdit*>{dn, hn, bnombre, df, hf}) c->clear();
        pide_lista(formkit::tras_foco_ms);
    });
    connect(combo_periodo, &QComboBox::activated, this, [this](int i) {
        // The model is told the period before the reload is asked for, because filtro() does not
        // carry it. Filling this list from llena_periodos does not come through here, so a reload
        // cannot set off another one.
        modelo_.elige_periodo(i);
        pide_lista(formkit::tras_foco_ms);
    });

    // Commands.
    connect(b_cuentas->Command1, &QPushButton::clicked, this, &contabilidad::cuentas);
    connect(b_recalcular->Command1, &QPushButton::clicked, this, &contabilidad::recalcular);
    connect(b_duplicar->Command1, &QPushButton::clicked, this, &contabilidad::duplicar);
    connect(b_imprimir->Command1, &QPushButton::clicked, this, &contabilidad::imprimir);
    connect(b_crear->Command1, &QPushButton::clicked, this, &contabilidad::crear_cierre);
    connect(b_anular->Command1, &QPushButton::clicked, this, &contabilidad::anular);
    connect(b_renumerar->Command1, &QPushButton::clicked, this, &contabilidad::renumerar);
    connect(b_periodo->Command1, &QPushButton::clicked, this, &contabilidad::fijar_periodo);
    connect(b_agregar->Command1, &QPushButton::clicked, this, &contabilidad::agregar);
    connect(b_editar->Command1, &QPushButton::clicked, this, &contabilidad::editar);
    connect(b_borrar->Command1, &QPushButton::clicked, this, &contabilidad::borrar);
    connect(b_orden->Command1, &QPushButton::clicked, this, &contabilidad::cambia_orden);
    connect(b_inicio, &QPushButton::clicked, this, &contabilidad::ir_inicio);
    connect(b_final, &QPushButton::clicked, this, &contabilidad::ir_final);
    connect(b_mes, &QPushButton::clicked, this, &contabilidad::ir_mes_actual);
    connect(b_ultimo, &QPushButton::clicked, this, &contabilidad::ir_ultimo);
    connect(ir_fecha, &QLineEdit::editingFinished, this, &contabilidad::ir_a_fecha);
    connect(cal_ir->fecha, &QPushButton::clicked, this, &contabilidad::ir_a_fecha);
    // The selection model comes with the view's present model. Giving the view another model later
    // would replace it and leave this connection on the old one.
    connect(lista_asientos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &contabilidad::al_cambiar_asiento);
    connect(lista_lineas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &contabilidad::al_cambiar_linea);
}

void contabilidad::pide_lista(int milisegundos) {
    // The delay alone would not bring new rows: recargar queries the entries when accion is not 0,
    // and otherwise just redraws what the model holds.
    accion = 1;
    pide_recarga(milisegundos);
}

void contabilidad::avisa(const QString& texto) {
    // The result is kept in mensaje, and while that is set al_ganar_foco does not ask for a
    // balance run; recargar clears it.
    hija([&] { mensaje = ctx_.srv.mensaje(texto); });
}

filtro_asientos contabilidad::filtro() const {
    filtro_asientos f;
    f.desde_numero = dn->text();
    f.hasta_numero = hn->text();
    f.desde_fecha = core::desde_dma(df->text());
    f.hasta_fecha = core::desde_dma(hf->text());
    f.descripcion = bnombre->text();
    f.estatus = estatus_combo->currentIndex();
    f.saldo = consaldo->currentIndex();
    f.origen = origen->currentIndex();
    f.libros = libros->currentIndex();
    return f;
}

void contabilidad::al_ganar_foco() {
    // The menu is rolled up on gaining the focus as well as on losing it, so it does not stay open
    // over the lists after another window closes.
    comandos->oculta();
    // A returning card or confirmation: the balance run follows the reload.
    if (!mensaje && !salida && recarga_pendiente()) saldos_pedidos_ = true;
    // The base handler comes last, so the balance flag is already set by the time a reload runs.
    ventana::al_ganar_foco();
}

void contabilidad::al_perder_foco() {
    comandos->oculta();
    ventana::al_perder_foco();
}

void contabilidad::llena_periodos() {
    // A failed read returns before the list is cleared, so the periods shown before remain
    // available.
    if (auto h = modelo_.carga_periodos(); !h) return avisa(h.error().mensaje);
    combo_periodo->clear();
    for (const periodo_lista& p : modelo_.periodos()) combo_periodo->addItem(p.etiqueta);
    combo_periodo->setCurrentIndex(0);
}

void contabilidad::recargar() {
    // A card open over the hub reads the work tables: they are not rebuilt
    // under it.
    if (tapada()) return pide_recarga(formkit::tras_foco_ms);
    // Painting is held back while both lists are rebuilt, which avoids showing entries beside the
    // lines of another one. A return added before updates are enabled again would leave the window
    // frozen.
    setUpdatesEnabled(false);
    QString falla;
    // Noted now because both values are cleared before marca_grilla runs, and that call has to
    // wait until the lists are filled.
    const bool habia = accion != 0 || accionren != 0;
    if (accion != 0) {
        // An accion of 1 drops the remembered entry. Other values keep it: al_dia sets 2 together
        // with the current entry's row so that the query can return to it.
        if (accion == 1) registro = 0;
        // The failure is kept and shown at the very end, since a message opened here would appear
        // with painting off and the lists half done.
        if (auto h = modelo_.consulta(filtro(), registro); !h && falla.isEmpty()) falla = h.error().mensaje;
        registro = 0;
        if (elperiodo) llena_periodos();
    }
    // The flag lasts for one reload even when unused: a command that ends with accion at 0 skips
    // the query, and the periods are not read again.
    elperiodo = false;
    accion = 0;
    accionren = 0;
    mensaje = false;
    // This runs even without a query, and through cargadetalle it also rereads the lines, which is
    // how a change kept in accionren becomes visible.
    refresca_asientos();
    if (habia) marca_grilla();
    setUpdatesEnabled(true);
    if (saldos_pedidos_) {
        // The flag is cleared before the run is queued, so one request gives one run; queuing it
        // lets the lists show before the balances are computed.
        saldos_pedidos_ = false;
        saldos_.pide(1);
    }
    if (!falla.isEmpty()) avisa(falla);
}

bool contabilidad::tapada() const {
    // The hub is itself run with exec(), so it is normally the active modal window; a different
    // one means a card or message stands over it.
    const QWidget* arriba = QApplication::activeModalWidget();
    return arriba && arriba != this;
}

void contabilidad::al_dia() {
    // While another window covers the hub the run is put off and tried again after a short delay,
    // so the tables are not changed under that window.
    if (tapada()) return saldos_.pide(formkit::tras_foco_ms);
    // The list showed first with the totals stored; once per opening they
    // are recomputed from the lines, and the list follows when any differed.
    if (!totales_al_dia_) {
        // Set before the run, so a failure is reported once and not repeated at each later balance
        // run.
        totales_al_dia_ = true;
        auto r = modelo_.saldos_libro();
        if (!r) return avisa(r.error().mensaje);
        if (r.valor() > 0) {
            // The current entry's row is kept before reloading, otherwise the user would lose the
            // place in the list when totals are corrected.
            const fila_asiento* a = modelo_.asiento();
            registro = a ? a->registro : 0;
            accion = 2;
            recargar();
        }
    }
    // Account balances are computed on each run, after the entry totals, while those totals are
    // checked here just the first time.
    if (auto h = modelo_.saldos_cuentas(); !h) avisa(h.error().mensaje);
}

void contabilidad::refresca_asientos() {
    // Renewing the grid and setting the current row both change the selection. Without this guard
    // al_cambiar_asiento would write a passing position into the model and load lines needlessly;
    // cargadetalle is called once at the end instead.
    cargando_ = true;
    rejilla_a_->renueva();
    const int i = modelo_.actual();
    if (i >= 0) {
        const QModelIndex x = rejilla_a_->index(i, 0);
        lista_asientos->setCurrentIndex(x);
        lista_asientos->scrollTo(x);
    } else {
        // With no current entry the view goes to the end of the list instead of staying wherever
        // it was.
        lista_asientos->scrollToBottom();
    }
    cargando_ = false;
    cargadetalle();
}

void contabilidad::cargadetalle(bool original) {
    // regren names the line to return to and serves for this load alone. After a failure the
    // message is shown and the boxes are still filled from what the model holds.
    if (auto h = modelo_.carga_lineas(original, regren); !h) avisa(h.error().mensaje);
    regren = 0;
    // The same guard as for the entries, here keeping al_cambiar_linea quiet while the rows are
    // replaced.
    cargando_ = true;
    rejilla_r_->renueva();
    if (modelo_.linea_actual() >= 0) lista_lineas->setCurrentIndex(rejilla_r_->index(modelo_.linea_actual(), 0));
    cargando_ = false;
    muestra_cuenta();
    debitos->setText(monto_pantalla(modelo_.debitos()));
    creditos->setText(monto_pantalla(modelo_.creditos()));
    diferencia->setText(monto_pantalla(modelo_.diferencia()));
    // The caption names the order the next press will bring, not the one on screen.
    b_orden->pon_textos(QStringLiteral("Orden"),
                        modelo_.original() ? QStringLiteral("Mostrar Ordenado") : QStringLiteral("Mostrar Original"));
    pon_botones();
}

void contabilidad::muestra_cuenta() {
    // Without a current line the box keeps the last name shown.
    if (const linea_asiento* l = modelo_.linea()) cuenta->setText(modelo_.nombre_cuenta(l->codigo));
}

// Outside the period a new entry can still be added from the entry list, but editing, deleting and
// adding lines are off. With the line list active and en false, all three buttons are disabled.
void contabilidad::pon_botones() {
    const bool en = modelo_.en_periodo();
    b_agregar->pon_activar(grilla == 1 || en);
    b_editar->pon_activar(en);
    b_borrar->pon_activar(en);
    // The captions follow the active list, so the same button reads "Editar Asiento" or "Editar
    // Detalle" according to what it will act on.
    const QString de = grilla == 1 ? QStringLiteral(" Asiento") : QStringLiteral(" Detalle");
    b_agregar->pon_textos(QStringLiteral("Agregar"), QStringLiteral("Agregar") + de);
    b_editar->pon_textos(QStringLiteral("Editar"), QStringLiteral("Editar") + de);
    b_borrar->pon_textos(QStringLiteral("Borrar"), QStringLiteral("Borrar") + de);
}

void contabilidad::marca_grilla() {
    const core::globales& g = ctx_.e.g;
    auto pinta_lista = [&](QTableView* v, QFrame* m, QLabel* t, bool activa) {
        QPalette p = v->palette();
        p.setColor(QPalette::Base, formkit::color(activa ? g.cc_blanco : g.cc_gris));
        v->setPalette(p);
        formkit::pinta(m, formkit::color(activa ? g.cc_azul : g.cc_blanco), formkit::color(g.cc_negro));
        formkit::pinta(t, formkit::color(activa ? g.cc_azul : g.cc_rata), formkit::color(g.cc_blanco));
    };
    pinta_lista(lista_asientos, marco_asientos, titulo_asientos, grilla == 1);
    pinta_lista(lista_lineas, marco_detalle, titulo_detalle, grilla == 2);
    // The detail pane is shown or hidden just while the entry list is active, so the line list
    // does not vanish while the user is working in it.
    if (grilla == 1) {
        const bool hay = modelo_.asiento() != nullptr;
        marco_detalle->setVisible(hay);
        titulo_detalle->setVisible(hay);
    }
}

void contabilidad::activa(int cual) {
    if (cual != 1 && cual != 2) return;
    grilla = cual;
    marca_grilla();
    // Going back to the entries reloads the lines of the current one; without an entry there is
    // nothing to load.
    if (cual == 1 && modelo_.asiento()) cargadetalle();
    // Needed on its own because cargadetalle, which also sets the buttons, is skipped for the line
    // list.
    pon_botones();
}

void contabilidad::al_cambiar_asiento(const QModelIndex& i) {
    if (cargando_) return;
    // An invalid index, as when the selection is emptied, becomes -1, the model's value for no
    // current row.
    modelo_.pon_actual(i.isValid() ? i.row() : -1);
    cargadetalle();
}

void contabilidad::al_cambiar_linea(const QModelIndex& i) {
    if (cargando_) return;
    modelo_.pon_linea(i.isValid() ? i.row() : -1);
    muestra_cuenta();
}

bool contabilidad::eventFilter(QObject* o, QEvent* e) {
    // A filter sees the press before the list does, so the active list changes first and the row
    // selection follows. The event is passed on, not consumed.
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == lista_asientos->viewport() || o == titulo_asientos) activa(1);
        if (o == lista_lineas->viewport() || o == titulo_detalle) activa(2);
    }
    return ventana::eventFilter(o, e);
}

// ---- editing commands ----

QString contabilidad::argumento_renglon(const QString& modo) {
    // Gives for example "EDITAR,t_lib,t_libr,-150.00", which entrada_de_argumento splits at the
    // commas: mode, two table aliases and the difference. The amount's text must therefore hold no
    // comma of its own.
    return modo + QStringLiteral(",t_lib,t_libr,") + texto_diferencia(modelo_.diferencia());
}

// The model's step of a command, carried out: its refusal shown, or the
// state the reload after it needs set and its window opened.
void contabilidad::ejecuta(orden_hub o) {
    const paso_hub p = modelo_.orden(o, grilla);
    // A refusal returns before any field is touched, so a rejected command leaves the pending
    // reload state as it was.
    if (p.no) return avisa(p.no->texto);
    // Each optional value is copied when the model gave one; those it left out keep what they
    // held.
    if (p.registro) registro = *p.registro;
    if (p.regren) regren = *p.regren;
    if (p.accion) accion = *p.accion;
    if (p.elperiodo) elperiodo = true;
    if (p.memo) anota_memo(modelo_);
    // The window comes last because it is modal: anything placed after it would run once the user
    // had closed it, too late for the reload state.
    abre(p);
}

void contabilidad::abre(const paso_hub& p) {
    const QString pregunta = QStringLiteral("Desea Borrar el registro indicado?");
    const QString boton = QStringLiteral("Si, Eliminar");
    const std::int64_t fila = p.fila;
    switch (p.abre) {
    case destino_hub::ninguno: return;
    // The result decides the next reload: 0 leaves nothing to query, while any other value makes
    // recargar read the entries again.
    case destino_hub::cabecera: return hija([&] { accion = abre_compro(p.modo, fila); });
    case destino_hub::renglon: {
        // The argument is built before the window opens, so it carries the difference of the entry
        // as currently loaded.
        const QString argumento = argumento_renglon(p.modo);
        return hija([&] { accionren = abre_renglon(argumento); });
    }
    case destino_hub::borra_asiento:
        return hija([&] {
            // The deletion is handed to the confirmation as a function together with the database;
            // choosing Borrar by itself removes nothing. The row number is captured by value.
            accion = ctx_.srv.opcion(
                pregunta, boton, [this, fila] { return borra_asiento(ctx_.e, fila); }, &ctx_.e.datos.db());
        });
    case destino_hub::borra_renglon:
        return hija([&] {
            accionren = ctx_.srv.opcion(
                pregunta, boton, [this, fila] { return borra_linea(ctx_.e, fila); }, &ctx_.e.datos.db());
        });
    case destino_hub::cuentas: return hija([&] { accion = abre_cuentas(); });
    case destino_hub::duplicar: return hija([&] { accion = abre_duplicar(fila); });
    case destino_hub::imprimir: {
        // The constructor assigns no print opener, so this does nothing until one is provided.
        // Printing returns no result, so accion is not changed here.
        if (!abre_imprimir) return;
        const int posicion = consaldo->currentIndex();
        return hija([&] { abre_imprimir(posicion); });
    }
    case destino_hub::cierre: return hija([&] { accion = abre_cierre(); });
    case destino_hub::renumera: return hija([&] { accion = abre_renumera(); });
    case destino_hub::periodo: return hija([&] { accion = abre_periodo(); });
    }
}

void contabilidad::agregar() {
    // A disabled button sends no clicks, but the method can also be called directly; the test
    // makes the button's state count in both cases.
    if (b_agregar->Command1->isEnabled()) ejecuta(orden_hub::agregar);
}

void contabilidad::editar() {
    if (b_editar->Command1->isEnabled()) ejecuta(orden_hub::editar);
}

void contabilidad::borrar() {
    if (b_borrar->Command1->isEnabled()) ejecuta(orden_hub::borrar);
}

// ---- menu commands ----

void contabilidad::cuentas() { ejecuta(orden_hub::cuentas); }

void contabilidad::recalcular() {
    // Entry totals come before account balances, and a failure in the first stops the second, so
    // success is reported after both have finished.
    auto r = modelo_.saldos_libro();
    if (!r) return avisa(r.error().mensaje);
    if (auto h = modelo_.saldos_cuentas(); !h) return avisa(h.error().mensaje);
    // The stored totals may have changed, so the next reload must query the entries again and not
    // just redraw them.
    accion = 1;
    // The message's result is not kept: the focus gain after it reloads.
    hija([&] { ctx_.srv.mensaje(QStringLiteral("Recalculo finalizado exitosamente..."), 1); });
    // The balances were just run.
    saldos_pedidos_ = false;
}

void contabilidad::duplicar() { ejecuta(orden_hub::duplicar); }

void contabilidad::imprimir() { ejecuta(orden_hub::imprimir); }

void contabilidad::crear_cierre() { ejecuta(orden_hub::crear_cierre); }

void contabilidad::anular() {
    // The closing to annul is looked up first, because the question shown to the user comes with
    // it; when the lookup fails, its message is shown and no state changes.
    auto a = busca_anulacion(ctx_.e);
    if (!a) return avisa(a.error().mensaje);
    // Annulling a closing affects the periods, so their list is read again, provided the
    // confirmation leaves accion other than 0.
    elperiodo = true;
    // The callback captures its own copy, so the closing that is annulled is the same one the
    // question described.
    const anulacion_cierre datos = a.valor();
    hija([&] {
        accion = ctx_.srv.opcion(
            datos.pregunta, QStringLiteral("Si, Eliminar"), [this, datos] { return anula_cierre(ctx_.e, datos); },
            &ctx_.e.datos.db());
    });
}

void contabilidad::renumerar() { ejecuta(orden_hub::renumerar); }

void contabilidad::fijar_periodo() { ejecuta(orden_hub::fijar_periodo); }

// Asks for the opposite of the order shown and reloads the lines alone; the entry list is not
// touched.
void contabilidad::cambia_orden() { cargadetalle(!modelo_.original()); }

// ---- moves through the entry list ----

void contabilidad::mueve_a(int fila) {
    // The model moves first, as refresca_asientos takes the row from it. A -1 leaves no current
    // entry and scrolls to the end.
    modelo_.pon_actual(fila);
    refresca_asientos();
}

void contabilidad::ir_inicio() { mueve_a(modelo_.asientos().empty() ? -1 : 0); }

// With 12 entries this goes to row 11; an empty list gives 0 - 1 = -1, the same no-row value
// ir_inicio passes.
void contabilidad::ir_final() { mueve_a(static_cast<int>(modelo_.asientos().size()) - 1); }

void contabilidad::ir_mes_actual() {
    const QDate hoy = ctx_.e.hoy();
    // On 17 March the search asks for 1 March.
    mueve_a(modelo_.fila_desde(QDate(hoy.year(), hoy.month(), 1)));
}

void contabilidad::ir_ultimo() {
    const auto memo = modelo_.lee_memo();
    // With no entry remembered the list stays where it is.
    if (!memo) return;
    mueve_a(modelo_.fila_de(memo->first, memo->second));
}

void contabilidad::ir_a_fecha() {
    const QDate d = core::desde_dma(ir_fecha->text());
    // editingFinished also comes when the box merely loses the focus, so text that is not a date
    // is passed over without a message.
    if (!d.isValid()) return;
    // The search starts one day before the date typed: 10 March asks from 9 March. A negative row
    // means none was found, and the current entry is kept.
    const int i = modelo_.fila_desde(d.addDays(-1));
    if (i < 0) return avisa(QStringLiteral("No existe aproximación a la fecha indicada..."));
    mueve_a(i);
}

void abre_contabilidad(shell::contexto& ctx, QWidget* padre) {
    contabilidad v(ctx, padre);
    // The constructor has already told the user why the tables could not be opened, so nothing
    // more is shown here.
    if (v.salida) return;
    v.exec();
}

}  // namespace ledger

/*
 * Shows the rows of contab_cuentas_modelo in a two-page window and turns clicks into calls on that
 * model. A change of page, period or search text asks for a deferred reload: recargar fills the
 * grid with stored figures and queues refrescar, which loads again with the balances brought up to
 * date. registro carries the row to highlight across a child window, and accion tells
 * al_ganar_foco whether that row still counts. The grid keeps only a reference to the model, so a
 * load or a page change has to be followed by renueva.
 */
#include "ledger/cuentas/contab_cuentas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "core/datos/entorno.h"
#include "formkit/ajustar_ventana.h"
#include "ledger/cuentas/contab_cuentas_detalle.h"
#include "ledger/rejilla_lectura.h"
#include "ledger/cuentas/contab_cuentas_ficha.h"

namespace ledger {

namespace {

const QString marca_visible = QStringLiteral("✓");

}  // namespace

int rejilla_plan::filas() const { return static_cast<int>(m_.filas().size()); }

// The budget page has one more amount before the mark, so "*" moves from column 3 to column 4.
// data, titulos and al_clic all depend on this position.
int rejilla_plan::columna_marca() const { return m_.actual() == plan::contable ? 3 : 4; }

QVariant rejilla_plan::data(const QModelIndex& i, int rol) const {
    // The row is checked before it indexes the vector, because data reads the model's current
    // rows, and a load replaces them before renueva runs.
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const fila_plan& f = m_.filas()[static_cast<size_t>(i.row())];
    const bool contable = m_.actual() == plan::contable;
    if (rol == Qt::BackgroundRole) return QColor(Qt::white);
    // Right alignment is for amounts: column 2 on the accounting page, columns 2, 3 and 5 on the
    // budget page.
    if (rol == Qt::TextAlignmentRole && i.column() >= 2 && i.column() != columna_marca())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    // Tested before the switch because the mark's column depends on the page. Column 3 returns
    // here on the accounting page but reaches case 3 on the budget page, and the default is then
    // column 5, pre_ini.
    if (i.column() == columna_marca()) return m_.marcada(f.codigo) ? marca_visible : QString();
    switch (i.column()) {
    case 0: return f.codigo;
    case 1: return f.nombre;
    case 2: return monto_pantalla(contable ? f.saldo : f.pre_eje);
    case 3: return monto_pantalla(f.saldo);
    default: return monto_pantalla(f.pre_ini);
    }
}

// The order must agree with the columns in data, and "*" must stand at the index columna_marca
// gives. The lists are static because a reference to them is returned.
const QStringList& rejilla_plan::titulos() const {
    static const QStringList contables = {QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Saldo"),
                                          QStringLiteral("*")};
    static const QStringList presupuesto = {QStringLiteral("Código"),    QStringLiteral("Nombre"),
                                            QStringLiteral("Ejecutado"), QStringLiteral("Saldo"),
                                            QStringLiteral("*"),         QStringLiteral("Presupuesto")};
    return m_.actual() == plan::contable ? contables : presupuesto;
}

// Repaints the cells without renewing the grid, for changes that leave the rows as they are, such
// as a mark. An empty grid is skipped, since it has no last cell to name.
void rejilla_plan::redibuja() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// modelo_ is built before rejilla_, which takes a reference to it. The member order in the class
// decides this, so it must not be changed.
contab_cuentas::contab_cuentas(shell::contexto& ctx, abre_asiento asiento, QWidget* padre)
    : ventana(QStringLiteral("contab_cuentas"), QStringLiteral("Cuentas"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::fondo, padre),
      ctx_(ctx),
      asiento_(std::move(asiento)),
      modelo_(ctx.e),
      rejilla_(new rejilla_plan(modelo_, this)),
      refresco_([this] { refrescar(); }, this) {
    auto* capa = new QVBoxLayout(cuerpo());
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Buscar:")));
    buscar = new QLineEdit;
    buscar->setObjectName(QStringLiteral("buscar"));
    arriba->addWidget(buscar, 1);
    limpiar = new QToolButton;
    limpiar->setObjectName(QStringLiteral("limpiar"));
    limpiar->setText(QStringLiteral("X"));
    arriba->addWidget(limpiar);
    arriba->addWidget(new QLabel(QStringLiteral("Periodo:")));
    periodo = new QComboBox;
    periodo->setObjectName(QStringLiteral("periodo"));
    arriba->addWidget(periodo);
    capa->addLayout(arriba);

    paginas = new QTabBar;
    paginas->setObjectName(QStringLiteral("paginas"));
    paginas->addTab(QStringLiteral("Contables"));
    paginas->addTab(QStringLiteral("Presupuesto"));
    capa->addWidget(paginas);
    lista = vista_lista(rejilla_);
    lista->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    capa->addWidget(lista, 1);

    auto* botones = new QHBoxLayout;
    importar = formkit::boton_comando(QStringLiteral("importar"), QStringLiteral("Importar"),
                            QStringLiteral("Importar Plan Estandar"), QStringLiteral("importar"));
    nuevo = formkit::boton_comando(QStringLiteral("nuevo"), QStringLiteral("Nuevo"), QStringLiteral("Crear un nuevo registro"),
                         QStringLiteral("nuevo"));
    editar = formkit::boton_comando(QStringLiteral("editar"), QStringLiteral("Editar"),
                          QStringLiteral("Editar el registro seleccionado"), QStringLiteral("editar"));
    borrar = formkit::boton_comando(QStringLiteral("borrar"), QStringLiteral("Borrar"),
                          QStringLiteral("Eliminar los registros seleccionados"), QStringLiteral("borrar"));
    movimiento = formkit::boton_comando(QStringLiteral("movimiento"), QStringLiteral("Movimiento"),
                              QStringLiteral("Movimientos de los registros seleccionados"),
                              QStringLiteral("movimiento"));
    duplicar = formkit::boton_comando(QStringLiteral("duplicar"), QStringLiteral("Duplicar"),
                            QStringLiteral("Duplicar Plan Contable"), QStringLiteral("duplicar"));
    for (auto* b : {importar, nuevo, editar, borrar, movimiento, duplicar}) botones->addWidget(b);
    botones->addStretch(1);
    capa->addLayout(botones);
    // The window starts on the first page, and al_cambiar_pagina shows this button only on the
    // second.
    duplicar->hide();

    // Connected after the tabs are added, since QTabBar emits currentChanged on receiving its
    // first tab and al_cambiar_pagina uses buttons and a list that did not exist yet at that
    // point.
    connect(paginas, &QTabBar::currentChanged, this, &contab_cuentas::al_cambiar_pagina);
    connect(buscar, &QLineEdit::textChanged, this, [this] { pide_recarga(formkit::tras_tecla_ms); });
    // Clearing a box that is already empty emits no textChanged, so the reload is also asked for
    // here.
    connect(limpiar, &QToolButton::clicked, this, [this] {
        buscar->clear();
        pide_recarga(formkit::tras_tecla_ms);
    });
    // activated reports only a choice by the user, so filling the box below asks for no reload.
    // The index goes straight to the model, which is why the items must follow the order of
    // periodos().
    connect(periodo, &QComboBox::activated, this, [this](int i) {
        modelo_.elige_periodo(i);
        pide_recarga(formkit::tras_foco_ms);
    });
    connect(lista, &QTableView::clicked, this, &contab_cuentas::al_clic);
    connect(importar->Command1, &QPushButton::clicked, this, &contab_cuentas::al_importar);
    connect(nuevo->Command1, &QPushButton::clicked, this, [this] { abre_ficha(true); });
    connect(editar->Command1, &QPushButton::clicked, this, [this] { abre_ficha(false); });
    connect(borrar->Command1, &QPushButton::clicked, this, &contab_cuentas::al_borrar);
    connect(movimiento->Command1, &QPushButton::clicked, this, &contab_cuentas::al_movimiento);
    connect(duplicar->Command1, &QPushButton::clicked, this, &contab_cuentas::al_duplicar);

    // A failed read is reported but does not stop the window: the box gets whatever periods the
    // model holds.
    if (auto h = modelo_.carga_periodos(); !h) avisa(h.error().mensaje);
    for (const periodo_lista& p : modelo_.periodos()) periodo->addItem(p.etiqueta);
    // The standard chart is installed from its template when missing.
    (void)sql_de(ctx_.e, QStringLiteral("zmodelo"));
    pon_resultado(2);
    // Same state as after a creation, so the first gain of focus leaves registro at 0.
    accion = 1;
    registro = 0;
    resize(860, 600);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
}

// The row is -1 when nothing is highlighted, and it is compared with the model's rows, not the
// grid's. abre_ficha and al_movimiento rely on 0 meaning no record.
std::int64_t contab_cuentas::actual() const {
    const int i = lista->currentIndex().row();
    const auto& v = modelo_.filas();
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].registro : 0;
}

// mensaje keeps the outcome of the message, so that al_ganar_foco can tell a return from a message
// from a return from another child window.
void contab_cuentas::avisa(const QString& texto) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto); });
}

void contab_cuentas::al_ganar_foco() {
    // After a creation, an import, a copy or a deletion the list starts
    // at its first row; after an edit it shows the edited row again.
    if (!mensaje && accion == 1) registro = 0;
    ventana::al_ganar_foco();
}

// Uses up registro and accion: both are set back to 0 after the highlight is placed, so a later
// reload does not act on an old edit or creation.
void contab_cuentas::recargar() {
    // The list shows at once with the figures the last balance run stored;
    // the run for the chosen period follows and refreshes them.
    auto h = modelo_.cargar(buscar->text(), false);
    // The grid is renewed even when the load failed, so that it matches the rows the model now
    // holds before any message opens.
    rejilla_->renueva();
    if (!modelo_.filas().empty()) lista->selectRow(modelo_.fila_de(registro));
    registro = 0;
    accion = 0;
    // A failed load returns here, so refresco_ is not queued and the same failure is not reported
    // a second time.
    if (!h) {
        avisa(h.error().mensaje);
        return;
    }
    refresco_.pide(1);
}

// Takes the highlight from the list and not from registro, which recargar has already set to 0. It
// is read before the load because the load replaces the rows, and the user may have moved since
// the first one.
void contab_cuentas::refrescar() {
    const std::int64_t elegido = actual();
    auto h = modelo_.cargar(buscar->text(), true);
    rejilla_->renueva();
    if (!modelo_.filas().empty()) lista->selectRow(modelo_.fila_de(elegido));
    if (!h) avisa(h.error().mensaje);
}

void contab_cuentas::al_cambiar_pagina(int i) {
    // The page is set in the model first, since the titles, the mark column and the cells are all
    // chosen from modelo_.actual().
    modelo_.pon_plan(i == 0 ? plan::contable : plan::presupuesto);
    for (int t = 0; t < paginas->count(); ++t) paginas->setTabTextColor(t, t == i ? Qt::black : Qt::darkGray);
    importar->setVisible(i == 0);
    movimiento->setVisible(i == 0);
    duplicar->setVisible(i == 1);
    rejilla_->renueva();
    // The pages have four and six columns, so the stretch of the name column is set again once the
    // grid is renewed.
    lista->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    pide_recarga(formkit::tras_foco_ms);
}

// Only a click in the "*" column marks. The highlight then moves one row down, ready for the next
// one, and stays where it is on the last row.
void contab_cuentas::al_clic(const QModelIndex& i) {
    if (!i.isValid() || i.column() != rejilla_->columna_marca()) return;
    modelo_.marca(modelo_.filas()[static_cast<size_t>(i.row())].codigo);
    rejilla_->redibuja();
    if (i.row() + 1 < rejilla_->rowCount()) lista->selectRow(i.row() + 1);
    // One marked end is enough for the movements, since the detail model lets a single code stand
    // for both. The budget page is left out because the button is hidden there.
    if (modelo_.actual() == plan::contable)
        movimiento->pon_activar(!modelo_.desde().isEmpty() || !modelo_.hasta().isEmpty());
}

void contab_cuentas::abre_ficha(bool es_nuevo) {
    if (!es_nuevo && actual() == 0) {
        avisa(QStringLiteral("Selecciones un registro para editar..."));
        return;
    }
    // Kept so that recargar highlights the edited row again; 0 for a new record.
    registro = es_nuevo ? 0 : actual();
    const bool contable = modelo_.actual() == plan::contable;
    // The card reads its mode from these tags: NUEVO makes it ignore the record number, CONTABLE
    // selects the accounting chart, and TITULO gives the window title.
    const QString etiqueta =
        (es_nuevo ? QStringLiteral("<NUEVO>") : QStringLiteral("<EDITAR>")) +
        (contable ? QStringLiteral("<TITULO  Contable><TEMPORAL t_cc><ARCHIVO cuenta><CONTABLE>")
                  : QStringLiteral("<TITULO  Presupuesto><TEMPORAL t_pp><ARCHIVO presupuesto>"));
    // A local copy, since recargar sets registro back to 0.
    const std::int64_t fila = registro;
    hija([&] {
        contab_cuentas_ficha ficha(ctx_, etiqueta, fila, this);
        // The card's result lands in accion; a value of 1 makes al_ganar_foco drop the row kept in
        // registro.
        accion = ficha.exec();
    });
}

// Three cases: with both ends marked the range is deleted, with only one end marked nothing
// happens, and with none the highlighted row is deleted.
void contab_cuentas::al_borrar() {
    const QString& d = modelo_.desde();
    const QString& h = modelo_.hasta();
    if (!d.isEmpty() && !h.isEmpty()) {
        core::respuesta r = core::respuesta::no;
        hija([&] {
            r = ctx_.srv.pregunta(ctx_.e.g.c_aviso1,
                                  QStringLiteral("Se eliminaran las cuentas de detalle que NO posean movimientos.\n"
                                                 "Desdea Eliminar este grupo de Cuentas?"),
                                  core::botones::si_no, core::icono::pregunta, core::respuesta::no);
            // Set by hand because the answer goes to r; al_ganar_foco then leaves registro alone
            // on the return from the question.
            mensaje = true;
        });
        if (r != core::respuesta::si) return;
        auto n = modelo_.borra_rango();
        if (!n) {
            avisa(n.error().mensaje);
            return;
        }
        // The deletion runs after the question has closed, so the focus handler is called by hand
        // instead of waiting for a window to close. When no account was deleted the list stays as
        // it is.
        if (n.valor() > 0) {
            accion = 1;
            al_ganar_foco();
        }
        return;
    }
    if (!d.isEmpty() || !h.isEmpty()) return;
    const int i = lista->currentIndex().row();
    // revisa_borrar takes the row's position, while borra below takes the record number.
    if (auto m = modelo_.revisa_borrar(i)) {
        avisa(m->texto);
        return;
    }
    // Read before the question opens and captured by value, so the deletion concerns this record
    // even if the highlight changes meanwhile.
    const std::int64_t reg = actual();
    hija([&] {
        accion = ctx_.srv.opcion(QStringLiteral("Desea Borrar el registro indicado?"), QStringLiteral("Si, Eliminar"),
                                 [this, reg] { return modelo_.borra(reg); }, &ctx_.e.datos.db());
    });
}

// The refusal is checked before the question is asked. The import itself is handed to opcion
// together with the database, and the outcome comes back in accion.
void contab_cuentas::al_importar() {
    if (auto m = modelo_.revisa_importar()) {
        avisa(m->texto);
        return;
    }
    hija([&] {
        accion = ctx_.srv.opcion(QStringLiteral("Desea Importar el Plan de Cuentas Contables del Sistema?"),
                                 QStringLiteral("Si, Importar Cuentas"), [this] { return modelo_.importa_modelo(); },
                                 &ctx_.e.datos.db());
    });
}

void contab_cuentas::al_duplicar() {
    if (auto m = modelo_.revisa_duplicar()) {
        avisa(m->texto);
        return;
    }
    hija([&] {
        accion = ctx_.srv.opcion(QStringLiteral("Desea Duplicar el Plan de Cuentas Contables en el Plan Presupuestario?"),
                                 QStringLiteral("Si, Duplicar"), [this] { return modelo_.duplica_contable(); },
                                 &ctx_.e.datos.db());
    });
}

// A highlighted row is required and is shown again afterwards, but the window lists the marked
// codes, not that row.
void contab_cuentas::al_movimiento() {
    if (actual() == 0) {
        avisa(QStringLiteral("Realice la seleccione de un registro..."));
        return;
    }
    registro = actual();
    // Copies, so the codes do not depend on the model's marks while the window is open.
    const QString d = modelo_.desde(), h = modelo_.hasta();
    hija([&] {
        contab_cuentas_detalle v(ctx_, d, h, asiento_, this);
        v.exec();
    });
}

// The window lives on the stack and exec returns once it closes. Its result is dropped, so the
// caller cannot learn from the 2 whether anything changed.
int abre_contab_cuentas(shell::contexto& ctx, abre_asiento asiento, QWidget* padre) {
    contab_cuentas v(ctx, std::move(asiento), padre);
    v.exec();
    return 2;
}

}  // namespace ledger

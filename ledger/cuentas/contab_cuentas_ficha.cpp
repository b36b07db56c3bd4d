/*
 * Edits one account of either chart: its code, its name and, depending on the code, its linked
 * budget accounts or its budget ranges. Links and ranges are changed in the model at once and
 * their tables refilled from it, while code and name return to the model only in guardar. Leaving
 * the code box checks the code and decides which lists are visible. guardar hands everything to
 * grabar, whose value becomes the window's result.
 */
#include "ledger/cuentas/contab_cuentas_ficha.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/rutinas/saldos.h"
#include "core/varios/etiquetas.h"
#include "formkit/kit.h"
#include "formkit/buscar/busca.h"
#include "formkit/buscar/mayusculas.h"
#include "shell/rejilla.h"

namespace ledger {

namespace {

// Gives the chosen code, or an empty text when the table cannot be opened or the search returns
// something other than text.
QString elige_en_busca(shell::contexto& ctx, QWidget* padre) {
    if (!ctx.e.datos.abrir(QStringLiteral("presupuesto"))) return {};
    const core::valor v = formkit::abre_busca(
        ctx.e,
        QStringLiteral("<VENTANA Buscar Cuenta><ALIAS presupuesto><CAMPOS codigo,nombre>"
                       "<TITULOS CODIGO,NOMBRE DE LA CUENTA><BUSCANDO codigo+nombre><ORDENADO nombre>"
                       "<TITULO BUSCAR Código/Cuenta><RETORNO codigo>"),
        padre);
    return v.tipo() == core::tipo_valor::texto ? v.texto() : QString();
}

}  // namespace

// The label decides the mode. "<NUEVO><TITULO  Contable>...<CONTABLE>" gives a new account in the
// accounting chart, and registro is then replaced by 0. NUEVO is looked for anywhere in the label,
// so no other tag may contain that word.
contab_cuentas_ficha::contab_cuentas_ficha(shell::contexto& ctx, const QString& etiqueta, std::int64_t registro,
                                           QWidget* padre)
    : ventana(QStringLiteral("contab_cuentas_ficha"), core::f_saca(QStringLiteral("<TITULO "), etiqueta),
              QStringLiteral("sin-ayuda"), formkit::clase_barra::fondo, padre),
      ctx_(ctx),
      modelo_(ctx.e, core::tiene_bandera(etiqueta, QStringLiteral("CONTABLE")) ? plan::contable : plan::presupuesto,
              etiqueta.contains(QStringLiteral("NUEVO")) ? 0 : registro) {
    // Held as a function, so that the way of choosing a budget account can be replaced; the
    // "Agregar" button also allows for an empty one.
    elige_presupuesto = [this](QWidget* p) { return elige_en_busca(ctx_, p); };
    auto* capa = new QVBoxLayout(cuerpo());
    auto* campos = new QFormLayout;
    codigo = new QLineEdit;
    codigo->setObjectName(QStringLiteral("codigo"));
    codigo->setMaxLength(20);
    // Lets eventFilter see the focus leave this box.
    codigo->installEventFilter(this);
    campos->addRow(QStringLiteral("CODIGO:"), codigo);
    nombre = new QLineEdit;
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->setMaxLength(100);
    formkit::pon_seleccion_al_entrar(nombre);
    campos->addRow(QStringLiteral("NOMBRE:"), nombre);
    capa->addLayout(campos);

    caja_vinculos = new QWidget;
    auto* cv = new QVBoxLayout(caja_vinculos);
    cv->addWidget(new QLabel(QStringLiteral("Cuentas Presupuestarias")));
    vinculos = shell::rejilla_lista({QStringLiteral("Código"), QStringLiteral("Descripción")});
    vinculos->setObjectName(QStringLiteral("vinculos"));
    cv->addWidget(vinculos);
    auto* bv = new QHBoxLayout;
    agrega_vinculo = formkit::boton_texto(QStringLiteral("Agregar"), QStringLiteral("agrega_vinculo"));
    borra_vinculo = formkit::boton_texto(QStringLiteral("Borrar"), QStringLiteral("borra_vinculo"));
    bv->addWidget(agrega_vinculo);
    bv->addWidget(borra_vinculo);
    cv->addLayout(bv);
    capa->addWidget(caja_vinculos);

    caja_rangos = new QWidget;
    auto* cr = new QVBoxLayout(caja_rangos);
    cr->addWidget(new QLabel(QStringLiteral("Periodos")));
    rangos = shell::rejilla_lista({QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Presupuestado")});
    rangos->setObjectName(QStringLiteral("rangos"));
    // The three cells of a range are edited in place.
    rangos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    cr->addWidget(rangos);
    auto* br = new QHBoxLayout;
    agrega_rango = formkit::boton_texto(QStringLiteral("Agregar"), QStringLiteral("agrega_rango"));
    borra_rango = formkit::boton_texto(QStringLiteral("Borrar"), QStringLiteral("borra_rango"));
    br->addWidget(agrega_rango);
    br->addWidget(borra_rango);
    cr->addLayout(br);
    capa->addWidget(caja_rangos);

    graba = new formkit::boton_guardar;
    graba->setMinimumSize(100, 40);
    capa->addWidget(graba);

    // textEdited reports only typing by the user, so the setText inside al_editar_nombre does not
    // call it again.
    connect(nombre, &QLineEdit::textEdited, this, &contab_cuentas_ficha::al_editar_nombre);
    // itemChanged also fires when the program fills the cells, which is why al_editar_rango looks
    // at llenando_.
    connect(rangos, &QTableWidget::itemChanged, this, &contab_cuentas_ficha::al_editar_rango);
    connect(agrega_vinculo, &QPushButton::clicked, this, [this] {
        QString elegido;
        // The outcome stays empty if nothing is chosen; the table is refilled only when the model
        // accepts the code.
        hija([&] { elegido = elige_presupuesto ? elige_presupuesto(this) : QString(); });
        if (modelo_.agrega_vinculo(elegido)) llena_vinculos();
    });
    connect(borra_vinculo, &QPushButton::clicked, this, [this] {
        const int i = vinculos->currentRow();
        // The row is checked before the question is asked. It can index the vector directly
        // because llena_vinculos keeps the rows in the vector's order.
        if (i < 0 || i >= static_cast<int>(modelo_.vinculos.size()) || !confirma_borrado()) return;
        modelo_.vinculos.erase(modelo_.vinculos.begin() + i);
        llena_vinculos();
    });
    connect(agrega_rango, &QPushButton::clicked, this, [this] {
        modelo_.agrega_rango(ctx_.e.hoy());
        llena_rangos();
    });
    connect(borra_rango, &QPushButton::clicked, this, [this] {
        const int i = rangos->currentRow();
        if (i < 0 || i >= static_cast<int>(modelo_.rangos.size()) || !confirma_borrado()) return;
        modelo_.rangos.erase(modelo_.rangos.begin() + i);
        llena_rangos();
    });

    // A failure is reported, but the card is still filled with what the model holds.
    if (auto h = modelo_.abrir(); !h) avisa(h.error().mensaje);
    codigo->setText(modelo_.nuevo() ? modelo_.codigo_propuesto() : modelo_.codigo);
    nombre->setText(modelo_.nombre);
    llena_vinculos();
    llena_rangos();
    // Must follow the filling of the code box, since the visible lists are chosen from its text.
    muestra_listas();
    elfoco = QStringLiteral("codigo");
    codigo->setFocus();
}

void contab_cuentas_ficha::avisa(const QString& texto) {
    hija([&] { mensaje = ctx_.srv.mensaje(texto); });
}

// Only the result 1 confirms; any other counts as a no. No work is handed to opcion here, because
// the caller removes the item from the model's vector itself.
bool contab_cuentas_ficha::confirma_borrado() {
    int r = 0;
    hija([&] { r = ctx_.srv.opcion(QStringLiteral("Desea Borrar el registro indicado?"), QStringLiteral("Si, Eliminar")); });
    return r == 1;
}

// Goes by the text in the code box, so a code just typed changes the lists before anything is
// saved. With either list shown the card is 420 high, otherwise 180.
void contab_cuentas_ficha::muestra_listas() {
    const bool vv = modelo_.muestra_vinculos(codigo->text());
    const bool vr = modelo_.muestra_rangos(codigo->text());
    caja_vinculos->setVisible(vv);
    caja_rangos->setVisible(vr);
    // A group code shrinks the card to the code, the name and "Guardar".
    resize(vv || vr ? QSize(560, 420) : QSize(560, 180));
}

void contab_cuentas_ficha::llena_vinculos() {
    vinculos->setRowCount(static_cast<int>(modelo_.vinculos.size()));
    for (int i = 0; i < vinculos->rowCount(); ++i) {
        const vinculo_presu& v = modelo_.vinculos[static_cast<size_t>(i)];
        // The table owns its items and deletes the one it replaces, so refilling needs no
        // clean-up.
        vinculos->setItem(i, 0, new QTableWidgetItem(v.presupu));
        vinculos->setItem(i, 1, new QTableWidgetItem(v.nombre));
    }
}

void contab_cuentas_ficha::llena_rangos() {
    // Each setItem below emits itemChanged. Without the flag al_editar_rango would take the fill
    // for an edit and queue another fill, without end.
    llenando_ = true;
    rangos->setRowCount(static_cast<int>(modelo_.rangos.size()));
    for (int i = 0; i < rangos->rowCount(); ++i) {
        const rango_presu& r = modelo_.rangos[static_cast<size_t>(i)];
        rangos->setItem(i, 0, new QTableWidgetItem(core::fecha_dma(r.desde)));
        rangos->setItem(i, 1, new QTableWidgetItem(core::fecha_dma(r.hasta)));
        auto* m = new QTableWidgetItem(monto_pantalla(r.monto));
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rangos->setItem(i, 2, m);
    }
    llenando_ = false;
}

// Brings one edited cell into the model. A bad date is stored as an invalid date, while a bad
// amount leaves monto as it was. The refill waits for a zero timer because it deletes the very
// item whose signal is being handled here.
void contab_cuentas_ficha::al_editar_rango(QTableWidgetItem* it) {
    if (llenando_ || !it || it->row() >= static_cast<int>(modelo_.rangos.size())) return;
    rango_presu& r = modelo_.rangos[static_cast<size_t>(it->row())];
    const QString t = it->text();
    bool valido = true;
    switch (it->column()) {
    case 0: r.desde = core::desde_dma(t); valido = r.desde.isValid(); break;
    case 1: r.hasta = core::desde_dma(t); valido = r.hasta.isValid(); break;
    default:
        if (auto c = lee_centimos(t)) r.monto = *c;
        else valido = false;
    }
    if (!valido) avisa(QStringLiteral("Dato no válido..."));
    // The cell shows what the card holds, so a bad entry is never hidden.
    QTimer::singleShot(0, this, [this] { llena_rangos(); });
}

void contab_cuentas_ficha::al_editar_nombre() {
    // A detail account keeps its name as typed; any other gets capitals while the user writes.
    if (core::es_detalle(codigo->text().trimmed())) return;
    // setText sends the cursor to the end, so its place is saved and restored; otherwise typing in
    // the middle of a name would jump.
    const int cursor = nombre->cursorPosition();
    nombre->setText(core::a_mayusculas(nombre->text()));
    nombre->setCursorPosition(cursor);
}

bool contab_cuentas_ficha::revisa_codigo() {
    if (auto m = modelo_.revisa_codigo(codigo->text())) {
        avisa(m->texto);
        return false;
    }
    // The lists follow the code only once it is accepted; after a refusal they stay as they were.
    muestra_listas();
    return true;
}

bool contab_cuentas_ficha::eventFilter(QObject* o, QEvent* e) {
    // Leaving by Tab or the mouse runs the checks; Esc and the windows that
    // open over the card do not.
    if (o == codigo && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) {
            // The focus is still on its way to another widget during this event, so it is brought
            // back only when control returns to the event loop.
            if (!revisa_codigo()) QTimer::singleShot(0, codigo, [this] { codigo->setFocus(); });
        }
    }
    // The event goes on in either case, so the box still does its own work on losing the focus.
    return ventana::eventFilter(o, e);
}

// Copies the two boxes into the model before grabar; links and ranges are already there. On
// failure the card stays open with the focus on the code.
void contab_cuentas_ficha::guardar() {
    modelo_.codigo = codigo->text();
    modelo_.nombre = nombre->text();
    auto r = modelo_.grabar();
    if (!r) {
        // The card stays filled: nothing was written.
        avisa(r.error().mensaje.isEmpty() ? QStringLiteral("Problema para guardar la información...")
                                          : r.error().mensaje);
        codigo->setFocus();
        return;
    }
    // Set before the window closes: this value is what exec returns and what abre_ficha stores in
    // accion.
    pon_resultado(r.valor());
    hija([this] { ctx_.srv.mensaje(QStringLiteral("Datos actualizados..."), 0.5); });
    cierra();
}

}  // namespace ledger

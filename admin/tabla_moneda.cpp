/*
 * Presents the currency table in a grid edited in place, with cell editors that restrict what can
 * be typed and a model that stores it. Refused values, failed inserts and failed deletes share one
 * message. When the window ends, or could not be shown because the table did not open, the day's
 * exchange rate held in the global settings is looked up again. A recalculation the user accepted
 * starts after that, once the window has closed, so it runs with the refreshed rate in place.
 */
#include "admin/tabla_moneda.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <functional>

#include "admin/recalcula.h"
#include "core/rutinas/tasas.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/kit.h"

namespace admin {

namespace {

// The cell editors: the date mask, upper-case codes of their width, the
// rate with its whole text selected on entry.
class editor_moneda : public QStyledItemDelegate {
public:
    // The function given here is called when the model refuses a value; the delegate itself shows
    // no message.
    editor_moneda(std::function<void()> rechazo, QObject* padre)
        : QStyledItemDelegate(padre), rechazo_(std::move(rechazo)) {}
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const override {
        auto* c = new QLineEdit(padre);
        c->setFrame(false);
        switch (i.column()) {
        case tabla_moneda_modelo::col_fecha: c->setInputMask(QStringLiteral("99/99/9999")); break;
        case tabla_moneda_modelo::col_moneda:
        case tabla_moneda_modelo::col_cambio:
            // Codes are limited to three characters and go through the shared upper-case helper.
            c->setMaxLength(3);
            formkit::pon_mayusculas(c);
            break;
        case tabla_moneda_modelo::col_factor: {
            c->setAlignment(Qt::AlignRight);
            // Up to nine whole digits and four decimals, with a decimal point whatever the system
            // locale.
            auto* v = new QDoubleValidator(0, 999999999.9999, 4, c);
            v->setNotation(QDoubleValidator::StandardNotation);
            v->setLocale(QLocale(QLocale::English));
            c->setValidator(v);
            formkit::pon_seleccion_al_entrar(c);
            break;
        }
        // A single character is accepted; whether it is a valid one is left to the model's
        // setData().
        case tabla_moneda_modelo::col_op:
            c->setMaxLength(1);
            formkit::pon_mayusculas(c);
            break;
        default: break;
        }
        return c;
    }
    void setEditorData(QWidget* w, const QModelIndex& i) const override {
        auto* c = static_cast<QLineEdit*>(w);
        c->setText(i.data(Qt::EditRole).toString());
        // The selection waits for the event loop, so it comes after the view has finished opening
        // the editor. With the editor as context, the call is dropped if the editor is gone by
        // then.
        if (i.column() == tabla_moneda_modelo::col_factor) QTimer::singleShot(0, c, [c] { c->selectAll(); });
    }
    void setModelData(QWidget* w, QAbstractItemModel* m, const QModelIndex& i) const override {
        auto* c = static_cast<QLineEdit*>(w);
        // A cell that was merely visited is not written. The comparison uses the text the model
        // gives for editing, the same that filled the editor.
        if (c->text() == i.data(Qt::EditRole).toString()) return;
        // After the editor has gone: the message is a window of its own.
        if (!m->setData(i, c->text())) QTimer::singleShot(0, m, rechazo_);
    }

private:
    std::function<void()> rechazo_;
};

}  // namespace

tabla_moneda::tabla_moneda(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("tabla_moneda"), QStringLiteral("Cambio Divisas"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      modelo(ctx.e),
      ctx_(ctx) {
    // Loading comes before the view is attached, so the first row can be made current below. The
    // result is checked by abre_tabla_moneda() through abierta().
    modelo.carga();
    auto* capa = new QGridLayout(cuerpo());
    lista = new QTableView;
    lista->setObjectName(QStringLiteral("lista"));
    lista->setAccessibleName(QStringLiteral("Cambio Divisas"));
    lista->setModel(&modelo);
    // The delegate belongs to the grid and is destroyed with it, so its callback to this window
    // does not outlive the window's grid.
    lista->setItemDelegate(new editor_moneda([this] { no_grabado(); }, lista));
    lista->setSelectionBehavior(QAbstractItemView::SelectItems);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // Making a cell current is enough to start editing it, by mouse or by keyboard.
    lista->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab goes on to the buttons, following the tab order set below; the arrow keys remain for
    // moving between cells.
    lista->setTabKeyNavigation(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setDefaultSectionSize(22);
    lista->setColumnWidth(tabla_moneda_modelo::col_fecha, 90);
    lista->setColumnWidth(tabla_moneda_modelo::col_moneda, 110);
    lista->setColumnWidth(tabla_moneda_modelo::col_cambio, 90);
    lista->setColumnWidth(tabla_moneda_modelo::col_factor, 140);
    lista->setColumnWidth(tabla_moneda_modelo::col_op, 40);
    // The last column takes up the spare width, which suits a grid whose horizontal scroll bar is
    // switched off.
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    capa->addWidget(lista, 0, 0, 1, 3);
    nuevo = formkit::boton_texto(QStringLiteral("Nuevo"), QStringLiteral("nuevo"));
    borrar = formkit::boton_texto(QStringLiteral("Borrar"), QStringLiteral("borrar"));
    recalcula = formkit::boton_texto(QStringLiteral("Recalcular los Precios con selección Automático"),
                                     QStringLiteral("recalcula"));
    for (QPushButton* b : {nuevo, borrar, recalcula}) b->setMinimumHeight(32);
    capa->addWidget(nuevo, 1, 0);
    capa->addWidget(borrar, 1, 1);
    capa->addWidget(recalcula, 2, 0, 1, 3);
    connect(nuevo, &QPushButton::clicked, this, &tabla_moneda::pulsa_nuevo);
    connect(borrar, &QPushButton::clicked, this, &tabla_moneda::pulsa_borrar);
    connect(recalcula, &QPushButton::clicked, this, &tabla_moneda::pulsa_recalcular);
    setTabOrder(lista, nuevo);
    setTabOrder(nuevo, borrar);
    setTabOrder(borrar, recalcula);
    if (modelo.rowCount() > 0) lista->setCurrentIndex(modelo.index(0, 0));
    resize(540, 360);
}

void tabla_moneda::no_grabado() {
    // The message is opened through hija(), like the confirmation in pulsa_recalcular().
    hija([this] { mensaje = formkit::f_mmm(ctx_.srv, QStringLiteral("Verifique la información")); });
}

void tabla_moneda::pulsa_nuevo() {
    // The model chooses the contents of the new row; a negative index means that it was not added.
    const int n = modelo.nuevo();
    if (n < 0) {
        no_grabado();
        return;
    }
    // The date cell becomes current, so the user starts filling in the row from there.
    lista->setCurrentIndex(modelo.index(n, tabla_moneda_modelo::col_fecha));
    lista->setFocus();
}

void tabla_moneda::pulsa_borrar() {
    const QModelIndex i = lista->currentIndex();
    // With no current cell, as in an empty grid, there is nothing to delete and no message is
    // shown.
    if (!i.isValid()) return;
    if (!modelo.borrar(i.row())) {
        no_grabado();
        return;
    }
    // Starts again from the first row, as the index of the deleted one may no longer exist.
    if (modelo.rowCount() > 0) lista->setCurrentIndex(modelo.index(0, 0));
    lista->setFocus();
}

void tabla_moneda::pulsa_recalcular() {
    hija([this] {
        // Nothing is recalculated here: the answer is stored and the window closes either way,
        // leaving abre_tabla_moneda() to act on it.
        recalcular = ctx_.srv.aviso_sistema(QStringLiteral(
            "Se procederá a recalcular los precios de los artículos en el Almacén, en los registros que tengan "
            "activada la respectiva opción, por favor confirme aquí si desea continuar."));
    });
    cierra();
}

void refresca_cambio_del_dia(core::entorno& e) {
    // Today's rate between the two configured currencies replaces the stored one, so code that
    // reads the global sees the edits made in the grid.
    e.g.c_cambiodeldia = core::f_cambio(e, e.hoy(), e.g.c_monedadia, e.g.c_monedalocal);
}

void abre_tabla_moneda(shell::contexto& ctx, QWidget* padre) {
    tabla_moneda v(ctx, padre);
    if (!v.modelo.abierta()) {
        // The rate is refreshed on this path too, so callers can count on it whether or not the
        // window was shown.
        refresca_cambio_del_dia(ctx.e);
        return;
    }
    v.exec();
    // This has to come before the recalculation, which would otherwise start with the rate from
    // before the edits.
    refresca_cambio_del_dia(ctx.e);
    if (v.recalcular) {
        // v is still in scope while the next window runs, so it is hidden first.
        v.hide();
        abre_recalcula(ctx, padre);
    }
}

}  // namespace admin

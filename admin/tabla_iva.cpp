/*
 * Presents the rate rows in a grid where a cell is edited in place and saved when its editor hands
 * the text to the model. The delegate builds an editor to suit the column and reports a refused
 * value through a callback, which ends in the same message as a failed insert or delete. The
 * recalculation button just records the user's answer and closes the window. The function that
 * opened the window reads that answer afterwards, closes the tables and starts the recalculation.
 */
#include "admin/tabla_iva.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <functional>

#include "admin/recalcula.h"
#include "formkit/kit.h"

namespace admin {

namespace {

// The cell editors: the date mask and the rates' "99.99".
class editor_iva : public QStyledItemDelegate {
public:
    // The callback lets the delegate report a refusal without knowing the window that shows the
    // message.
    editor_iva(std::function<void()> rechazo, QObject* padre) : QStyledItemDelegate(padre), rechazo_(std::move(rechazo)) {}
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const override {
        auto* c = new QLineEdit(padre);
        c->setFrame(false);
        if (i.column() == tabla_iva_modelo::col_fecha) {
            c->setInputMask(QStringLiteral("99/99/9999"));
        } else {
            c->setAlignment(Qt::AlignRight);
            auto* v = new QDoubleValidator(0, 99.99, 2, c);
            v->setNotation(QDoubleValidator::StandardNotation);
            v->setLocale(QLocale(QLocale::English));
            c->setValidator(v);
            // Five characters hold the widest rate, "99.99".
            c->setMaxLength(5);
        }
        return c;
    }
    void setEditorData(QWidget* w, const QModelIndex& i) const override {
        static_cast<QLineEdit*>(w)->setText(i.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* w, QAbstractItemModel* m, const QModelIndex& i) const override {
        auto* c = static_cast<QLineEdit*>(w);
        // Unchanged text is not sent to the model, so walking through the cells causes no writes
        // and no messages.
        if (c->text() == i.data(Qt::EditRole).toString()) return;
        // After the editor has gone: the message is a window of its own.
        if (!m->setData(i, c->text())) QTimer::singleShot(0, m, rechazo_);
    }

private:
    std::function<void()> rechazo_;
};

}  // namespace

tabla_iva::tabla_iva(shell::contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("tabla_iva"), QStringLiteral("Valores del I.V.A."), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      modelo(ctx.e),
      ctx_(ctx) {
    // The rows are loaded before the view is attached. A failed load is not handled here;
    // abre_tabla_iva() checks it and does not show the window.
    modelo.carga();
    auto* capa = new QGridLayout(cuerpo());
    lista = new QTableView;
    lista->setObjectName(QStringLiteral("lista"));
    lista->setAccessibleName(QStringLiteral("Valores del I.V.A."));
    lista->setModel(&modelo);
    lista->setItemDelegate(new editor_iva([this] { no_grabado(); }, lista));
    lista->setSelectionBehavior(QAbstractItemView::SelectItems);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // An editor opens as soon as a cell becomes current, with no double click needed.
    lista->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab leaves the grid for the buttons, in the order set below, instead of moving from cell to
    // cell.
    lista->setTabKeyNavigation(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setDefaultSectionSize(22);
    lista->setColumnWidth(tabla_iva_modelo::col_fecha, 100);
    for (int c = tabla_iva_modelo::col_iva1; c < tabla_iva_modelo::columnas; ++c) lista->setColumnWidth(c, 80);
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista->installEventFilter(this);
    capa->addWidget(lista, 0, 0, 1, 3);
    nuevo = formkit::boton_texto(QStringLiteral("Nuevo"), QStringLiteral("nuevo"));
    borrar = formkit::boton_texto(QStringLiteral("Borrar"), QStringLiteral("borrar"));
    recalcula = formkit::boton_texto(QStringLiteral("Recalcular los Precios con selección Automático"),
                                     QStringLiteral("recalcula"));
    for (QPushButton* b : {nuevo, borrar, recalcula}) {
        b->setMinimumHeight(32);
        b->setAccessibleName(b->text());
    }
    capa->addWidget(nuevo, 1, 0);
    capa->addWidget(borrar, 1, 1);
    capa->addWidget(recalcula, 2, 0, 1, 3);
    connect(nuevo, &QPushButton::clicked, this, &tabla_iva::pulsa_nuevo);
    connect(borrar, &QPushButton::clicked, this, &tabla_iva::pulsa_borrar);
    connect(recalcula, &QPushButton::clicked, this, &tabla_iva::pulsa_recalcular);
    setTabOrder(lista, nuevo);
    setTabOrder(nuevo, borrar);
    setTabOrder(borrar, recalcula);
    if (modelo.rowCount() > 0) lista->setCurrentIndex(modelo.index(0, 0));
    resize(520, 360);
}

bool tabla_iva::eventFilter(QObject* o, QEvent* e) {
    // Moving down from the last row adds a blank row, written at once.
    if (o == lista && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
        const QModelIndex i = lista->currentIndex();
        // An empty grid has no current cell, so the key adds nothing there and the first row has
        // to come from the "Nuevo" button.
        if (i.isValid() && i.row() == modelo.rowCount() - 1) {
            const int n = modelo.agrega(QDate());
            if (n < 0)
                no_grabado();
            else
                lista->setCurrentIndex(modelo.index(n, i.column()));
            // The key is consumed even when the insert failed, so the view does not act on it as
            // well.
            return true;
        }
    }
    return ventana::eventFilter(o, e);
}

void tabla_iva::no_grabado() {
    hija([this] { mensaje = formkit::f_mmm(ctx_.srv, QStringLiteral("Verifique la información")); });
}

void tabla_iva::pulsa_nuevo() {
    // The button dates the new row today, while the Down key leaves the date blank.
    const int n = modelo.agrega(ctx_.e.hoy());
    if (n < 0) {
        no_grabado();
        return;
    }
    lista->setCurrentIndex(modelo.index(n, tabla_iva_modelo::col_fecha));
    lista->setFocus();
}

void tabla_iva::pulsa_borrar() {
    const QModelIndex i = lista->currentIndex();
    if (!i.isValid()) return;
    // The row is deleted without asking. A refusal leaves both the row and the selection in place.
    if (!modelo.borrar(i.row())) {
        no_grabado();
        return;
    }
    // The selection returns to the first row, since the old index may lie past the end after the
    // deletion.
    if (modelo.rowCount() > 0) lista->setCurrentIndex(modelo.index(0, 0));
    lista->setFocus();
}

void tabla_iva::pulsa_recalcular() {
    hija([this] {
        recalcular = ctx_.srv.aviso_sistema(QStringLiteral(
            "Se procederá a recalcular los precios de los artículos en el Almacén, en los registros que tengan "
            "activada la respectiva opción, por favor confirme aquí si desea continuar."));
    });
    // The window closes whether the user accepted or declined; the answer survives in recalcular.
    cierra();
}

void abre_tabla_iva(shell::contexto& ctx, QWidget* padre) {
    tabla_iva v(ctx, padre);
    // When the table could not be loaded the window never appears, recalcular stays false and only
    // the closing of the tables remains.
    if (v.modelo.abierta()) v.exec();
    ctx.e.datos.cerrar_todo();
    if (v.recalcular) {
        // The window object lives until this function returns, so it is hidden to keep it from
        // staying behind the next one.
        v.hide();
        abre_recalcula(ctx, padre);
    }
}

}  // namespace admin

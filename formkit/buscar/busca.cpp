/*
 * Joins the widgets of the pick window to a busca_modelo, which does all the reading and holds the
 * chosen value. Typing starts a delayed query, while clicks and Enter pass a row number to the
 * model and close the window when it has a final choice. The list is built in the constructor,
 * ejecuta() shows the window, and done() drops the list. The value outlives that, so it can still
 * be read after exec() returns.
 */
#include "formkit/buscar/busca.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "formkit/buscar/mayusculas.h"
#include "formkit/kit.h"

namespace formkit {

busca::busca(core::entorno& e, const QString& etiqueta, QWidget* padre)
    : busca(e, etiqueta, 2, QStringLiteral("busca"), padre) {}

// Widgets are made before the model opens, because the label text and the grid's model are filled
// in right after. A constructor cannot return a failure, so the result of abrir() is kept in
// apertura_ for ejecuta() to look at.
busca::busca(core::entorno& e, const QString& etiqueta, int columnas, const QString& nombre, QWidget* padre)
    : ventana(nombre, QStringLiteral("Buscar y Seleccionar"), QStringLiteral("sin-ayuda"), clase_barra::fondo, padre),
      e_(e), modelo_(e, etiqueta, columnas), consulta_([this] { requiere(); }, this) {
    // The pick lists keep their bar in its active look.
    pon_aspecto(aspecto::ninguno);
    barra()->pon_leyenda(modelo_.opciones().ventana);
    arma();
    apertura_ = modelo_.abrir();
    Label1->setText(modelo_.texto_buscar());
    lista->setModel(&modelo_.lista());
    lista->horizontalHeader()->setStretchLastSection(true);
    if (columnas >= 2) lista->setColumnWidth(0, 160);
    primera_fila();
    resize(620, 480);
}

void busca::arma() {
    Label1 = new QLabel(cuerpo());
    Label1->setObjectName(QStringLiteral("Label1"));
    cb1 = new QLineEdit(cuerpo());
    cb1->setObjectName(QStringLiteral("cb1"));
    pon_mayusculas(cb1);
    pon_seleccion_al_entrar(cb1);
    cb1->installEventFilter(this);
    // Each change of text only asks for a query after the delay; requiere() does the work, so fast
    // typing does not run one query per letter.
    connect(cb1, &QLineEdit::textChanged, this, [this] { consulta_.pide(tras_tecla_pick_ms); });
    lista = new QTableView(cuerpo());
    lista->setObjectName(QStringLiteral("lista"));
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setTabKeyNavigation(false);
    lista->verticalHeader()->hide();
    lista->installEventFilter(this);
    connect(lista, &QTableView::clicked, this, &busca::al_clic);
    // The view reports the second click of a double click only as this.
    connect(lista, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) al_enter();
    });
    seleccionar = new QPushButton(QStringLiteral("&Seleccionar"), cuerpo());
    seleccionar->setObjectName(QStringLiteral("seleccionar"));
    // Enter belongs to the grid, not to a default button.
    seleccionar->setAutoDefault(false);
    connect(seleccionar, &QPushButton::clicked, this, [this] { cierra(); });

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Label1);
    arriba->addWidget(cb1, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(seleccionar);
    auto* capa = new QVBoxLayout(cuerpo());
    capa->addLayout(arriba);
    capa->addWidget(lista, 1);
    capa->addLayout(abajo);
    setFocusProxy(cb1);
}

core::valor busca::ejecuta() {
    // On this path done() never runs; the model's destructor does the clean-up instead.
    if (!apertura_) {
        avisa(apertura_.error());
        return core::valor(QString());
    }
    exec();
    return retorno();
}

// Every way of closing the dialog ends here. The timer stops first, since a query firing later
// would look for a list copy that cerrar() has dropped.
void busca::done(int r) {
    consulta_.reloj().stop();
    modelo_.cerrar();
    ventana::done(r);
}

// Also called straight from the key filter, so the timer is stopped here to keep the same text
// from being queried twice.
void busca::requiere() {
    consulta_.reloj().stop();
    if (auto h = modelo_.buscar(cb1->text()); !h) avisa(h.error());
    primera_fila();
}

// Gives Enter a row to act on without any arrow key first. An empty list leaves no current row,
// and al_enter() then does nothing.
void busca::primera_fila() {
    if (modelo_.lista().rowCount() > 0) lista->setCurrentIndex(modelo_.lista().index(0, 0));
}

void busca::al_clic(const QModelIndex& i) {
    // A mouse signal that arrives once the window has closed must not change the stored value.
    if (!i.isValid() || !isVisible()) return;
    auto cierra_ya = modelo_.captura(i.row());
    if (!cierra_ya) {
        avisa(cierra_ya.error());
        return;
    }
    // False means the value was only stored, so the window stays open for a confirming click.
    if (cierra_ya.valor()) cierra();
}

// Enter and double click choose at once, without the comparison al_clic() depends on. If the value
// cannot be worked out the window stays open.
void busca::al_enter() {
    const QModelIndex i = lista->currentIndex();
    if (!i.isValid() || !isVisible()) return;
    if (auto h = modelo_.elige(i.row()); !h) {
        avisa(h.error());
        return;
    }
    cierra();
}

bool busca::eventFilter(QObject* o, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == lista && enter) {
            al_enter();
            return true;
        }
        // From the search field to the grid: the list as typed so far.
        if (o == cb1 && (enter || k->key() == Qt::Key_Down)) {
            // Without this, typing and pressing Enter within the delay would move to a grid still
            // filtered by the earlier text.
            if (consulta_.pendiente()) requiere();
            lista->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ventana::eventFilter(o, ev);
}

void busca::avisa(const core::fallo& f) {
    hija([&] { e_.srv.aviso(constantes().c_aviso1, f.mensaje, core::icono::exclamacion); });
}

core::valor abre_busca(core::entorno& e, const QString& etiqueta, QWidget* padre) {
    busca v(e, etiqueta, padre);
    return v.ejecuta();
}

}  // namespace formkit

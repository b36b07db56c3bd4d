/*
 * Lists the history held by the calculator model and hands one entry back as text. The grid is
 * filled once, in the constructor. Double click and Space both end in elige(), which stores the
 * trimmed text and closes; the waste bin ends in al_vaciar(), which clears model and result
 * together. Whoever opened the window reads retorno() afterwards, and an empty string means
 * nothing was chosen.
 */
#include "formkit/ayudas/his_calculo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/rutinas/errores.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"

namespace formkit {

his_calculo::his_calculo(core::entorno& e, calculadora_modelo& modelo, servicios_ventanas& srv, QWidget* padre)
    : ventana(QStringLiteral("his_calculo"), QStringLiteral("Histórico Calculadora"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      e_(e), modelo_(modelo), srv_(srv) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* capa = new QVBoxLayout(cuerpo());
    lista = new QTableWidget(cuerpo());
    lista->setObjectName(QStringLiteral("lista"));
    lista->setColumnCount(1);
    lista->setHorizontalHeaderLabels({QStringLiteral("Seleccione el Cálculo (Doble Click / Espacio)")});
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->verticalHeader()->hide();
    // Without this, a double click or a key press would open the cell editor, and those are the
    // gestures that choose a row here.
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    const std::vector<QString> filas = modelo_.historial();
    lista->setRowCount(static_cast<int>(filas.size()));
    for (int i = 0; i < static_cast<int>(filas.size()); ++i)
        lista->setItem(i, 0, new QTableWidgetItem(filas[static_cast<std::size_t>(i)]));
    // The table has the keyboard focus and receives Space itself, so the window has to listen
    // through a filter.
    lista->installEventFilter(this);
    capa->addWidget(lista);

    papelera = new QToolButton(cuerpo());
    papelera->setObjectName(QStringLiteral("papelera"));
    pon_icono(papelera, QStringLiteral("papelera"));
    papelera->setToolTip(QStringLiteral("Eliminar el histórico"));
    capa->addWidget(papelera, 0, Qt::AlignRight);

    connect(lista, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { elige(fila); });
    connect(papelera, &QToolButton::clicked, this,
            [this] { core::guarda(e_, QStringLiteral("papelera.click"), [this] { al_vaciar(); }); });
    resize(360, 480);
}

// Each call puts the selection back on the model's starting row and scrolls it to the top edge, so
// the entries after it fill the view. An empty grid has no cell to select and is left alone.
void his_calculo::al_ganar_foco() {
    ventana::al_ganar_foco();
    if (lista->rowCount() == 0) return;
    const int fila = calculadora_modelo::fila_inicial_historial(lista->rowCount());
    lista->setCurrentCell(fila, 0);
    lista->scrollTo(lista->model()->index(fila, 0), QAbstractItemView::PositionAtTop);
    lista->setFocus(Qt::OtherFocusReason);
}

bool his_calculo::eventFilter(QObject* o, QEvent* ev) {
    if (o == lista && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Space) {
        elige(lista->currentRow());
        // Space is used up here, so the table does not also treat it as a selection key.
        return true;
    }
    return ventana::eventFilter(o, ev);
}

// currentRow() is -1 when no cell is current, and item() is null for a cell without content; in
// both cases the window stays open and the result is unchanged.
void his_calculo::elige(int fila) {
    const QTableWidgetItem* i = fila >= 0 ? lista->item(fila, 0) : nullptr;
    if (!i) return;
    xret_hiscal_ = i->text().trimmed();
    cierra();
}

void his_calculo::al_vaciar() {
    // Starts as "no", so that only an explicit "si" from the question reaches the deletion.
    core::respuesta r = core::respuesta::no;
    hija([&] {
        r = srv_.pregunta(QStringLiteral("Mensaje Sistema"), QStringLiteral("Desea eliminar e histórico de Calculos?"),
                          core::botones::si_no, core::icono::pregunta, core::respuesta::no);
    });
    if (r != core::respuesta::si) return;
    modelo_.vacia_historial();
    // The result is emptied as well, so the caller sees the same as when nothing was chosen.
    xret_hiscal_.clear();
    cierra();
}

}  // namespace formkit

/*
 * Shows the stages of a costo_modelo in a read-only grid, with two fields below for editing the
 * current row. A click runs one model operation, then muestra() refills the grid from the model
 * and selects the row to go on with, and al_fila() copies that row into the fields. Saving is the
 * exception: it either closes the window with the total as its return value or leaves everything
 * on screen. f_costocompuesto() wraps all this in one blocking call.
 */
#include "formkit/ayudas/forma_costocompuesto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <cmath>

#include "core/rutinas/errores.h"

Q_LOGGING_CATEGORY(lc_costo, "tarvo.costo")

namespace formkit {

namespace {

// Turns hundredths into text with two decimals and a point, whatever the system's locale: 12345
// gives "123.45".
QString importe(std::int64_t c) { return QString::number(static_cast<double>(c) / 100.0, 'f', 2); }

struct boton_costo {
    const char* nombre;
    const char* leyenda;
};
// nombre is both the button's object name and the key the click handler compares. A new entry
// needs its own branch there, because a name that matches none falls into the last one, which
// saves.
constexpr boton_costo botones_costo[] = {
    {"subir", "Subir"},
    {"bajar", "Bajar"},
    {"porcentaje", "Porcentaje"},
    {"origen", "Calcular sobre Origen"},
    {"agregar", "Agregar Concepto"},
    {"actualizar", "Actualizar Registro"},
    {"eliminar", "Elimina Concepto Seleccionado"},
    {"reiniciar", "Reinicia Parámetros"},
    {"guardar", "Guardar"},
};

}  // namespace

forma_costocompuesto::forma_costocompuesto(core::entorno& e, servicios_ventanas& srv, const QString& codigo,
                                           QWidget* padre)
    : ventana(QStringLiteral("forma_costocompuesto"), QStringLiteral("Costo Compuesto"), QStringLiteral("sin-ayuda"),
              clase_barra::normal, padre),
      e_(e), srv_(srv), modelo_(e, codigo) {
    auto* capa = new QVBoxLayout(cuerpo());
    lista = new QTableWidget(cuerpo());
    lista->setObjectName(QStringLiteral("lista"));
    lista->setColumnCount(7);
    lista->setHorizontalHeaderLabels({QStringLiteral("Orden"), QStringLiteral("Concepto"), QStringLiteral("Monto"),
                                      QStringLiteral("%"), QStringLiteral("Origen"), QStringLiteral("Viene"),
                                      QStringLiteral("Total")});
    lista->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lista->verticalHeader()->hide();
    // Cells are not edited in place; changes go through the fields and "actualizar", so the model
    // stays the only source of the grid.
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    capa->addWidget(lista, 1);

    auto* edicion = new QHBoxLayout;
    concepto = new QLineEdit(cuerpo());
    concepto->setObjectName(QStringLiteral("concepto"));
    concepto->setMaxLength(50);
    monto = new QDoubleSpinBox(cuerpo());
    monto->setObjectName(QStringLiteral("monto"));
    // The C locale makes the field use the same decimal point as importe().
    monto->setLocale(QLocale::c());
    monto->setDecimals(2);
    // Even at these ends the value in cents is about 1e14, which a double still holds to the cent,
    // so monto_centimos() recovers it exactly. A stored amount outside the range would be shown
    // clamped.
    monto->setRange(-999999999999.99, 999999999999.99);
    costo_total = new QLabel(cuerpo());
    costo_total->setObjectName(QStringLiteral("costo_total"));
    edicion->addWidget(concepto, 1);
    edicion->addWidget(monto);
    edicion->addWidget(new QLabel(QStringLiteral("Costo Total"), cuerpo()));
    edicion->addWidget(costo_total);
    capa->addLayout(edicion);

    auto* botones = new QGridLayout;
    capa->addLayout(botones);
    int n = 0;
    for (const boton_costo& a : botones_costo) {
        auto* b = new QPushButton(QString::fromUtf8(a.leyenda), cuerpo());
        const QString nombre = QString::fromLatin1(a.nombre);
        b->setObjectName(nombre);
        // Keeps Enter in the concept or amount field from pressing one of these buttons.
        b->setAutoDefault(false);
        // Three to a row: "origen", the fourth, has n = 3 and opens row 1 at column 0.
        botones->addWidget(b, n / 3, n % 3);
        ++n;
        // nombre is captured by value, since the loop variable is gone when the click comes. The
        // inner lambda borrows the handler's locals and must run before the handler returns.
        connect(b, &QPushButton::clicked, this, [this, nombre] {
            core::guarda(e_, nombre + QStringLiteral(".click"), [&] {
                // Without a current row this is -1, and the model refuses it for every operation
                // on a stage. despues is the row to select afterwards; it follows a moved stage
                // only if the move took place.
                const int i = lista->currentRow();
                int despues = i;
                if (nombre == QLatin1String("subir")) {
                    if (modelo_.sube(i)) despues = i - 1;
                } else if (nombre == QLatin1String("bajar")) {
                    if (modelo_.baja(i)) despues = i + 1;
                } else if (nombre == QLatin1String("porcentaje")) {
                    modelo_.alterna_porcentaje(i);
                } else if (nombre == QLatin1String("origen")) {
                    modelo_.alterna_origen(i);
                } else if (nombre == QLatin1String("agregar")) {
                    modelo_.agrega(concepto->text(), monto_centimos());
                    despues = static_cast<int>(modelo_.etapas().size()) - 1;
                } else if (nombre == QLatin1String("actualizar")) {
                    modelo_.actualiza(i, concepto->text(), monto_centimos());
                } else if (nombre == QLatin1String("eliminar")) {
                    // Deleting the last of three stages, i = 2, selects row 1. When none is left
                    // this gives -1 and muestra() selects nothing.
                    if (modelo_.elimina(i)) despues = std::min(i, static_cast<int>(modelo_.etapas().size()) - 1);
                } else if (nombre == QLatin1String("reiniciar")) {
                    modelo_.reinicia();
                    despues = 0;
                } else {
                    al_guardar();
                    // Skips muestra(), which would load the fields again and discard what was
                    // typed there if saving failed.
                    return;
                }
                muestra(despues);
            });
        });
    }
    connect(lista, &QTableWidget::currentCellChanged, this, [this] { al_fila(); });
    muestra(0);
    resize(760, 460);
}

QPushButton* forma_costocompuesto::boton(const QString& nombre) const { return findChild<QPushButton*>(nombre); }

std::int64_t forma_costocompuesto::monto_centimos() const { return std::llround(monto->value() * 100.0); }

// Rebuilds the grid from the model, then selects fila; a position outside the grid leaves the
// current cell to the table.
void forma_costocompuesto::muestra(int fila) {
    const auto& etapas = modelo_.etapas();
    // Filling rows and setting the current cell would otherwise fire currentCellChanged and run
    // al_fila() midway. It is called once at the end instead, which also refreshes the fields when
    // the row number has not changed.
    const QSignalBlocker quieto(lista);
    lista->setRowCount(static_cast<int>(etapas.size()));
    for (int i = 0; i < static_cast<int>(etapas.size()); ++i) {
        const etapa_costo& s = etapas[static_cast<std::size_t>(i)];
        const QString celdas[] = {QString::number(s.orden), s.concepto, importe(s.monto),
                                  s.porcentaje ? QStringLiteral("Sí") : QString(), s.origen ? QStringLiteral("Sí") : QString(),
                                  importe(s.viene), importe(s.total)};
        // The table owns its items: setItem() deletes the one it replaces.
        for (int c = 0; c < 7; ++c) lista->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
    costo_total->setText(importe(modelo_.total()));
    if (fila >= 0 && fila < lista->rowCount()) lista->setCurrentCell(fila, 1);
    al_fila();
}

// Overwrites whatever was typed in the fields and not yet applied. Without a current row they keep
// their contents, so "agregar" can still use them.
void forma_costocompuesto::al_fila() {
    const int i = lista->currentRow();
    const auto& etapas = modelo_.etapas();
    if (i < 0 || i >= static_cast<int>(etapas.size())) return;
    concepto->setText(etapas[static_cast<std::size_t>(i)].concepto);
    monto->setValue(static_cast<double>(etapas[static_cast<std::size_t>(i)].monto) / 100.0);
}

// On failure the window stays open with the changes still in the model. retorno_ takes the total
// only once the rows are written, and cierra() is called directly, so the question in
// pide_cierre() is not asked.
void forma_costocompuesto::al_guardar() {
    if (auto h = modelo_.guarda(); !h) {
        qCWarning(lc_costo).noquote() << h.error().mensaje << h.error().detalle;
        hija([this] { srv_.aviso(e_.g.c_aviso1, QStringLiteral("Error al guardar los datos..."), core::icono::exclamacion); });
        return;
    }
    retorno_ = modelo_.total();
    hija([this] { mensaje = srv_.mensaje(QStringLiteral("Datos guardados..."), 0.5); });
    cierra();
}

// Only answer 1 closes the window; with any other it stays open. retorno_ is not touched on this
// path.
void forma_costocompuesto::pide_cierre() {
    int r = 0;
    hija([&] { r = srv_.opcion(QStringLiteral("Desdea Abandonar los Cambios?"), QStringLiteral("Si, Abandonar!")); });
    if (r == 1) cierra();
}

// Blocks until the window closes, and gives the saved total when the user saved. If the table did
// not open, the window is never shown and the result is 0.
std::int64_t f_costocompuesto(core::entorno& e, servicios_ventanas& srv, const QString& codigo, QWidget* padre) {
    forma_costocompuesto v(e, srv, codigo, padre);
    // The data store has told the user why the table did not open.
    if (!v.modelo().abierto()) return 0;
    v.exec();
    return v.retorno();
}

}  // namespace formkit

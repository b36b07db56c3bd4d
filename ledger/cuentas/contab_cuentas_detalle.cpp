/*
 * Lists the lines that contab_cuentas_detalle_modelo reads for a code range fixed at construction,
 * and opens the entry of the highlighted line through the function it was given. A gain of focus
 * or a change in a date box asks for a deferred reload. recargar then reads the lines, renews the
 * grid, highlights the first line and shows the name of its account. Moving the highlight only
 * looks up the name again.
 */
#include "ledger/cuentas/contab_cuentas_detalle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "core/base/fecha.h"
#include "formkit/ajustar_ventana.h"
#include "ledger/plan_cuentas.h"
#include "ledger/rejilla_lectura.h"

namespace ledger {

int rejilla_mov::filas() const { return static_cast<int>(m_.lineas().size()); }

// The order must match the column numbers in data, where 5, the amount, is also the only
// right-aligned one.
const QStringList& rejilla_mov::titulos() const {
    static const QStringList t = {QStringLiteral("Fecha"),      QStringLiteral("Asiento"),
                                  QStringLiteral("Código"),     QStringLiteral("Referencia"),
                                  QStringLiteral("Concepto"),   QStringLiteral("Monto")};
    return t;
}

QVariant rejilla_mov::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const linea_mov& l = m_.lineas()[static_cast<size_t>(i.row())];
    if (rol == Qt::TextAlignmentRole && i.column() == 5) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    switch (i.column()) {
    case 0: return core::fecha_dma(l.fecha);
    case 1: return l.numero;
    case 2: return l.codigo;
    case 3: return l.referencia;
    case 4: return l.concepto;
    default: return monto_pantalla(l.monto);
    }
}

contab_cuentas_detalle::contab_cuentas_detalle(shell::contexto& ctx, const QString& codigo1, const QString& codigo2,
                                               abre_asiento asiento, QWidget* padre)
    : ventana(QStringLiteral("contab_cuentas_detalle"), QStringLiteral("Movimientos de las Cuentas"),
              QStringLiteral("sin-ayuda"), formkit::clase_barra::fondo, padre),
      ctx_(ctx),
      asiento_(std::move(asiento)),
      modelo_(ctx.e, codigo1, codigo2),
      rejilla_(new rejilla_mov(modelo_, this)) {
    auto* capa = new QVBoxLayout(cuerpo());
    lista = vista_lista(rejilla_);
    lista->horizontalHeader()->setStretchLastSection(true);
    capa->addWidget(lista, 1);

    auto* fechas = new QHBoxLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Rango de fecha de los Movimientos")));
    // Builds one label, box and calendar button. The box is returned and the button comes back
    // through the reference, so one call fills both members of a side.
    auto con_calendario = [&](const QString& rotulo, const QString& nombre, formkit::boton_fecha*& boton) {
        fechas->addWidget(new QLabel(rotulo));
        auto* c = new formkit::caja_fecha(ctx.srv, nombre);
        fechas->addWidget(c);
        boton = new formkit::boton_fecha(nullptr, nombre);
        boton->setFixedSize(28, 24);
        boton->setToolTip(QStringLiteral("Calendario"));
        fechas->addWidget(boton);
        // Leaving the box or a date from the calendar reloads the list.
        connect(c, &QLineEdit::editingFinished, this, [this] { pide_recarga(formkit::tras_foco_ms); });
        // Typing happens with the focus in the box and is left to editingFinished. A text set from
        // elsewhere, as by the calendar, arrives without focus and reloads at once.
        connect(c, &QLineEdit::textChanged, this, [this, c] {
            if (!c->hasFocus()) pide_recarga(formkit::tras_foco_ms);
        });
        return c;
    };
    desde = con_calendario(QStringLiteral("Desde:"), QStringLiteral("desde"), calendario_desde);
    hasta = con_calendario(QStringLiteral("Hasta:"), QStringLiteral("hasta"), calendario_hasta);
    capa->addLayout(fechas);

    auto* pie = new QFormLayout;
    cuenta = new QLineEdit;
    cuenta->setObjectName(QStringLiteral("cuenta"));
    cuenta->setReadOnly(true);
    pie->addRow(QStringLiteral("Cuenta:"), cuenta);
    capa->addLayout(pie);
    editar = new QPushButton(QStringLiteral("Editar Asiento"));
    editar->setObjectName(QStringLiteral("editar"));
    // Keeps Enter in a date box from pressing this button.
    editar->setAutoDefault(false);
    capa->addWidget(editar);

    connect(editar, &QPushButton::clicked, this, &contab_cuentas_detalle::editar_asiento);
    // The selection model exists only once the view has its grid, and setting another model on the
    // view would replace it and lose this connection.
    connect(lista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { muestra_cuenta(); });
    resize(900, 560);
    (new formkit::ajustar_ventana(this))->pon_ajustar(true);
}

void contab_cuentas_detalle::al_ganar_foco() {
    // Every gain of the focus reads the lines again, but for the return
    // from a message, so a failing read cannot loop.
    const bool tras_mensaje = mensaje;
    ventana::al_ganar_foco();
    if (!salida && !tras_mensaje) pide_recarga(formkit::tras_foco_ms);
}

// A box whose text gives no valid date leaves its side of the range open.
void contab_cuentas_detalle::recargar() {
    auto h = modelo_.cargar(core::desde_dma(desde->text()), core::desde_dma(hasta->text()));
    rejilla_->renueva();
    if (!modelo_.lineas().empty()) lista->selectRow(0);
    // Called directly as well, because an empty list, or a row 0 that was already current, may
    // bring no change of row to trigger it.
    muestra_cuenta();
    // The message comes last, when the grid and the account name already agree with the model.
    if (!h) hija([&] { mensaje = ctx_.srv.mensaje(h.error().mensaje); });
}

// With no highlighted line the box is emptied, so it does not keep the name from an earlier list.
void contab_cuentas_detalle::muestra_cuenta() {
    const int i = lista->currentIndex().row();
    const auto& v = modelo_.lineas();
    cuenta->setText(i >= 0 && i < static_cast<int>(v.size()) ? modelo_.nombre_cuenta(v[static_cast<size_t>(i)].codigo)
                                                            : QString());
}

void contab_cuentas_detalle::editar_asiento() {
    const int i = lista->currentIndex().row();
    if (auto m = modelo_.revisa_editar(i)) {
        // The text is compared literally with the one revisa_editar returns, so the two must be
        // changed together. Only the refusal for the period passes 1; the others pass 0.
        const double segundos = m->texto == QStringLiteral("La Fecha debe ser del periodo actual...") ? 1 : 0;
        hija([&] { mensaje = ctx_.srv.mensaje(m->texto, segundos); });
        return;
    }
    // Copied, not referenced: a reload clears the model's lines, and the editor may still be using
    // the date and the number.
    const linea_mov l = modelo_.lineas()[static_cast<size_t>(i)];
    hija([&] {
        // The function may be empty, as the chart window's default argument is, and calling an
        // empty std::function throws.
        if (asiento_) asiento_(this, l.fecha, l.numero);
    });
}

}  // namespace ledger

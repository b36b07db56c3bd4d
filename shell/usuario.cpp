/*
 * Shows the users in a grid and runs creating, editing and deleting from it. filas_ holds the
 * filtered rows in grid order, so a grid row number is also an index into it. The buttons open a
 * child window through hija() and leave its result in accion. recargar() reads the table again and
 * uses accion to decide which row to select.
 */
#include "shell/usuario.h"

#include <QVBoxLayout>

#include "core/rutinas/derechos.h"
#include "core/varios/busqueda.h"
#include "formkit/buscar/mayusculas.h"
#include "shell/rejilla.h"
#include "shell/usuario_ficha.h"

namespace shell {

usuario::usuario(contexto& ctx, QWidget* padre)
    : ventana(QStringLiteral("usuario"), QStringLiteral("Control de Usuarios"), QStringLiteral("sin-ayuda"),
              formkit::clase_barra::normal, padre),
      ctx_(ctx) {
    auto* capa = new QVBoxLayout(cuerpo());
    buscar = new QLineEdit;
    buscar->setObjectName(QStringLiteral("buscar"));
    buscar->setMaxLength(20);
    formkit::pon_mayusculas(buscar);
    capa->addWidget(buscar);
    rejilla = rejilla_lista({QStringLiteral("CLAVE"), QStringLiteral("NOMBRE USUARIO")});
    capa->addWidget(rejilla, 1);
    const core::globales& g = ctx.e.g;
    boton_nuevo = new QPushButton(QStringLiteral("NUEVO"));
    boton_nuevo->setObjectName(QStringLiteral("nuevo"));
    // The three rights flags are read once, here; a change made while the list is open does not
    // reach the buttons.
    boton_nuevo->setEnabled(!g.c__nocrear);
    boton_editar = new QPushButton(QStringLiteral("EDITAR"));
    boton_editar->setObjectName(QStringLiteral("editar"));
    boton_editar->setEnabled(!g.c__noeditar);
    boton_borrar = new QPushButton(QStringLiteral("BORRAR"));
    boton_borrar->setObjectName(QStringLiteral("borrar"));
    boton_borrar->setEnabled(!g.c__noborrar);
    for (QPushButton* b : {boton_nuevo, boton_editar, boton_borrar}) capa->addWidget(b);
    // Typing goes through a delayed reload because recargar() reads the whole user table.
    connect(buscar, &QLineEdit::textChanged, this, [this] { pide_recarga(formkit::tras_tecla_ms); });
    connect(boton_nuevo, &QPushButton::clicked, this, &usuario::nuevo);
    connect(boton_editar, &QPushButton::clicked, this, &usuario::editar);
    connect(boton_borrar, &QPushButton::clicked, this, &usuario::borrar);
    accion = -1;  // the first focus gain loads the list
    resize(480, 440);
}

std::int64_t usuario::actual() const {
    const int i = rejilla->currentRow();
    // currentRow() is -1 when no row is current; callers take the 0 returned here as "nothing
    // chosen".
    if (i < 0 || i >= static_cast<int>(filas_.size())) return 0;
    return filas_[static_cast<size_t>(i)].recno;
}

void usuario::recargar() {
    const QString buscado = buscar->text().trimmed();
    // After a good save in the card, accion is the saved recno, so that user is selected again:
    // recno 7 found at index 3 gives row 3. The constructor's -1 and a 0 fall back to the first
    // row, as does a recno the filter hides.
    const std::int64_t elegir = accion > 0 ? static_cast<std::int64_t>(accion) : 0;
    auto r = leer_usuarios(ctx_.e);
    // Cleared before the result is tested, so a failed read shows an empty grid instead of old
    // rows.
    filas_.clear();
    if (r)
        for (auto& u : r.valor())
            if (buscado.isEmpty() || core::f_compara(buscado, u.nombre)) filas_.push_back(std::move(u));
    // The rows must exist before pon_fila puts items in them.
    rejilla->setRowCount(static_cast<int>(filas_.size()));
    int fila = 0;
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i) {
        // No password is ever shown: the same stars on every row.
        pon_fila(rejilla, i, {QStringLiteral("**********"), filas_[static_cast<size_t>(i)].nombre});
        if (elegir != 0 && filas_[static_cast<size_t>(i)].recno == elegir) fila = i;
    }
    if (!filas_.empty()) rejilla->selectRow(fila);
    registro = 0;
    // Used up here, so a later reload by typing does not jump back to that row.
    accion = 0;
}

void usuario::abre_ficha(bool es_nuevo) {
    // One rights test covers both creating and editing, since both come through here.
    if (core::f_negada(ctx_.e, QStringLiteral("usuario_ficha"))) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("No autorizado...")); });
        return;
    }
    const std::int64_t recno = es_nuevo ? 0 : actual();
    // Editing with no current row does nothing, and shows no message.
    if (!es_nuevo && recno == 0) return;
    hija([&] {
        usuario_ficha card(ctx_, es_nuevo ? QStringLiteral("<NUEVO><ARCHIVO usuario><TEMPORAL t_usu>")
                                          : QStringLiteral("<EDITAR><ARCHIVO usuario><TEMPORAL t_usu>"),
                           recno, this);
        accion = card.exec();
    });
}

void usuario::nuevo() { abre_ficha(true); }
void usuario::editar() { abre_ficha(false); }

void usuario::borrar() {
    const std::int64_t recno = actual();
    if (recno <= 0) {
        hija([this] { mensaje = ctx_.srv.mensaje(QStringLiteral("Debe seleccionar con el ratón el usuario a eliminar...")); });
        return;
    }
    registro = recno;
    hija([&] {
        // The delete is handed over as a callback with recno captured by value, so it acts on the
        // row chosen when the question opened, whatever the grid selects later.
        accion = ctx_.srv.opcion(QStringLiteral("Desea Eliminar el Usuario seleccionado?"), QStringLiteral("Si, Eliminar"),
                                 [this, recno] { return borra_usuario(ctx_.e, recno); }, &ctx_.e.datos.db());
    });
}

void abre_usuarios(contexto& ctx, QWidget* padre) {
    usuario v(ctx, padre);
    v.exec();
    // Pairs with the abrir() that tabla_usuarios makes when company 1 is the current one.
    ctx.e.datos.f_cerrar(QStringLiteral("usuario"));
}

}  // namespace shell

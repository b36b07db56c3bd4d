/*
 * The click is settled in two stages: the row number and table name are fixed first, then a
 * closure that deletes exactly that row goes to the option dialog together with the database and
 * services. The question runs through the window's hija() when the button sits in a ventana, and
 * directly otherwise, in which case no accion is written.
 */
#include "formkit/buscar/borrar_dato.h"

#include "core/expr/fuentes.h"
#include "formkit/kit.h"
#include "formkit/opcion.h"
#include "formkit/ventana.h"

namespace formkit {

borrar_dato::borrar_dato(core::entorno& e, QWidget* padre)
    : boton_dato(e, QStringLiteral("borrar_dato"), QStringLiteral("borrar"), padre) {
    Command1->setAccessibleName(QStringLiteral("Borrar"));  // a picture-only button
}

void borrar_dato::actua() {
    // The current row as the expressions see it: a table at its end, or
    // not open, has none, and then nothing is asked.
    auto fila = core::expr::fila_de_alias::abrir(e_, elarchivo);
    if (!fila) return;
    const std::int64_t registro = fila.valor()->recno();
    if (registro == 0) return;
    const QString tabla = e_.datos.nombre_sql(elarchivo);
    // tabla and registro are captured by value, so the row deleted is the one current at the
    // click, even if the table moves while the question is open.
    acciones borra = [this, tabla, registro]() -> core::hecho {
        auto st = e_.datos.db().prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(tabla));
        if (!st) return st.error();
        st.valor().liga(1, registro);
        if (auto h = st.valor().ejecuta(); !h) return h;
        // A DELETE that matches nothing still succeeds in SQL, so the change count is what reveals
        // a row already gone.
        if (e_.datos.db().cambios() != 1)
            return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El registro ya no existe"), tabla);
        return {};
    };
    auto* v = qobject_cast<ventana*>(window());
    auto pregunta = [&] {
        const int r = abre_opcion(QStringLiteral("Desea Borrar el registro indicado?"), QStringLiteral("Si, Eliminar"), borra,
                                  &e_.datos.db(), &e_.srv, window());
        if (v) v->accion = r;
    };
    if (v) v->hija(pregunta);
    else pregunta();
}

}  // namespace formkit

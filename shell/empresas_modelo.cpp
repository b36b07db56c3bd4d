/*
 * Reads and writes the company records in xcontrol and switches the current company. The list,
 * read and write functions open xcontrol through tabla_control and return a failure when it gives
 * no name. Rows are addressed by recno, which serves as the company number. cambia_empresa works
 * on the shared state in e instead and ends by closing what e.datos has open.
 */
#include "shell/empresas_modelo.h"

#include "core/ajustes.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/inicio.h"

namespace shell {

using core::hacer_fallo;
using core::resultado;

namespace {

QString tabla_control(core::entorno& e) {
    if (!e.datos.abrir(QStringLiteral("xcontrol"))) return {};
    return e.datos.nombre_sql(QStringLiteral("xcontrol"));
}

core::fallo sin_control() {
    return hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo abrir el control de empresas"),
                       QStringLiteral("xcontrol"));
}

}  // namespace

resultado<std::vector<empresa_lista>> cargadatos(core::entorno& e, const QString& buscado) {
    const QString t = tabla_control(e);
    if (t.isEmpty()) return sin_control();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT recno, nombre FROM %1 ORDER BY recno").arg(t));
    if (!st) return st.error();
    const QString parte = buscado.trimmed();
    std::vector<empresa_lista> v;
    while (st.valor().paso()) {
        const QString nombre = st.valor().texto(1);
        // Filtered here and not with LIKE, which in SQLite ignores the case of ASCII letters by
        // default. The test sees the whole name, so a match beyond character 40 keeps a row whose
        // shown name may not contain it.
        if (!parte.isEmpty() && !nombre.contains(parte, Qt::CaseSensitive)) continue;
        const std::int64_t n = st.valor().entero(0);
        // Padded to three digits: company 7 gives EMP007 and company 120 gives EMP120.
        v.push_back({n, QStringLiteral("EMP%1").arg(n, 3, 10, QLatin1Char('0')), core::corta(nombre, 40)});
    }
    // paso() ends the loop on an error as well as after the last row; without this check a partial
    // list would pass as complete.
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

ficha_empresa empresa_nueva() {
    ficha_empresa f;
    f.rif = QStringLiteral("J-12345678-9");
    f.nombre = QStringLiteral("EMPRESA PRUEBA");
    f.direccion = QStringLiteral("DIRECCION PRUEBA");
    return f;
}

resultado<ficha_empresa> lee_empresa(core::entorno& e, std::int64_t n) {
    const QString t = tabla_control(e);
    if (t.isEmpty()) return sin_control();
    auto st = e.datos.db().prepara(
        QStringLiteral("SELECT rif, nombre, direccion, telefonos, correo, contribuye FROM %1 WHERE recno = ?1").arg(t));
    if (!st) return st.error();
    st.valor().liga(1, n);
    if (!st.valor().paso())
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("No existe la empresa"), t);
    const auto& s = st.valor();
    return ficha_empresa{s.texto(0), s.texto(1), s.texto(2), s.texto(3), s.texto(4), s.logico(5)};
}

resultado<std::int64_t> graba_empresa(core::entorno& e, std::int64_t n, const ficha_empresa& f) {
    const QString t = tabla_control(e);
    if (t.isEmpty()) return sin_control();
    core::conexion& db = e.datos.db();
    // The limit check, the write and the second check share one transaction; each early return
    // below leaves before confirma.
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    if (n == 0) {
        // COALESCE gives 0 on an empty table. With 998 as the highest number the insert goes
        // ahead, with 999 it is refused.
        auto ultimo = db.escalar(QStringLiteral("SELECT COALESCE(MAX(recno), 0) FROM %1").arg(t));
        if (!ultimo) return ultimo.error();
        if (ultimo.valor().numero() >= max_empresas)
            return hacer_fallo(core::clase_fallo::cancelado,
                               QStringLiteral("No se pueden crear más de %1 empresas...").arg(max_empresas), t);
    }
    auto st = n == 0 ? db.prepara(QStringLiteral("INSERT INTO %1 (rif, nombre, direccion, telefonos, correo, "
                                                 "contribuye) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                                      .arg(t))
                     : db.prepara(QStringLiteral("UPDATE %1 SET rif = ?1, nombre = ?2, direccion = ?3, telefonos = ?4, "
                                                 "correo = ?5, contribuye = ?6 WHERE recno = ?7")
                                      .arg(t));
    if (!st) return st.error();
    // The cut comes first and the trim after, so blanks left at the end by the cut go too. The
    // address gets no length limit here.
    st.valor()
        .liga(1, core::corta(core::a_mayusculas(f.rif), 12))
        .liga(2, core::recorta_derecha(core::corta(f.nombre, 100)))
        .liga(3, core::recorta_derecha(f.direccion))
        .liga(4, core::recorta_derecha(core::corta(f.telefonos, 60)))
        .liga(5, core::recorta_derecha(core::corta(f.correo, 60)))
        .liga(6, f.contribuye);
    if (n != 0) st.valor().liga(7, n);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    const std::int64_t numero = n == 0 ? db.ultimo_id() : n;
    // The new number is known only after the insert, so the limit is tested again before the
    // commit. An update of a number above 999 stops here too.
    if (numero > max_empresas)
        return hacer_fallo(core::clase_fallo::cancelado,
                           QStringLiteral("No se pueden crear más de %1 empresas...").arg(max_empresas), t);
    if (auto h = tx.confirma(); !h) return h.error();
    return numero;
}

void cambia_empresa(core::entorno& e, std::int64_t n) {
    // la_empresa receives no number, so jnum_emp has to be set before it runs.
    e.g.jnum_emp = static_cast<double>(n);
    core::la_empresa(e);
    core::datos_empresa(e, static_cast<int>(n));
    if (!core::var_sistema(e)) core::salida_total(e);
    // Without this, tables still open from the previous company could go on being used for the new
    // one.
    e.datos.cerrar_todo();
}

}  // namespace shell

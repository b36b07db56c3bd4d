/*
 * Looks after the tables listed in xdatos, which is read first by each public function.
 * ubica_archivo() tests that they open, reconstruir3() rebuilds those with an x name from their
 * templates while carrying rows over, and indices() rebuilds indexes and packs the files. The last
 * two set swexclusivo before they open anything, close all tables at the end and put the old
 * setting back. A table that fails is reported or logged, and the work goes on with the next.
 */
#include "core/catalogo.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <set>

#include "core/datos/entorno.h"
#include "core/datos/plantilla.h"

Q_LOGGING_CATEGORY(lc_catalogo, "tarvo.catalogo")

namespace core {

namespace {

struct fila_catalogo {
    QString archivo;
    bool zapi = false;
};

// Copies the list into memory, so callers can close or rebuild tables, xdatos included, while they
// walk it. An unreadable catalogue gives an empty list.
std::vector<fila_catalogo> leer_catalogo(entorno& e) {
    std::vector<fila_catalogo> filas;
    auto st = e.datos.db().prepara(QStringLiteral("SELECT archivo, zapi FROM xdatos ORDER BY recno"));
    if (!st) return filas;
    while (st.valor().paso()) filas.push_back({st.valor().texto(0).trimmed(), st.valor().logico(1)});
    return filas;
}

// Which template columns can be filled from the old table, cut to width.
void columnas_comunes(const std::vector<campo>& nuevos, const std::vector<campo>& viejos, bool con_recno,
                      QStringList& destino, QStringList& origen) {
    // The template decides the columns: one that is new to it is left out of the copy and takes
    // its default, and one found only in the old table is lost.
    for (const campo& n : nuevos) {
        const bool es_recno = n.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0;
        if (es_recno && !con_recno) continue;
        for (const campo& v : viejos) {
            if (v.nombre.compare(n.nombre, Qt::CaseInsensitive) != 0) continue;
            // Both lists grow together, since the nth expression in origen fills the nth column in
            // destino.
            destino << ident(n.nombre);
            if (n.tipo == tipo_campo::caracter)
                origen << QStringLiteral("substr(%1, 1, %2)").arg(ident(v.nombre)).arg(n.ancho);
            else
                origen << ident(v.nombre);
            break;
        }
    }
}

hecho refrescar(entorno& e, const QString& esquema, const QString& tabla, bool zapi,
                const std::function<bool(const QString&)>& antes_de_confirmar) {
    conexion& db = e.datos.db();
    // Read before the transaction starts, so a missing or broken template leaves the table
    // untouched.
    auto p = leer_plantilla(e.datos.carpeta_origen() + tabla + QStringLiteral(".sql"), tabla);
    if (!p) return p.error();
    const QString viejo = tabla + QStringLiteral("__viejo");
    const QString esq = ident(esquema);

    transaccion t(db);
    if (!t.valida()) return *t.falla();
    auto campos_viejos = estructura(db, esquema, tabla);
    if (!campos_viejos) return campos_viejos.error();
    // Must be read before the rename: SQLite moves the sequence entry to the new name, and
    // dropping the old table deletes it.
    double secuencia = 0;
    {
        auto st = db.prepara(QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?1").arg(esq));
        if (st) {
            st.valor().liga(1, tabla);
            if (st.valor().paso()) secuencia = st.valor().numero(0);
        }
    }
    // A leftover table of this name would make the rename fail.
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE IF EXISTS %1.%2").arg(esq, ident(viejo))); !h) return h;
    if (auto h = db.ejecuta(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(esq, ident(tabla), ident(viejo))); !h)
        return h;
    // Index names stay with the renamed table; the template needs them.
    QStringList indices_viejos;
    {
        // Indexes that SQLite makes for UNIQUE or PRIMARY KEY have no sql and cannot be dropped by
        // themselves; they go with the old table.
        auto st = db.prepara(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
                                            "AND sql IS NOT NULL").arg(esq));
        if (!st) return st.error();
        st.valor().liga(1, viejo);
        while (st.valor().paso()) indices_viejos << st.valor().texto(0);
    }
    for (const QString& i : indices_viejos)
        if (auto h = db.ejecuta(QStringLiteral("DROP INDEX %1.%2").arg(esq, ident(i))); !h) return h;
    if (auto h = p.valor().construir(db, esquema, tabla); !h) return h;
    // With zapi the template's own rows are discarded, so the count below is 0 and the old rows
    // keep their recno.
    if (zapi)
        if (auto h = db.ejecuta(QStringLiteral("DELETE FROM %1.%2").arg(esq, ident(tabla))); !h) return h;
    auto campos_nuevos = estructura(db, esquema, tabla);
    if (!campos_nuevos) return campos_nuevos.error();
    // Kept rows keep their record numbers unless template rows already hold
    // the place; then they follow them.
    auto filas = db.escalar(QStringLiteral("SELECT count(*) FROM %1.%2").arg(esq, ident(tabla)));
    if (!filas) return filas.error();
    const bool con_recno = filas.valor().numero() == 0;
    QStringList destino, origen;
    columnas_comunes(campos_nuevos.valor(), campos_viejos.valor(), con_recno, destino, origen);
    if (!destino.isEmpty()) {
        if (auto h = db.ejecuta(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %1.%5 ORDER BY recno")
                                    .arg(esq, ident(tabla), destino.join(QStringLiteral(", ")),
                                         origen.join(QStringLiteral(", ")), ident(viejo)));
            !h)
            return h;
    }
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE %1.%2").arg(esq, ident(viejo))); !h) return h;
    // Numbers are never handed out twice, even after the last row was deleted.
    if (secuencia > 0) {
        // If the old counter stood at 50 and the highest row copied is 40, max() keeps 50 and the
        // next row gets 51.
        auto st = db.prepara(QStringLiteral("UPDATE %1.sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1").arg(esq));
        if (!st) return st.error();
        st.valor().liga(1, tabla).liga(2, secuencia);
        if (auto h = st.valor().ejecuta(); !h) return h;
        // No row matched, so the new table has no counter yet, as happens when nothing was
        // inserted into it.
        if (db.cambios() == 0) {
            auto ins = db.prepara(QStringLiteral("INSERT INTO %1.sqlite_sequence (name, seq) VALUES (?1, ?2)").arg(esq));
            if (!ins) return ins.error();
            ins.valor().liga(1, tabla).liga(2, secuencia);
            if (auto h = ins.valor().ejecuta(); !h) return h;
        }
    }
    // Last chance to stop, with the rebuild complete but not committed. An empty function means no
    // check.
    if (antes_de_confirmar && !antes_de_confirmar(tabla))
        return hacer_fallo(clase_fallo::cancelado, QStringLiteral("Actualización interrumpida"), tabla);
    return t.confirma();
}

// The table exactly as its template ships it, in one step.
hecho reponer(entorno& e, const QString& esquema, const QString& tabla) {
    // Unlike refrescar(), this carries over no old rows, indexes or counter.
    conexion& db = e.datos.db();
    auto p = leer_plantilla(e.datos.carpeta_origen() + tabla + QStringLiteral(".sql"), tabla);
    if (!p) return p.error();
    transaccion t(db);
    if (!t.valida()) return *t.falla();
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE %1.%2").arg(ident(esquema), ident(tabla))); !h) return h;
    if (auto h = p.valor().construir(db, esquema, tabla); !h) return h;
    return t.confirma();
}

}  // namespace

void ubica_archivo(entorno& e) {
    almacen& d = e.datos;
    if (!d.abrir(QStringLiteral("xdatos"))) {
        e.srv.aviso(e.g.c_aviso, QStringLiteral("Error en la Integridad del Sistema..."), icono::informacion);
        return;
    }
    const auto filas = leer_catalogo(e);
    for (const fila_catalogo& f : filas) {
        if (f.archivo.isEmpty()) continue;
        // Opening is the whole test; the table is closed again at once.
        if (d.abrir(f.archivo)) {
            d.f_cerrar(f.archivo);
        } else {
            e.srv.aviso(e.g.c_aviso,
                        QStringLiteral("Error en la Verificación de la Información...\nArchivo: ") + f.archivo,
                        icono::informacion);
        }
    }
    d.f_cerrar(QStringLiteral("xdatos"));
}

void reconstruir3(entorno& e, const std::function<bool(const QString&)>& antes_de_confirmar) {
    almacen& d = e.datos;
    const bool previo = e.g.swexclusivo;
    e.g.swexclusivo = true;
    if (d.abrir(QStringLiteral("xdatos"))) {
        const alias_abierto* a = d.alias(QStringLiteral("xdatos"));
        // The catalogue is written by no one but its template: take its rows
        // afresh, so the tables of a newer installation are known.
        if (a && QFileInfo::exists(d.carpeta_origen() + QStringLiteral("xdatos.sql"))) {
            const QString esquema = a->esquema;
            if (auto h = reponer(e, esquema, QStringLiteral("xdatos")); !h)
                qCWarning(lc_catalogo).noquote() << "xdatos" << h.error().mensaje << h.error().detalle;
        }
        const auto filas = leer_catalogo(e);
        for (const fila_catalogo& f : filas) {
            const QString tabla = f.archivo.toLower();
            // Only x names are rebuilt, compared in lower case: "XMENU" qualifies, "clientes" does
            // not. xdatos was already replaced above.
            if (!tabla.startsWith(QLatin1Char('x')) || tabla == QLatin1String("xdatos")) continue;
            if (!d.abrir(tabla)) continue;  // held elsewhere or damaged: left as it is
            const alias_abierto* t = d.alias(tabla);
            // Copied because the alias is closed below, before the schema name is used.
            const QString esquema = t ? t->esquema : QString();
            if (!QFileInfo::exists(d.carpeta_origen() + tabla + QStringLiteral(".sql"))) {
                d.f_cerrar(tabla);
                continue;
            }
            d.f_cerrar(tabla);
            // Keep the exclusive use of the folder while the table is rebuilt.
            if (!d.exclusivo(esquema)) continue;
            if (auto h = refrescar(e, esquema, tabla, f.zapi, antes_de_confirmar); !h) {
                qCWarning(lc_catalogo).noquote() << "refrescar" << tabla << h.error().mensaje << h.error().lugar
                                                 << h.error().detalle;
                // Only template trouble is shown to the user; other failures, a cancelled step
                // among them, stay in the log.
                if (h.error().clase == clase_fallo::plantilla) e.srv.aviso(e.g.c_aviso1, h.error().mensaje, icono::exclamacion);
            }
            // Released after success and failure alike, before the next table is opened.
            d.suelta_exclusivo(esquema);
        }
    }
    d.cerrar_todo();
    e.g.swexclusivo = previo;
}

QStringList indices(entorno& e) {
    almacen& d = e.datos;
    QStringList omitidas;
    const bool previo = e.g.swexclusivo;
    e.g.swexclusivo = true;
    // Anything but a yes leaves with an empty list, after restoring swexclusivo.
    if (e.srv.pregunta(e.g.c_aviso, QStringLiteral("Desea organizar los Archivos del Sistema"), botones::si_no,
                       icono::informacion, respuesta::no) != respuesta::si) {
        e.g.swexclusivo = previo;
        return omitidas;
    }
    // Tables can share a schema, and the set makes VACUUM run once for each file rather than once
    // per table.
    std::set<QString> esquemas;
    if (d.abrir(QStringLiteral("xdatos"))) {
        const auto filas = leer_catalogo(e);
        for (const fila_catalogo& f : filas) {
            if (f.archivo.isEmpty()) continue;
            if (!d.abrir(f.archivo)) {
                omitidas << f.archivo;
                continue;
            }
            const alias_abierto* a = d.alias(f.archivo);
            if (!a) continue;
            if (auto h = d.db().ejecuta(QStringLiteral("REINDEX %1.%2").arg(ident(a->esquema), ident(a->tabla))); !h) {
                omitidas << f.archivo;
                continue;
            }
            esquemas.insert(a->esquema);
        }
        // Packing rewrites the whole file; done while the folder is still ours.
        for (const QString& esq : esquemas)
            if (auto h = d.db().ejecuta(QStringLiteral("VACUUM ") + ident(esq)); !h)
                qCWarning(lc_catalogo).noquote() << "VACUUM" << esq << h.error().detalle;
    }
    // Closed before the notice, so no table stays open while the user reads it.
    d.cerrar_todo();
    QString texto = QStringLiteral("Proceso Culminado");
    if (!omitidas.isEmpty())
        texto += QStringLiteral("\nNo se pudieron organizar: ") + omitidas.join(QStringLiteral(", "));
    e.srv.aviso(e.g.c_aviso, texto, icono::informacion);
    e.g.swexclusivo = previo;
    return omitidas;
}

}  // namespace core

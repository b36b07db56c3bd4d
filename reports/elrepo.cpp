/*
 * Keeps a register of reports, each with a current and an original layout name, in step with the
 * layout files in the reports folder. Names are trimmed and lowercased before they are used as
 * file names. Saving a new name first copies the original layout's files under it if none exist,
 * then updates the register; going back to the original changes only the register.
 */
#include "reports/elrepo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "core/datos/entorno.h"
#include "core/expr/obtener.h"
#include "ledger/sentencias.h"

namespace reports {

namespace {

const QString extension_diseno = QStringLiteral(".json");

QString con_barra(const QString& carpeta) {
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

// The files of the reports folder whose name without extension is the
// layout's, in lower case as they are written.
QStringList archivos_de(const QString& carpeta, const QString& nombre) {
    QStringList r;
    const QDir d(carpeta);
    // completeBaseName drops only the last extension, so "factura.v2.json" belongs to the layout
    // "factura.v2" and not to "factura".
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (f.completeBaseName().compare(nombre, Qt::CaseInsensitive) == 0) r << f.fileName();
    return r;
}

}  // namespace

// The result is trimmed so that a field holding only blanks counts as empty, which formato_de
// takes as no name registered.
QString registro_reporte(core::entorno& e, const QString& clave) {
    const core::valor v = core::f_obtener(e, QStringLiteral("elrepo"), QStringLiteral("modulo"), core::valor(clave),
                                          QStringLiteral("reporte"), core::valor(QString()));
    return v.texto().trimmed();
}

QString nombre_archivo(const QString& nombre) { return nombre.trimmed().toLower(); }

QString formato_de(core::entorno& e, const QString& clave, const QString& defecto) {
    const QString n = registro_reporte(e, clave);
    return nombre_archivo(n.isEmpty() ? defecto : n);
}

// Keeps a typed name inside the reports folder: separators, a drive colon, ".." anywhere in it and
// control characters are refused, as is a blank name. It must pass before the name becomes part of
// a path.
core::hecho nombre_valido(const QString& nombre) {
    const QString n = nombre.trimmed();
    bool limpio = !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) &&
                  !n.contains(QLatin1String("..")) && !n.contains(QLatin1Char(':'));
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control) limpio = false;
    if (limpio) return {};
    return core::hacer_fallo(core::clase_fallo::formato,
                             QStringLiteral("El nombre del archivo no puede llevar carpetas, \"..\" ni \":\"..."), n);
}

core::resultado<std::vector<fila_elrepo>> lee_registro(core::entorno& e) {
    if (!e.datos.duplica(QStringLiteral("elrepo"), QStringLiteral("t_rep"), 1))
        return core::hacer_fallo(core::clase_fallo::cancelado, {});
    auto columnas = ledger::columnas_trabajo(e, QStringLiteral("t_rep"));
    if (!columnas) return columnas.error();
    // The work table gets recno values of its own, so registro carries the recno of the source
    // row. guarda_nombre and recupera_origen later use it to find that row in elrepo.
    if (auto h = ledger::ejecuta_sql(e, QStringLiteral("INSERT INTO main.t_rep (%1, registro) SELECT %1, recno FROM elrepo ORDER BY recno")
                                            .arg(columnas.valor()),
                                     {});
        !h)
        return h.error();
    auto st = ledger::consulta(e, QStringLiteral("SELECT registro, modulo, detalle, reporte, origen FROM main.t_rep ORDER BY recno"), {});
    if (!st) return st.error();
    std::vector<fila_elrepo> filas;
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        filas.push_back({s.entero(0), ledger::texto_campo(s, 1), ledger::texto_campo(s, 2), ledger::texto_campo(s, 3),
                         ledger::texto_campo(s, 4)});
    }
    // The loop also stops when a step fails, so this test tells a complete list from one cut
    // short.
    if (st.valor().falla()) return *st.valor().falla();
    return filas;
}

bool existe_diseno(const QString& carpeta, const QString& nombre) {
    return QFileInfo::exists(con_barra(carpeta) + nombre_archivo(nombre) + extension_diseno);
}

core::hecho copia_diseno(const QString& carpeta, const QString& origen, const QString& nuevo) {
    const QString base = con_barra(carpeta);
    const QString o = nombre_archivo(origen);
    const QString n = nombre_archivo(nuevo);
    for (const QString& x : {o, n})
        if (auto h = nombre_valido(x); !h) return h;
    const QStringList fuentes = archivos_de(base, o);
    if (!fuentes.contains(o + extension_diseno, Qt::CaseInsensitive))
        return core::hacer_fallo(core::clase_fallo::archivo,
                                 QStringLiteral("No se encuentra el formato original del reporte (%1)...").arg(o), o);
    for (const QString& archivo : fuentes) {
        // Swaps the base name and keeps the rest: copying "factura.json" to "carta" cuts the 7
        // characters of "factura" and gives "carta.json". A target that already exists is left as
        // it is.
        const QString destino = base + n + archivo.mid(o.size());
        if (QFileInfo::exists(destino)) continue;
        QFile de(base + archivo);
        // The data goes first to a temporary file in the same folder, so a partly written copy
        // never appears under the final name, and a failed one is removed by the destructor.
        QTemporaryFile aparte(base + QStringLiteral(".copia_XXXXXX"));
        const bool escrito = de.open(QIODevice::ReadOnly) && aparte.open() && aparte.write(de.readAll()) == de.size() &&
                             aparte.flush();
        // rename() refuses an existing target, so a layout that appeared
        // meanwhile is not overwritten either.
        if (!escrito || !aparte.rename(destino))
            return core::hacer_fallo(core::clase_fallo::archivo,
                                     QStringLiteral("No se pudo copiar el formato del reporte..."), destino,
                                     aparte.errorString());
        // After the rename the object refers to the final file and would delete it when destroyed.
        aparte.setAutoRemove(false);
        // Temporary files are created for their owner alone, so the source's permissions are
        // carried over.
        QFile::setPermissions(destino, QFile::permissions(base + archivo));
    }
    return {};
}

// Returns false when there is nothing to save: a blank text or a row without a record number. The
// layout file is secured before the UPDATE, so a failed copy leaves the register unchanged.
core::resultado<bool> guarda_nombre(core::entorno& e, const fila_elrepo& fila, const QString& texto) {
    if (texto.trimmed().isEmpty() || fila.registro == 0) return false;
    if (auto h = nombre_valido(texto); !h) return h.error();
    const QString nuevo = nombre_archivo(texto);
    const QString carpeta = e.datos.carpeta_reportes();
    if (nuevo != nombre_archivo(fila.origen) && !existe_diseno(carpeta, nuevo))
        if (auto h = copia_diseno(carpeta, fila.origen, nuevo); !h) return h.error();
    if (!e.datos.abrir(QStringLiteral("elrepo"))) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    if (auto h = ledger::ejecuta_sql(e, QStringLiteral("UPDATE elrepo SET reporte = ?1 WHERE recno = ?2"),
                                     {core::valor(texto.left(20)), ledger::fila_id(fila.registro)});
        !h)
        return h.error();
    return true;
}

core::resultado<bool> recupera_origen(core::entorno& e, const fila_elrepo& fila) {
    if (fila.registro == 0) return false;
    if (!e.datos.abrir(QStringLiteral("elrepo"))) return core::hacer_fallo(core::clase_fallo::cancelado, {});
    // The original name is taken from the row in the table and not from fila, so a stale fila
    // cannot write an old value.
    if (auto h = ledger::ejecuta_sql(e, QStringLiteral("UPDATE elrepo SET reporte = origen WHERE recno = ?1"),
                                     {ledger::fila_id(fila.registro)});
        !h)
        return h.error();
    return true;
}

}  // namespace reports

/*
 * Finds, reads and writes the user table, and checks logins against it. The table belongs to
 * company 1, so reads and writes first ask tabla_usuarios() for its SQL name, which may mean
 * attaching or installing it. leer_usuarios() feeds the seeding, the login and the duplicate
 * check, which compare passwords in code rather than in SQL. The session functions at the end copy
 * a user's rights into the globals and clear them again.
 */
#include "shell/usuarios.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"

Q_LOGGING_CATEGORY(lc_usuarios, "tarvo.usuarios")

namespace shell {

using core::fallo;
using core::hacer_fallo;
using core::resultado;

namespace {

// The schema name under which company 1's file is attached while another company is current.
const QString esquema_uno = QStringLiteral("usu");

bool adjunto(core::conexion& db, const QString& esquema) {
    auto st = db.prepara(QStringLiteral("PRAGMA database_list"));
    if (!st) return false;
    while (st.valor().paso())
        if (st.valor().texto(1) == esquema) return true;
    return false;
}

bool tiene_tabla(core::conexion& db, const QString& esquema) {
    // Each attached database has its own sqlite_master, so the schema has to be named; one row
    // back means that the table exists.
    auto st = db.prepara(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = 'usuario'")
                             .arg(core::ident(esquema)));
    return st && st.valor().paso();
}

// Company 1's folder beside the current company's one.
QString carpeta_uno(core::entorno& e) {
    // For example, "/datos/emp003" goes up to "/datos" and gives "/datos/emp001/".
    QDir d(e.datos.carpeta_empresa());
    d.cdUp();
    return d.path() + QStringLiteral("/emp001/");
}

// The indexes 0 to 6 follow the order of columnas below; a column moved or inserted there must be
// moved here too.
usuario_fila lee_fila(const core::sentencia& s) {
    usuario_fila u;
    u.recno = s.entero(0);
    u.nombre = core::recorta_derecha(s.texto(1));
    u.clave.clave = s.texto(2);
    u.clave.sal = s.texto(3);
    u.clave.hash = s.texto(4);
    u.negadas = s.texto(5);
    u.limitado = s.logico(6);
    return u;
}

const QString columnas = QStringLiteral("recno, nombre, clave, clave_sal, clave_hash, negadas, limitado");

fallo sin_tabla() {
    return hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo abrir la tabla de usuarios"),
                       QStringLiteral("usuario"));
}

}  // namespace

// Returns the table's name ready to put into SQL, or an empty string on failure, which callers
// must test before building a statement. It may attach a file or create the table, so it is more
// than a lookup.
QString tabla_usuarios(core::entorno& e) {
    core::conexion& db = e.datos.db();
    // For company 1 the table is reached by the normal way. A "usu" attachment left over from
    // working in another company is dropped first, so that the same file is not attached twice.
    if (static_cast<int>(e.g.jnum_emp) == 1) {
        // The company folder holds it: the usual way, which installs it.
        if (adjunto(db, esquema_uno)) (void)db.ejecuta(QStringLiteral("DETACH DATABASE ") + core::ident(esquema_uno));
        if (!e.datos.abrir(QStringLiteral("usuario"))) return {};
        return e.datos.nombre_sql(QStringLiteral("usuario"));
    }
    // The company schema must not still name company 1's file: the same
    // file attached twice locks against itself.
    if (auto h = e.datos.adjuntar(core::lugar_tabla::empresa); !h) {
        e.datos.falla_apertura(e.datos.carpeta_empresa(), h.error());
        return {};
    }
    const QString carpeta = carpeta_uno(e);
    // The attachment outlives the call, so later calls skip this block.
    if (!adjunto(db, esquema_uno)) {
        const QString ruta = carpeta + QStringLiteral("tablas.db");
        // With c_estacion set, a missing file is a failure and nothing is created. Otherwise the
        // folder is made first, because SQLite can create a missing file but not its folder;
        // mkpath also succeeds when the folder is there.
        if (!QFileInfo::exists(ruta) && (e.g.c_estacion || !QDir().mkpath(carpeta))) {
            e.datos.falla_apertura(ruta, sin_tabla());
            return {};
        }
        auto st = db.prepara(QStringLiteral("ATTACH DATABASE ?1 AS ") + core::ident(esquema_uno));
        if (!st) return {};
        // Bound as a parameter, so a quote in the path cannot break the statement.
        st.valor().liga(1, ruta);
        if (auto h = st.valor().ejecuta(); !h) {
            e.datos.falla_apertura(ruta, h.error());
            return {};
        }
    }
    // A file just created by ATTACH is still empty, so the table is installed into it, under the
    // same c_estacion rule as above.
    if (!tiene_tabla(db, esquema_uno)) {
        core::ubicacion u;
        u.esquema = esquema_uno;
        u.tabla = QStringLiteral("usuario");
        u.carpeta = carpeta;
        if (e.g.c_estacion) {
            e.datos.falla_apertura(carpeta + u.tabla, sin_tabla());
            return {};
        }
        if (auto h = e.datos.instalar(u); !h) {
            e.datos.falla_apertura(carpeta + u.tabla, h.error());
            return {};
        }
    }
    // Qualified with the schema because SQLite looks a bare name up in main before the attached
    // databases, and could find another table called usuario.
    return core::ident(esquema_uno) + QStringLiteral(".\"usuario\"");
}

resultado<std::vector<usuario_fila>> leer_usuarios(core::entorno& e) {
    const QString t = tabla_usuarios(e);
    if (t.isEmpty()) return sin_tabla();
    auto st = e.datos.db().prepara(QStringLiteral("SELECT %1 FROM %2 ORDER BY recno").arg(columnas, t));
    if (!st) return st.error();
    std::vector<usuario_fila> v;
    while (st.valor().paso()) v.push_back(lee_fila(st.valor()));
    // The loop ends the same way at the last row and at an error; without this test a broken read
    // would pass for a short list, and siembra_inicial() could take it for an empty table.
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

resultado<QStringList> nombres_usuarios(core::entorno& e) {
    const QString t = tabla_usuarios(e);
    if (t.isEmpty()) return sin_tabla();
    // recno settles the order of equal names.
    auto st = e.datos.db().prepara(QStringLiteral("SELECT nombre FROM %1 ORDER BY nombre, recno").arg(t));
    if (!st) return st.error();
    QStringList v;
    while (st.valor().paso()) v << core::recorta_derecha(st.valor().texto(0));
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

// Three outcomes: a failure, false when the table already has users, and true when the first user
// was stored. It therefore adds nothing on later starts.
resultado<bool> siembra_inicial(core::entorno& e) {
    auto filas = leer_usuarios(e);
    if (!filas) return filas.error();
    if (!filas.valor().empty()) return false;
    const QString canonica = clave_canonica(e.inst.clave_inicial);
    // A blank initial password stops the seeding, since the login refuses blank passwords and such
    // a user could not get in.
    if (canonica.isEmpty())
        return hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Falta la clave inicial de la instalación"),
                           QStringLiteral("instalacion.ini"));
    auto r = guarda_usuario(e, 0, QStringLiteral("USUARIO INICIAL"), canonica, QString());
    if (!r) return r.error();
    // A recno of 0 means the lock was not obtained: the result is then false, though not a
    // failure.
    return r.valor() > 0;
}

namespace {

// Rewrites a plain row with a salt and a hash of its password.
core::hecho sella_fila(core::entorno& e, std::int64_t recno, const QString& canonica) {
    const clave_guardada nueva = sella_clave(canonica);
    // An empty hash is how sella_clave() reports failure; writing it would wipe the password.
    if (nueva.hash.isEmpty()) return hacer_fallo(core::clase_fallo::interno, QStringLiteral("No se pudo cifrar la clave"));
    // One statement clears the plain password and stores the salt and hash, so the row is not left
    // without a usable password in between.
    auto st = e.datos.db().prepara(
        QStringLiteral("UPDATE %1 SET clave = '', clave_sal = ?1, clave_hash = ?2 WHERE recno = ?3").arg(tabla_usuarios(e)));
    if (!st) return st.error();
    return st.valor().liga(1, nueva.sal).liga(2, nueva.hash).liga(3, recno).ejecuta();
}

}  // namespace

// Returns a failure when the users can't be read, and an empty optional when name and password
// match no row. The two must stay apart, because the login counts an attempt just for the second.
resultado<std::optional<usuario_fila>> ingreso(core::entorno& e, const QString& nombre, const QString& canonica) {
    auto filas = leer_usuarios(e);
    if (!filas) return filas.error();
    // The same steps guarda_usuario() applies before storing, so " ana " is looked up as "ANA".
    // Changing one without the other would lock users out.
    const QString buscado = core::recorta_derecha(core::corta(core::a_mayusculas(nombre.trimmed()), 30));
    for (const usuario_fila& u : filas.valor()) {
        // A row with the right name but another password is skipped, not refused, so a second user
        // of the same name can still be found.
        if (u.nombre != buscado || !coincide(canonica, u.clave)) continue;
        // A blank salt marks a row whose password is still stored plain.
        if (u.clave.sal.trimmed().isEmpty()) {
            // Leave no plain password behind once its owner has typed it.
            // A failure keeps the old row, which still signs in: logged, not refused.
            if (auto h = sella_fila(e, u.recno, canonica); !h)
                qCWarning(lc_usuarios).noquote() << "rehash" << u.recno << h.error().mensaje << h.error().detalle;
        }
        // A copy of the row as it was read: after a rewrite its password fields still hold the old
        // values.
        return std::optional<usuario_fila>(u);
    }
    return std::optional<usuario_fila>();
}

resultado<bool> clave_repetida(core::entorno& e, const QString& canonica, std::int64_t excluir) {
    // The rows are compared one by one because salted hashes of the same password differ, so an
    // SQL equality test would not find a duplicate.
    auto filas = leer_usuarios(e);
    if (!filas) return filas.error();
    for (const usuario_fila& u : filas.valor())
        if (u.recno != excluir && coincide(canonica, u.clave)) return true;
    return false;
}

// recno 0 inserts and any other value updates that row; the result is the stored recno. The caller
// must have tested the password for blanks and duplicates, because neither is checked here.
resultado<std::int64_t> guarda_usuario(core::entorno& e, std::int64_t recno, const QString& nombre,
                                       const QString& canonica, const QString& negadas) {
    const QString t = tabla_usuarios(e);
    if (t.isEmpty()) return sin_tabla();
    // Sealed before the lock is taken, so the lock is not held during the hashing and a failure
    // here needs no release.
    const clave_guardada c = sella_clave(canonica);
    if (c.hash.isEmpty()) return hacer_fallo(core::clase_fallo::interno, QStringLiteral("No se pudo cifrar la clave"));
    const QString n = core::recorta_derecha(core::corta(core::a_mayusculas(nombre.trimmed()), 30));
    core::conexion& db = e.datos.db();
    auto cerrojo = e.datos.j_bloqueo();
    // Not getting the lock gives 0 inside a good result, so callers have to test the value as well
    // as the error.
    if (!cerrojo) return std::int64_t{0};
    // Both statements use ?1 to ?4 for the same values and blank the plain password. The insert
    // sets limitado to 0, while the update leaves it as stored.
    auto st = recno == 0
                  ? db.prepara(QStringLiteral("INSERT INTO %1 (nombre, clave, clave_sal, clave_hash, negadas, "
                                              "limitado) VALUES (?1, '', ?2, ?3, ?4, 0)")
                                   .arg(t))
                  : db.prepara(QStringLiteral("UPDATE %1 SET nombre = ?1, clave = '', clave_sal = ?2, "
                                              "clave_hash = ?3, negadas = ?4 WHERE recno = ?5")
                                   .arg(t));
    if (!st) return st.error();
    st.valor().liga(1, n).liga(2, c.sal).liga(3, c.hash).liga(4, negadas);
    // The insert has no ?5 to bind.
    if (recno != 0) st.valor().liga(5, recno);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    const std::int64_t guardado = recno == 0 ? db.ultimo_id() : recno;
    // An UPDATE that matches no row is no SQL error; zero changes shows that the user was deleted
    // in the meantime. Returning here leaves the lock unconfirmed.
    if (recno != 0 && db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El usuario ya no existe"), t);
    if (auto h = cerrojo.confirma(); !h) return h.error();
    return guardado;
}

core::hecho borra_usuario(core::entorno& e, std::int64_t recno) {
    const QString t = tabla_usuarios(e);
    if (t.isEmpty()) return sin_tabla();
    auto st = e.datos.db().prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(t));
    if (!st) return st.error();
    // Deleting a recno that is already gone also succeeds, because a DELETE matching no row is no
    // error.
    return st.valor().liga(1, recno).ejecuta();
}

// Copies name, denied list and limit into the globals; the list is a copy, so a later save of this
// user has to refresh it.
void abre_sesion(core::entorno& e, const usuario_fila& u) {
    core::globales& g = e.g;
    g.c_usuario = u.nombre;
    g.c_negadas = u.negadas;
    g.escribir(QStringLiteral("c_limitado"), core::valor(u.limitado));
}

// Undoes abre_sesion() and also lowers the four c__no flags, so that the next user does not
// inherit the limits of the last one.
void cierra_sesion(core::entorno& e) {
    core::globales& g = e.g;
    g.c_usuario.clear();
    g.c_negadas.clear();
    g.escribir(QStringLiteral("c_limitado"), core::valor(false));
    g.c__nocrear = g.c__noeditar = g.c__noborrar = g.c__noreportes = false;
}

}  // namespace shell

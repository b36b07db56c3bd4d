/*
 * Reads, checks, writes and deletes contacts through SQL on one table, which sql_listin opens
 * before each operation. Texts are normalised on the way in by limpio and stripped of trailing
 * blanks on the way out. graba_contacto calls revisa_rif inside its own transaction, so the form
 * and the save apply the same rules. Failures travel back as core results; a refused RIF is a
 * normal value in revisa_rif and becomes an error in graba_contacto.
 */
#include "ledger/listin/listin_modelo.h"

#include <QRegularExpression>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"

namespace ledger {

using core::hacer_fallo;

namespace {

const QString tabla = QStringLiteral("listin");
const QString ya_existe = QStringLiteral("EL RIF INDICADO YA EXISTE\nVERIFIQUE LA INFORMACION...");

// The name returned goes into the statements with arg, since SQL takes no bound parameter in place
// of a table name.
core::resultado<QString> sql_listin(core::entorno& e) {
    if (!e.datos.abrir(tabla))
        return hacer_fallo(core::clase_fallo::archivo, QStringLiteral("No se pudo abrir el listado de contactos"),
                           tabla);
    return e.datos.nombre_sql(tabla);
}

// The right trim is repeated after the cut because cutting can expose a blank: "ab cd" at width 3
// becomes "AB " and then "AB".
QString limpio(const QString& t, int ancho) {
    return core::recorta_derecha(core::corta(core::a_mayusculas(t.trimmed()), ancho));
}

}  // namespace

// instr distinguishes capitals from small letters and graba_contacto stores names in capitals, so
// buscado has to arrive in capitals to find them.
core::resultado<std::vector<contacto>> carga_listin(core::entorno& e, const QString& buscado) {
    auto t = sql_listin(e);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(
        QStringLiteral("SELECT recno, rif, nombre, contacto, telefonos, direccion FROM %1 "
                       "WHERE ?1 = '' OR instr(nombre, ?1) > 0 ORDER BY recno")
            .arg(t.valor()));
    if (!st) return st.error();
    st.valor().liga(1, buscado.trimmed());
    std::vector<contacto> v;
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        v.push_back({s.entero(0), core::recorta_derecha(s.texto(1)), core::recorta_derecha(s.texto(2)),
                     core::recorta_derecha(s.texto(3)), core::recorta_derecha(s.texto(4)),
                     core::recorta_derecha(s.texto(5))});
    }
    // paso returns false at the end of the rows and on a failure alike. Testing falla first keeps
    // a broken read from passing for a short or empty list.
    if (const auto* f = st.valor().falla()) return *f;
    // The placeholder's registro 0 is also what graba_contacto takes as "new contact", so callers
    // must tell this row from a real one before acting on it.
    if (v.empty()) v.push_back({0, {}, QStringLiteral("No hay registros..."), {}, {}, {}});
    return v;
}

// The result has three outcomes: an error when the table could not be read, a rechazo when the RIF
// is refused, and an empty optional when it may be stored. The checks on the text come first, so a
// blank or malformed RIF never reaches the database. By the mask "J12345678" passes and so does a
// lone "J", while "J-1234567" is refused for its dash.
core::resultado<std::optional<rechazo>> revisa_rif(core::entorno& e, const QString& rif, std::int64_t registro) {
    const QString r = rif.trimmed();
    if (r.isEmpty()) return std::optional(rechazo{QStringLiteral("EL RIF NO PUEDE ESTAR EN BLANCO\nVERIFIQUE LA INFORMACION...")});
    static const QRegularExpression mascara(QString::fromLatin1(mascara_rif));
    // The box's mask stops such a text being typed; this stops it being stored.
    if (!mascara.match(r).hasMatch())
        return std::optional(rechazo{
            QStringLiteral("EL RIF DEBE SER UN CARACTER SEGUIDO DE HASTA NUEVE DIGITOS\nVERIFIQUE LA INFORMACION...")});
    auto t = sql_listin(e);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(
        QStringLiteral("SELECT 1 FROM %1 WHERE rif = ?1 AND recno <> ?2 LIMIT 1").arg(t.valor()));
    if (!st) return st.error();
    // Stored RIFs are in capitals and the comparison is exact, so the text is raised here too:
    // "j123" must collide with "J123". Binding registro leaves out the row being edited.
    st.valor().liga(1, core::a_mayusculas(r)).liga(2, registro);
    const bool hay = st.valor().paso();
    if (const auto* f = st.valor().falla()) return *f;
    if (hay) return std::optional(rechazo{ya_existe});
    return std::optional<rechazo>();
}

// Each return before confirma leaves the transaction uncommitted. The checked RIF has at most ten
// characters, so limpio never shortens it to ancho_rif and what is stored is what was checked.
core::resultado<std::int64_t> graba_contacto(core::entorno& e, std::int64_t registro, const contacto& c) {
    auto t = sql_listin(e);
    if (!t) return t.error();
    core::conexion& db = e.datos.db();
    core::transaccion tx(db);
    if (!tx.valida()) return *tx.falla();
    // Check and write in one transaction: nothing can slip in between.
    auto revision = revisa_rif(e, c.rif, registro);
    if (!revision) return revision.error();
    if (revision.valor()) return negado(*revision.valor(), tabla);
    // Both statements number the five texts alike, so one chain of bindings serves them; only the
    // UPDATE has a sixth parameter, bound separately below.
    auto st = registro == 0
                  ? db.prepara(QStringLiteral("INSERT INTO %1 (rif, nombre, contacto, telefonos, direccion) "
                                              "VALUES (?1, ?2, ?3, ?4, ?5)")
                                   .arg(t.valor()))
                  : db.prepara(QStringLiteral("UPDATE %1 SET rif = ?1, nombre = ?2, contacto = ?3, telefonos = ?4, "
                                              "direccion = ?5 WHERE recno = ?6")
                                   .arg(t.valor()));
    if (!st) return st.error();
    st.valor()
        .liga(1, limpio(c.rif, ancho_rif))
        .liga(2, limpio(c.nombre, ancho_nombre))
        .liga(3, limpio(c.contacto, ancho_contacto))
        .liga(4, limpio(c.telefonos, ancho_telefonos))
        .liga(5, limpio(c.direccion, ancho_direccion));
    if (registro != 0) st.valor().liga(6, registro);
    if (auto h = st.valor().ejecuta(); !h) return h.error();
    // An UPDATE that matches no row is no SQL error. Without this test, saving a contact deleted
    // in the meantime would be reported as done.
    if (registro != 0 && db.cambios() == 0)
        return hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El contacto ya no existe"), tabla);
    const std::int64_t guardado = registro == 0 ? db.ultimo_id() : registro;
    if (auto h = tx.confirma(); !h) return h.error();
    return guardado;
}

// The number of rows removed is not examined: a registro that has no row also counts as success.
core::hecho borra_contacto(core::entorno& e, std::int64_t registro) {
    auto t = sql_listin(e);
    if (!t) return t.error();
    auto st = e.datos.db().prepara(QStringLiteral("DELETE FROM %1 WHERE recno = ?1").arg(t.valor()));
    if (!st) return st.error();
    return st.valor().liga(1, registro).ejecuta();
}

// Blanks around the name and its capitals do not matter: " RIF " returns c.rif. An unknown name
// and a blank field give the same empty text.
QString campo_contacto(const contacto& c, const QString& campo) {
    const QString n = campo.trimmed().toLower();
    if (n == QLatin1String("rif")) return c.rif;
    if (n == QLatin1String("nombre")) return c.nombre;
    if (n == QLatin1String("contacto")) return c.contacto;
    if (n == QLatin1String("telefonos")) return c.telefonos;
    if (n == QLatin1String("direccion")) return c.direccion;
    return {};
}

}  // namespace ledger

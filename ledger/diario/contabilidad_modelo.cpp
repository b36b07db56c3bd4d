/*
 * Keeps the journal's filtered entries and the current entry's lines in two work tables, t_lib and
 * t_libr, and mirrors both in memory vectors. abrir has to succeed first, since it sets up both
 * tables; consulta then fills the entries and picks a current one, and carga_lineas comes after it
 * because it finds the lines by that entry's date and number. Two ids travel with each row: fila
 * is its recno in the work table, registro its recno in the source table. orden only decides what
 * a command should open or why it is refused; it opens nothing itself.
 */
#include "ledger/diario/contabilidad_modelo.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/rutinas/derechos.h"
#include "core/rutinas/saldos.h"
#include "ledger/sentencias.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

const QString t_lib = QStringLiteral("t_lib");
const QString t_libr = QStringLiteral("t_libr");
const QString archivo_memo = QStringLiteral("m_asiento.mem");

// Moves the record pointer of a work table so that it follows the row chosen in memory. The
// callers pass 0 when no row is current, and a table that is not open is skipped.
void pon_fila(core::entorno& e, const QString& tabla, std::int64_t fila) {
    if (core::alias_abierto* a = e.datos.alias(tabla)) a->recno = fila;
}

}  // namespace

aspecto_fila colorfilas(const core::globales& g, const fila_asiento& f) {
    const estado_asiento e = estado_de(f.t);
    const bool descuadrado = e == estado_asiento::pendiente;
    aspecto_fila a;
    // Two independent facts give four colours: whether the entry is actual and whether its totals
    // are out of balance.
    if (f.actual)
        a.color = descuadrado ? g.cc_amarillo : g.cc_blanco;
    else
        a.color = descuadrado ? g.cc_naranja : g.cc_celeste;
    // Ventas is tested first, so an entry with both flags shows V.
    if (f.ventas)
        a.tipo = QStringLiteral("V");
    else if (f.compras)
        a.tipo = QStringLiteral("C");
    // Any other state leaves the column empty, so a balanced entry with amounts shows no mark.
    if (e == estado_asiento::en_cero)
        a.saldo = QStringLiteral("0");
    else if (descuadrado)
        a.saldo = QStringLiteral("≠");
    if (!f.actual) a.estado = QStringLiteral("D");
    if (f.integra) a.integra = QStringLiteral("I");
    return a;
}

contabilidad_modelo::contabilidad_modelo(core::entorno& e) : e_(e) {}

contabilidad_modelo::~contabilidad_modelo() { e_.datos.f_cerrar(t_lib + QLatin1Char(',') + t_libr); }

// The source tables are opened before the copies because both work tables are duplicated from
// libro and libror. The first step that fails ends the sequence and its error is returned.
core::hecho contabilidad_modelo::abrir() {
    if (auto h = abre_tablas(e_, {"contador", "listin", "cuenta", "libro", "libror", "presupuesto", "conta_presu",
                                  "periodo", "periodo_pre"});
        !h)
        return h;
    if (auto h = carga_periodos(); !h) return h;
    if (!e_.datos.duplica(QStringLiteral("libro"), t_lib, 1)) return sin_trabajo(t_lib);
    if (!e_.datos.duplica(QStringLiteral("libror"), t_libr, 1)) return sin_trabajo(t_libr);
    return {};
}

// Publishes the first period of the list, which gives en_periodo its range as soon as abrir ends.
// An empty list publishes nothing and leaves the globals as they were; a failed read also keeps
// the previous periodos_.
core::hecho contabilidad_modelo::carga_periodos() {
    auto p = lista_periodos(e_);
    if (!p) return p.error();
    periodos_ = std::move(p).valor();
    if (!periodos_.empty()) publica_periodo(e_.g, periodos_.front());
    return {};
}

// An index outside the list is ignored, including the -1 a combo box reports when nothing is
// selected.
void contabilidad_modelo::elige_periodo(int i) {
    if (i >= 0 && i < static_cast<int>(periodos_.size())) publica_periodo(e_.g, periodos_[static_cast<size_t>(i)]);
}

core::resultado<int> contabilidad_modelo::saldos_libro() { return recalcula_todos(e_); }

// The budget run starts only if the account run succeeded, and both failures give the same
// message.
core::hecho contabilidad_modelo::saldos_cuentas() {
    if (!core::f_saldo_cuentas(e_, QStringLiteral("cuenta"), QStringLiteral("codigo")) ||
        !core::f_saldo_cuentas(e_, QStringLiteral("presupuesto"), QStringLiteral("presupu")))
        return core::hacer_fallo(core::clase_fallo::datos, QStringLiteral("Problema para guardar la información..."));
    return {};
}

// Rebuilds t_lib from the filter, then asientos_ from t_lib. registro names the source row to keep
// current; with 0, or when the filter leaves that row out, the last entry becomes current. The
// lines are not touched here, so carga_lineas must follow.
core::hecho contabilidad_modelo::consulta(const filtro_asientos& f, std::int64_t registro) {
    auto libro = sql_de(e_, QStringLiteral("libro"));
    if (!libro) return libro.error();
    auto cols = columnas_trabajo(e_, t_lib);
    if (!cols) return cols.error();

    QStringList donde;
    std::vector<core::valor> valores;
    // Stores a value and returns its placeholder: the first call gives ?1, the second ?2. The
    // numbers match positions in valores, so a condition has to take its value through this call
    // and not push one separately.
    auto valor = [&](const core::valor& v) {
        valores.push_back(v);
        return QStringLiteral("?%1").arg(valores.size());
    };
    // Numbers compare by their key, so "5" and "0000000005" are one number.
    const QString clave = sql_clave_numero(QStringLiteral("numero"));
    if (!f.desde_numero.trimmed().isEmpty())
        donde << clave + QStringLiteral(" >= ") + valor(clave_numero(f.desde_numero));
    if (!f.hasta_numero.trimmed().isEmpty())
        donde << clave + QStringLiteral(" <= ") + valor(clave_numero(f.hasta_numero));
    // Both date limits are inclusive, so the same day in both fields lists that one day. An
    // invalid date sets no limit.
    if (f.desde_fecha.isValid()) donde << QStringLiteral("fecha >= ") + valor(f.desde_fecha);
    if (f.hasta_fecha.isValid()) donde << QStringLiteral("fecha <= ") + valor(f.hasta_fecha);
    if (!f.descripcion.trimmed().isEmpty())
        donde << QStringLiteral("tarvo_compara(%1, nombre)").arg(valor(f.descripcion.trimmed()));
    if (f.estatus == 1) donde << QStringLiteral("actual <> 0");
    if (f.estatus == 2) donde << QStringLiteral("actual = 0");
    // Credits are stored as negative amounts, so a balanced entry adds up to zero: 150.00 and
    // -150.00. ROUND removes the binary residue that sums of decimals such as 0.1, 0.2 and -0.3
    // leave behind.
    const QString suma = QStringLiteral("ROUND(debitos + creditos, 2)");
    // An entry with both totals at zero also sums to zero; the extra tests keep it out of this
    // choice and leave it to choice 3.
    if (f.saldo == 1) donde << suma + QStringLiteral(" = 0 AND debitos <> 0 AND creditos <> 0");
    if (f.saldo == 2) donde << suma + QStringLiteral(" <> 0");
    if (f.saldo == 3) donde << QStringLiteral("debitos = 0 AND creditos = 0");
    if (f.origen == 1) donde << QStringLiteral("integra = 0");
    if (f.origen == 2) donde << QStringLiteral("integra <> 0");
    if (f.libros == 1) donde << QStringLiteral("ventas <> 0");
    if (f.libros == 2) donde << QStringLiteral("compras <> 0");

    // Emptied before the table is rewritten, so a failure from here on leaves no stale rows and no
    // current entry. The error returns above leave the previous list in place.
    asientos_.clear();
    actual_ = -1;
    pon_fila(e_, t_lib, 0);
    {
        core::transaccion tx(e_.datos.db());
        if (!tx.valida()) return *tx.falla();
        if (auto h = e_.datos.db().ejecuta(QStringLiteral("DELETE FROM main.t_lib")); !h) return h;
        // The insertion order matters: the rows are read back by recno, so this sort by date and
        // number becomes the order of the list, which fila_desde relies on.
        const QString sql =
            QStringLiteral(
                "INSERT INTO main.t_lib (%1, registro) SELECT %1, recno FROM %2%3 "
                "ORDER BY fecha, numero")
                .arg(cols.valor(), libro.valor(),
                     donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND ")));
        if (auto h = ejecuta_sql(e_, sql, valores); !h) return h;
        if (auto h = tx.confirma(); !h) return h;
    }
    // SQLite's julian day starts at noon, so midnight ends in .5. Adding one half gives Qt's day
    // number: 2000-01-01 is 2451544.5 and becomes 2451545.
    auto st = ledger::consulta(
        e_,
        QStringLiteral("SELECT recno, registro, CAST(julianday(fecha) + 0.5 AS INTEGER), numero, nombre, "
                       "debitos, creditos, actual, compras, ventas, integra FROM main.t_lib ORDER BY recno"),
        {});
    if (!st) return st.error();
    int elegido = -1;
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        fila_asiento a;
        a.fila = s.entero(0);
        a.registro = s.entero(1);
        // The day number from SQLite: parsing 100,000 dates as text would
        // cost more than the whole query.
        if (!s.es_nulo(2)) a.fecha = QDate::fromJulianDay(s.entero(2));
        a.numero = texto_campo(s, 3);
        a.nombre = texto_campo(s, 4);
        a.t = {a_centimos(s.numero(5)), a_centimos(s.numero(6))};
        a.actual = s.logico(7);
        a.compras = s.logico(8);
        a.ventas = s.logico(9);
        a.integra = s.logico(10);
        // The row is not in the vector yet, so the current size is the index it is about to get.
        if (registro != 0 && a.registro == registro) elegido = static_cast<int>(asientos_.size());
        asientos_.push_back(std::move(a));
    }
    // The loop ends both at the last row and on an error; this test tells them apart. On an error
    // the rows read so far stay, without a current one.
    if (const auto* fl = st.valor().falla()) return *fl;
    // For an empty list the size minus one is -1, which pon_actual takes as no entry.
    pon_actual(elegido >= 0 ? elegido : static_cast<int>(asientos_.size()) - 1);
    return {};
}

// Keeps actual_ and the record pointer of t_lib in step, so the index should change through here.
// Anything out of range becomes -1: with three entries, 2 is the last valid index and 3 selects
// none.
void contabilidad_modelo::pon_actual(int i) {
    actual_ = i >= 0 && i < static_cast<int>(asientos_.size()) ? i : -1;
    pon_fila(e_, t_lib, actual_ >= 0 ? asientos_[static_cast<size_t>(actual_)].fila : 0);
}

// The pointer leads into asientos_ and is no longer valid once consulta rebuilds the list.
const fila_asiento* contabilidad_modelo::asiento() const {
    return actual_ >= 0 ? &asientos_[static_cast<size_t>(actual_)] : nullptr;
}

// Both ends of the period count as inside. Without a current entry, with a closed period or with
// an invalid date the answer is no.
bool contabilidad_modelo::en_periodo() const {
    const fila_asiento* a = asiento();
    const core::globales& g = e_.g;
    return a && !g.c_periodo_cerrado && a->fecha.isValid() && a->fecha >= g.c_periodo_inicio &&
           a->fecha <= g.c_periodo_final;
}

// Rebuilds t_libr, lineas_ and both totals for the current entry. Having no entry is not an error:
// the table and the list end up empty and the totals zero. regren is the recno in libror of the
// line to keep current.
core::hecho contabilidad_modelo::carga_lineas(bool original, std::int64_t regren) {
    original_ = original;
    lineas_.clear();
    linea_ = -1;
    debitos_ = creditos_ = 0;
    pon_fila(e_, t_libr, 0);
    auto cols = columnas_trabajo(e_, t_libr);
    if (!cols) return cols.error();
    auto libror = sql_de(e_, QStringLiteral("libror"));
    if (!libror) return libror.error();
    const fila_asiento* a = asiento();
    {
        core::transaccion tx(e_.datos.db());
        if (!tx.valida()) return *tx.falla();
        if (auto h = e_.datos.db().ejecuta(QStringLiteral("DELETE FROM main.t_libr")); !h) return h;
        // The comparison monto < 0 yields 0 or 1, so credits sort after the other lines, and recno
        // decides within each group: 100, -60, 50, -90 is listed as 100, 50, -60, -90.
        if (a && a->registro != 0) {
            // Record order is the order the lines were added.
            const QString orden = original ? QStringLiteral("recno") : QStringLiteral("monto < 0, recno");
            // Lines belong to an entry through its date and number together, not through its
            // recno.
            if (auto h = ejecuta_sql(e_,
                                     QStringLiteral("INSERT INTO main.t_libr (%1, registro) SELECT %1, recno FROM %2 "
                                                    "WHERE fecha = ?1 AND numero = ?2 ORDER BY %3")
                                         .arg(cols.valor(), libror.valor(), orden),
                                     {a->fecha, a->numero});
                !h)
                return h;
        }
        if (auto h = tx.confirma(); !h) return h;
    }
    auto st =
        ledger::consulta(e_,
                         QStringLiteral("SELECT recno, registro, codigo, referencia, concepto, monto FROM main.t_libr "
                                        "ORDER BY recno"),
                         {});
    if (!st) return st.error();
    // The first line is the fallback here, whereas consulta falls back to the last entry.
    int elegido = 0;
    while (st.valor().paso()) {
        const core::sentencia& s = st.valor();
        linea_asiento r{s.entero(1),       texto_campo(s, 2),       texto_campo(s, 3),
                        texto_campo(s, 4), a_centimos(s.numero(5)), s.entero(0)};
        // The credit total keeps its negative sign, so adding both totals gives the difference. A
        // line of zero counts in neither.
        if (r.monto > 0) debitos_ += r.monto;
        if (r.monto < 0) creditos_ += r.monto;
        if (regren != 0 && r.registro == regren) elegido = static_cast<int>(lineas_.size());
        lineas_.push_back(std::move(r));
    }
    if (const auto* f = st.valor().falla()) return *f;
    pon_linea(lineas_.empty() ? -1 : elegido);
    return {};
}

void contabilidad_modelo::pon_linea(int i) {
    linea_ = i >= 0 && i < static_cast<int>(lineas_.size()) ? i : -1;
    pon_fila(e_, t_libr, linea_ >= 0 ? lineas_[static_cast<size_t>(linea_)].fila : 0);
}

const linea_asiento* contabilidad_modelo::linea() const {
    return linea_ >= 0 ? &lineas_[static_cast<size_t>(linea_)] : nullptr;
}

// A failed lookup and an unknown code both return the same text, so a caller cannot tell them
// apart.
QString contabilidad_modelo::nombre_cuenta(const QString& codigo) const {
    const QString no = QStringLiteral("No Registrada");
    auto t = sql_de(e_, QStringLiteral("cuenta"));
    if (!t) return no;
    auto st = e_.datos.db().prepara_guardada(
        QStringLiteral("SELECT nombre FROM %1 WHERE codigo = ?1 LIMIT 1").arg(t.valor()));
    if (!st) return no;
    st.valor().liga(1, codigo.trimmed());
    return st.valor().paso() ? texto_campo(st.valor(), 0) : no;
}

// Finds the first entry on or after the day, which works because the list is sorted by date. With
// entries on the 3rd, 8th and 20th, asking for the 5th gives index 1 and asking for the 21st gives
// -1.
int contabilidad_modelo::fila_desde(QDate d) const {
    for (size_t i = 0; i < asientos_.size(); ++i)
        if (asientos_[i].fecha.isValid() && asientos_[i].fecha >= d) return static_cast<int>(i);
    return -1;
}

// The number is brought to its stored form by numero_asiento before comparing. Only the filtered
// list is searched, so an entry the filter hides gives -1.
int contabilidad_modelo::fila_de(const QString& numero, QDate fecha) const {
    const QString n = numero_asiento(numero);
    for (size_t i = 0; i < asientos_.size(); ++i)
        if (asientos_[i].numero == n && asientos_[i].fecha == fecha) return static_cast<int>(i);
    return -1;
}

// Without a current entry this succeeds and leaves an earlier memo as it was. QSaveFile replaces
// the file only at commit, so a failed write keeps the previous contents too.
core::hecho contabilidad_modelo::graba_memo() const {
    const fila_asiento* a = asiento();
    if (!a) return {};
    const QString ruta = e_.datos.carpeta_programa() + archivo_memo;
    QSaveFile f(ruta);
    const QByteArray texto =
        QStringLiteral("ww_numero=%1\nww_fecha=%2\n").arg(a->numero, core::fecha_iso(a->fecha)).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Problema para guardar la información..."),
                                 ruta, f.errorString());
    return {};
}

std::optional<std::pair<QString, QDate>> contabilidad_modelo::lee_memo() const {
    QFile f(e_.datos.carpeta_programa() + archivo_memo);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString numero;
    QDate fecha;
    bool hay_numero = false;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QString linea = QString::fromUtf8(l);
        if (linea.startsWith(QLatin1String("ww_numero="))) {
            // The ten characters skipped are the key with its equals sign. The number is not
            // trimmed, because fila_de compares it with the stored one; the date below is trimmed
            // before parsing.
            numero = linea.mid(10);
            hay_numero = true;
        } else if (linea.startsWith(QLatin1String("ww_fecha="))) {
            fecha = core::desde_iso(linea.mid(9).trimmed());
        }
    }
    // An empty number is accepted as long as its key was present; a missing key or an unreadable
    // date discards the whole memo.
    if (!hay_numero || !fecha.isValid()) return std::nullopt;
    return std::make_pair(numero, fecha);
}

namespace {

rechazo dice(const char* texto) { return rechazo{QString::fromUtf8(texto)}; }

}  // namespace

// Returns either a refusal in no or the window to open with its parameters. The order of the tests
// decides which message the user sees when several apply. registro, regren and fila in the result
// all hold recnos of the source tables, unlike the fila of a list row, so rebuilding the work
// tables does not change their meaning.
paso_hub contabilidad_modelo::orden(orden_hub o, int grilla) const {
    const fila_asiento* a = asiento();
    const linea_asiento* l = linea();
    const auto negada = [this](const char* clave) { return core::f_negada(e_, QString::fromLatin1(clave)); };
    const rechazo no_autorizado = dice("No autorizado...");
    const rechazo sin_asiento = dice("Seleccione un Asiento para agregar información...");
    const rechazo cerrado = dice("Seleccione un Periodo No Cerrado...");
    switch (o) {
    case orden_hub::agregar:
        // Grilla 1 means the entry list; any other value is handled as the line list.
        if (grilla == 1) {
            if (negada("contab_compro")) return {.no = no_autorizado};
            return {.abre = destino_hub::cabecera, .modo = QStringLiteral("NUEVO"), .registro = 0, .accion = 1};
        }
        // A line needs an entry to belong to, so that is tested before the right.
        if (!a) return {.no = sin_asiento};
        if (negada("contab_renglon")) return {.no = no_autorizado};
        return {.abre = destino_hub::renglon, .modo = QStringLiteral("NUEVO"), .registro = a->registro, .regren = 0,
                .accion = 2, .memo = true};
    case orden_hub::editar:
        if (grilla == 1) {
            if (negada("contab_compro")) return {.no = no_autorizado};
            if (!a) return {.no = dice("Indique el registro a editar...")};
            return {.abre = destino_hub::cabecera, .modo = QStringLiteral("EDITAR"), .registro = a->registro,
                    .fila = a->registro};
        }
        if (!a) return {.no = sin_asiento};
        if (negada("contab_renglon")) return {.no = no_autorizado};
        if (!l) return {.no = dice("Indique el registro a editar...")};
        return {.abre = destino_hub::renglon, .modo = QStringLiteral("EDITAR"), .registro = a->registro,
                .regren = l->registro, .accion = 2, .memo = true};
    case orden_hub::borrar:
        if (grilla == 1) {
            if (!a) return {.no = dice("Indique el registro a Borrar...")};
            return {.abre = destino_hub::borra_asiento, .fila = a->registro};
        }
        if (!l || !a) return {.no = dice("Seleccione el registro a Borrar...")};
        // registro is the entry that owns the line, while fila is the line itself.
        return {.abre = destino_hub::borra_renglon, .registro = a->registro, .fila = l->registro, .accion = 2};
    case orden_hub::cuentas:
        if (negada("contab_cuentas")) return {.no = no_autorizado};
        // The accounts open without a current entry too; registro is then 0.
        return {.abre = destino_hub::cuentas, .registro = a ? a->registro : 0, .elperiodo = true};
    case orden_hub::duplicar:
        if (negada("contab_duplicar")) return {.no = no_autorizado};
        if (!a) return {.no = dice("Indique el registro a Duplicar...")};
        return {.abre = destino_hub::duplicar, .registro = a->registro, .fila = a->registro};
    case orden_hub::imprimir:
        if (negada("contab_imprimir")) return {.no = no_autorizado};
        if (asientos_.empty()) return {.no = dice("No existen Datos en la consulta...")};
        return {.abre = destino_hub::imprimir};
    case orden_hub::crear_cierre:
    case orden_hub::renumerar:
        // Both commands share the refusals for a missing right and a closed period, and differ
        // only in the right they ask for and the window they open.
        if (negada(o == orden_hub::crear_cierre ? "contab_cierre" : "contab_renumera")) return {.no = no_autorizado};
        if (e_.g.c_periodo_cerrado) return {.no = cerrado};
        return {.abre = o == orden_hub::crear_cierre ? destino_hub::cierre : destino_hub::renumera, .elperiodo = true};
    case orden_hub::fijar_periodo:
        // The window tests the rights and the number of periods itself.
        return {.abre = destino_hub::periodo, .elperiodo = true};
    }
    // A command without a case above gets an empty step, with neither a refusal nor a window set
    // here.
    return {};
}

}  // namespace ledger

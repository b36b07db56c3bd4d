/*
 * Turns records of outside source files into journal entries, one per template and day that yields
 * lines. procesa_integracion orders the dates and gives the work to one corrida, which first loads
 * the template lines and rules, then passes once over each source noting which records every rule
 * selects on each day. Only after that does it go by template, day, template line and record,
 * making lines in memory and writing each finished day as a header in libro with its lines in
 * libror. Rules, sources and their aliases are shared across the whole run and released by the
 * destructor. A rule that cannot be used is told and skipped, while a failed lock, a store failure
 * or a cancelled report ends the run and keeps the entries already confirmed.
 */
#include "integration/integra_proceso.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>

#include "core/base/importe.h"
#include "core/base/servicios.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "core/expr/ambito.h"
#include "core/expr/busqueda_tabla.h"
#include "core/rutinas/errores.h"
#include "integration/fuente_dbf.h"
#include "integration/normas_modelo.h"
#include "ledger/asientos.h"
#include "ledger/plan_cuentas.h"

namespace integration {

using core::hacer_fallo;
using core::expr::ambito;
using core::expr::expresion;

namespace {

// The journal line's widths: longer results are cut to them.
constexpr int ancho_referencia_libror = 12;
constexpr int ancho_concepto_libror = 100;
constexpr int ancho_nombre_libro = 30;

// A source read for the run: its rows stay in the data store, and a
// selected record is read again by its record number for its line texts.
struct fuente_leida {
    // Also the key of this source in fuentes_.
    QString alias;
    // Straight from the file, or, for a file with memos, from the data store.
    std::unique_ptr<fuente_dbf> directa;
    // Set only when directa is null: the row the scopes read, refilled from a statement for each
    // record.
    std::unique_ptr<core::expr::fila_en_memoria> fila;
    // Fetches one row by recno into fila, with the same column list as the full pass.
    std::optional<core::sentencia> por_registro;
    core::expr::fuente_filas& filas() {
        if (directa) return *directa;
        return *fila;
    }
};

// A line made for the day's entry.
struct linea_integrada {
    // Holds the values already cut to the journal's widths, with the template line's sign applied
    // to centimos.
    QString codigo;
    QString referencia;
    QString concepto;
    std::int64_t centimos = 0;
};

// A rule with its compiled texts and what the pass over its source found. falla_dia and por_dia
// hold one element per day of the run, indexed by the days since the first date: in a run from 1
// to 3 March, index 2 is 3 March. They are sized only for rules whose source was read, so
// con_fuente must be checked before indexing them.
struct regla {
    norma n;
    bool usable = false;
    bool con_fuente = false;  // its source exists and was read
    std::unique_ptr<ambito> seleccion;  // date and condition
    std::unique_ptr<ambito> lineas;     // amount, reference and concept
    std::vector<std::unique_ptr<core::expr::fila_de_alias>> anexos;
    expresion fecha, condicion, monto, referencia, concepto;
    std::optional<core::fallo> falla_textos;  // a line text that does not parse
    bool falla_siempre = false;  // the selection fails on every day
    std::vector<char> falla_dia;
    std::vector<std::vector<std::int64_t>> por_dia;  // the selected records of each day
    // Points into corrida::fuentes_, a std::map, whose elements stay in place when others are
    // added.
    fuente_leida* fuente = nullptr;
};

// One line of a template. Its texts are the defaults that the rule's reference and concept may
// replace.
struct renglon_plantilla {
    QString nnorma, referencia, concepto, signo;
};

// Stored paths may use either separator.
QString ruta_de(const QString& guardada) { return QDir::fromNativeSeparators(guardada); }

// Only these five texts are required. An empty reference or concept falls back to the template
// line's, and an empty annex is simply not opened.
bool usable(const norma& n) {
    for (const QString* t : {&n.codigo, &n.origen, &n.fecha, &n.campo, &n.condicion})
        if (t->trimmed().isEmpty()) return false;
    return true;
}

// The state of one run. The maps and hecho_ are filled as it goes and never reset, so an object
// serves for a single call of corre.
class corrida {
public:
    // Both ends count: 1 to 3 March gives daysTo 2 and dias_ 3. hasta must not be earlier than
    // desde, which procesa_integracion sees to.
    corrida(core::entorno& e, core::servicios& srv, QDate desde, QDate hasta)
        : e_(e), srv_(srv), desde_(desde), dias_(static_cast<int>(desde.daysTo(hasta)) + 1) {}
    ~corrida() {
        // The sources and annexes read for the run.
        QStringList abiertos;
        for (const auto& [ruta, alias] : alias_) abiertos << alias;
        // Sources opened through alias_de are already in the list. A directly read one is added
        // only if the data store knows its alias.
        for (const auto& [alias, f] : fuentes_)
            if (f.directa && e_.datos.alias(alias)) abiertos << alias;
        // Scopes first, then the statements over the tables that are dropped.
        reglas_.clear();
        fuentes_.clear();
        if (!abiertos.isEmpty()) e_.datos.f_cerrar(abiertos.join(QLatin1Char(',')));
    }

    core::resultado<resultado_proceso> corre(const std::vector<plantilla_integra>& plantillas);

private:
    core::hecho prepara(const std::vector<plantilla_integra>& plantillas);
    QString alias_de(const QString& ruta);
    void prepara_regla(regla& r);
    // Reads the source once for every rule that names it.
    core::hecho lee_fuente(const QString& ruta, const std::vector<regla*>& reglas);
    void evalua(regla& r);
    // The record's line under the template line, or none (a zero amount,
    // or a line text that failed and was reported). False: stop the run.
    core::resultado<bool> linea_de(regla& r, const renglon_plantilla& l, std::int64_t registro,
                                   std::vector<linea_integrada>& lineas);
    core::hecho escribe(const plantilla_integra& p, QDate dia, const std::vector<linea_integrada>& lineas);
    bool informa(const regla& r, const core::fallo& f);

    core::entorno& e_;
    core::servicios& srv_;
    QDate desde_;
    int dias_;
    std::map<QString, std::unique_ptr<regla>> reglas_;           // by rule number
    std::map<QString, std::vector<renglon_plantilla>> renglones_;  // by template number
    std::map<QString, QString> alias_;                             // data-store alias by file path
    std::map<QString, fuente_leida> fuentes_;                      // by alias
    resultado_proceso hecho_;
};

// Opens each path once and gives the same alias afterwards, so a file that is an annex of several
// rules is shared. An empty result means it could not be opened; that is not remembered, so the
// next rule naming the path tries again.
QString corrida::alias_de(const QString& ruta) {
    auto i = alias_.find(ruta);
    if (i != alias_.end()) return i->second;
    const QString alias = QStringLiteral("integra_%1").arg(alias_.size() + 1);
    // The opener shows its own boxes when the file cannot be read.
    if (!e_.datos.abrir(ruta, {}, {}, alias)) return {};
    alias_.emplace(ruta, alias);
    return alias;
}

// Loads all that corre needs before any entry is written: the lines of each template, the rules
// those lines name, and the records each rule selects. A rule that no template line names is never
// prepared, nor is its source read.
core::hecho corrida::prepara(const std::vector<plantilla_integra>& plantillas) {
    // A failure on any of the four tables ends the run here, before messages about rules and
    // before any writing.
    for (const char* t : {"integrar", "normas", "libro", "libror"})
        if (auto r = ledger::sql_de(e_, QString::fromLatin1(t)); !r) return r.error();
    auto normas = carga_normas(e_);
    if (!normas) return normas.error();
    // The pointers look into normas, which lives until this function ends; the rule is copied into
    // regla::n before that.
    std::map<QString, const norma*> por_numero;
    // The first rule of a number, in record order, is the one a line names.
    for (const norma& n : normas.valor()) {
        auto [i, nuevo] = por_numero.emplace(n.numero.trimmed(), &n);
        if (!nuevo && n.registro < i->second->registro) i->second = &n;
    }
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT nnorma, referencia, concepto, signo FROM integrar WHERE numero = ?1 ORDER BY recno"));
    if (!st) return st.error();
    for (const plantilla_integra& p : plantillas) {
        const QString clave = p.numero.trimmed();
        // A number that comes twice in the list has its lines read once. Without this check they
        // would be appended again and doubled.
        if (renglones_.count(clave)) continue;
        auto& lista = renglones_[clave];
        st.valor().reinicia();
        st.valor().liga(1, core::corta(clave, ancho_numero_integra));
        while (st.valor().paso()) {
            renglon_plantilla l{core::recorta_derecha(st.valor().texto(0)), core::recorta_derecha(st.valor().texto(1)),
                                core::recorta_derecha(st.valor().texto(2)), core::recorta_derecha(st.valor().texto(3))};
            const QString nn = l.nnorma.trimmed();
            // A line that names an unknown rule still gets an entry, left with usable false. corre
            // then reports it like a rule with missing parameters, and its lookup with at() finds
            // a rule for every line.
            if (!reglas_.count(nn)) {
                auto r = std::make_unique<regla>();
                if (auto i = por_numero.find(nn); i != por_numero.end()) {
                    r->n = *i->second;
                    r->usable = usable(r->n);
                }
                reglas_.emplace(nn, std::move(r));
            }
            lista.push_back(std::move(l));
        }
        // paso() gives false both at the end of the rows and on a failure, so falla() has to be
        // asked which it was.
        if (const auto* f = st.valor().falla()) return *f;
    }
    // Each source is read once, for every rule that names it.
    std::map<QString, std::vector<regla*>> por_fuente;
    for (auto& [numero, r] : reglas_) {
        if (!r->usable) continue;
        const QString ruta = ruta_de(r->n.origen);
        // A missing source gives no lines and no message.
        if (QFileInfo(ruta).isFile()) por_fuente[ruta].push_back(r.get());
    }
    for (auto& [ruta, reglas] : por_fuente)
        if (auto h = lee_fuente(ruta, reglas); !h) return h;
    return {};
}

// Makes the rule's two scopes and compiles its texts. Selection and line texts need separate
// scopes because their text modes differ. Nothing is returned: a selection that does not parse
// sets falla_siempre, and a line text that does not parse is kept in falla_textos.
void corrida::prepara_regla(regla& r) {
    r.falla_dia.assign(static_cast<size_t>(dias_), 0);
    r.por_dia.assign(static_cast<size_t>(dias_), {});
    r.seleccion = std::make_unique<ambito>(e_);
    r.lineas = std::make_unique<ambito>(e_);
    r.seleccion->modo = core::expr::modo_texto::hasta_el_menor;
    r.lineas->modo = core::expr::modo_texto::sin_blancos_finales;
    r.lineas->desconocidos_sin_valor = true;
    // A missing annex is not open; a text that names it fails like any other.
    const std::pair<const QString*, const char*> anexos[] = {{&r.n.anexo1, "ar1"}, {&r.n.anexo2, "ar2"}};
    for (const auto& [guardada, nombre] : anexos) {
        const QString ruta = ruta_de(*guardada);
        if (guardada->trimmed().isEmpty() || !QFileInfo(ruta).isFile()) continue;
        const QString alias = alias_de(ruta);
        if (alias.isEmpty()) continue;
        auto f = core::expr::fila_de_alias::abrir(e_, alias);
        if (!f) continue;
        // Both scopes see the same annex row under ar1 or ar2; r.anexos then owns it for as long
        // as the rule lives.
        for (ambito* a : {r.seleccion.get(), r.lineas.get()}) a->fuente(QString::fromLatin1(nombre), *f.valor());
        r.anexos.push_back(std::move(f.valor()));
    }
    auto fecha = r.seleccion->compilado(r.n.fecha);
    auto condicion = r.seleccion->compilado(r.n.condicion);
    // The line texts stay uncompiled in this case. That does no harm, since corre never asks for
    // lines of a rule with falla_siempre.
    if (!fecha || !condicion) {
        r.falla_siempre = true;
        return;
    }
    r.fecha = fecha.valor();
    r.condicion = condicion.valor();
    // Reference and concept are read with their letters in capitals.
    auto monto = r.lineas->compilado(r.n.campo);
    // An empty text gives an expression that is not valida(), which linea_de passes over, leaving
    // the template line's own reference. The concept works the same way.
    auto referencia = r.n.referencia.trimmed().isEmpty() ? core::resultado<expresion>(expresion())
                                                         : r.lineas->compilado(core::a_mayusculas(r.n.referencia));
    auto concepto = r.n.concepto.trimmed().isEmpty() ? core::resultado<expresion>(expresion())
                                                     : r.lineas->compilado(core::a_mayusculas(r.n.concepto));
    // Only the first failure is kept, in the order amount, reference, concept. It is not told here
    // but in linea_de, so a rule that selects no record reports nothing.
    for (auto* x : {&monto, &referencia, &concepto})
        if (!*x && !r.falla_textos) r.falla_textos = x->error();
    if (monto) r.monto = monto.valor();
    if (referencia) r.referencia = referencia.valor();
    if (concepto) r.concepto = concepto.valor();
}

// Opens a source, ties it to its rules and runs evalua over its records. The opening has three
// outcomes: a failure, a reader that goes straight to the file, or an empty pointer, which sends
// the file through the data store. A source that cannot be opened still returns success, leaving
// con_fuente false so that its rules give no lines.
core::hecho corrida::lee_fuente(const QString& ruta, const std::vector<regla*>& reglas) {
    // The prefix differs from the one in alias_de, so the two numberings cannot clash.
    const QString propio = QStringLiteral("integra_f%1").arg(fuentes_.size() + 1);
    auto directa = fuente_dbf::abrir(e_, ruta, propio);
    if (!directa) {
        // The opener's boxes, as the data store shows them; the rules give nothing.
        e_.datos.falla_apertura(ruta, directa.error(), true);
        return {};
    }
    fuente_leida* f = nullptr;
    QString columnas;
    if (directa.valor()) {
        f = &fuentes_[propio];
        f->alias = propio;
        f->directa = std::move(directa.valor());
    } else {
        const QString alias = alias_de(ruta);
        const core::alias_abierto* a = alias.isEmpty() ? nullptr : e_.datos.alias(alias);
        if (!a) return {};
        auto campos = core::estructura(e_.datos.db(), a->esquema, a->tabla);
        if (!campos) return campos.error();
        f = &fuentes_[alias];
        f->alias = alias;
        f->fila = std::make_unique<core::expr::fila_en_memoria>(campos.valor());
        f->fila->pon_alias_almacen(alias);
        // Both SELECTs use this one list, so their columns come in the order that fila->desde is
        // given in either case.
        columnas = core::expr::lista_columnas(f->fila->campos());
        auto uno = e_.datos.db().prepara(
            QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(columnas, e_.datos.nombre_sql(alias)));
        if (!uno) return uno.error();
        f->por_registro.emplace(std::move(uno.valor()));
    }
    for (regla* r : reglas) {
        r->con_fuente = true;
        r->fuente = f;
        prepara_regla(*r);
        // This must follow prepara_regla, which creates the scopes anew. The source goes in as ori
        // in both, over the one row object, so moving the source moves it for every rule at once.
        r->seleccion->fuente(QStringLiteral("ori"), f->filas(), true);
        r->lineas->fuente(QStringLiteral("ori"), f->filas(), true);
    }
    if (f->directa) {
        // Deleted records are not live rows.
        for (std::uint32_t i = 0; i < f->directa->registros(); ++i) {
            // Positions here count from 0, while the recno kept in por_dia counts from 1; linea_de
            // subtracts 1 to come back to the same record.
            if (f->directa->borrado(i)) continue;
            f->directa->mueve(i);
            for (regla* r : reglas) evalua(*r);
        }
        return {};
    }
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY recno").arg(columnas, e_.datos.nombre_sql(f->alias)));
    if (!st) return st.error();
    while (st.valor().paso()) {
        // All the rules look at the row before the next one replaces it, so one pass serves them
        // all.
        f->fila->desde(st.valor());
        for (regla* r : reglas) evalua(*r);
    }
    if (const auto* fallo = st.valor().falla()) return *fallo;
    return {};
}

// Files the current record under its day if the rule selects it. Nothing is reported here:
// failures are only marked, and corre tells them when it reaches the template line and day.
void corrida::evalua(regla& r) {
    if (r.falla_siempre) return;
    // The date is evaluated on every record: a failure fails every day.
    auto f = r.seleccion->evaluar(r.fecha);
    if (!f || !f.valor().es_fecha()) {
        // Days already filled in por_dia are left as they are, because corre looks at
        // falla_siempre before it reads them.
        r.falla_siempre = true;
        return;
    }
    const QDate d = f.valor().fecha();
    // A record whose date is empty belongs to no day, and is not a failure.
    if (!d.isValid()) return;
    // With a run from 1 to 3 March, a record of 3 March gives k 2 and is kept; one of 4 March
    // gives 3, equal to dias_, and is left out, as is a negative k. A day that has already failed
    // is not evaluated further.
    const qint64 k = desde_.daysTo(d);
    if (k < 0 || k >= dias_ || r.falla_dia[static_cast<size_t>(k)]) return;
    const auto dia = static_cast<size_t>(k);
    auto c = r.seleccion->evaluar(r.condicion);
    if (!c || !c.valor().es_logico()) {
        // A failing condition spoils only this day. The records already chosen for it are dropped,
        // and later ones stop at the check above, so a day is never integrated in part for this
        // rule.
        r.falla_dia[dia] = 1;
        r.por_dia[dia].clear();
        return;
    }
    if (c.valor().logico()) r.por_dia[dia].push_back(r.fuente->filas().recno());
}

// Goes back to a selected record, evaluates the amount and texts on it and appends the line. A
// failing text goes to informa, whose answer decides whether the run goes on without this line;
// only a failure of the store comes back as a failure.
core::resultado<bool> corrida::linea_de(regla& r, const renglon_plantilla& l, std::int64_t registro,
                                        std::vector<linea_integrada>& lineas) {
    // Told again for each selected record, until the user cancels.
    if (r.falla_textos) return informa(r, *r.falla_textos);
    if (r.fuente->directa) {
        r.fuente->directa->mueve(static_cast<std::uint32_t>(registro - 1));
    } else {
        core::sentencia& st = *r.fuente->por_registro;
        st.reinicia();
        st.liga(1, registro);
        if (!st.paso()) {
            if (const auto* f = st.falla()) return *f;
            // The record is no longer there, so it gives no line and the run goes on.
            return true;
        }
        r.fuente->fila->desde(st);
    }
    auto m = r.lineas->evaluar(r.monto);
    if (!m) return informa(r, m.error());
    if (!m.valor().es_numero())
        return informa(r, hacer_fallo(core::clase_fallo::formato,
                                      QStringLiteral("El monto de la Norma %1 no es un número").arg(r.n.numero.trimmed()),
                                      r.n.campo));
    // The amount is checked before it is turned into whole cents, so one that is refused never
    // reaches the conversion.
    if (auto h = core::verifica_importe(m.valor().numero(), QStringLiteral("la Norma %1").arg(r.n.numero.trimmed())); !h)
        return informa(r, h.error());
    const std::int64_t centimos = core::a_centimos(m.valor().numero());
    if (centimos == 0) return true;
    // A "-" in the template line reverses the amount instead of forcing it negative: 150.25
    // becomes -15025 cents, and -20.00 becomes 2000. Any other sign leaves it as evaluated.
    linea_integrada x{r.n.codigo.trimmed(), l.referencia, l.concepto, l.signo == QLatin1String("-") ? -centimos : centimos};
    // A value that is no text leaves the template line's own.
    const std::pair<const expresion*, QString*> textos[] = {{&r.referencia, &x.referencia}, {&r.concepto, &x.concepto}};
    for (const auto& [expr, destino] : textos) {
        if (!expr->valida()) continue;
        auto v = r.lineas->evaluar(*expr);
        if (!v) return informa(r, v.error());
        if (v.valor().es_texto()) *destino = v.valor().texto();
    }
    // Cut to the journal's widths, without the blanks a padded field leaves.
    x.codigo = core::corta(x.codigo, 20);
    // Cutting comes before trimming so that a blank left at the cut goes too: "FACTURA 001 X" cut
    // to 12 ends in a blank and is stored as "FACTURA 001".
    x.referencia = core::recorta_derecha(core::corta(x.referencia, ancho_referencia_libror));
    x.concepto = core::recorta_derecha(core::corta(x.concepto, ancho_concepto_libror));
    lineas.push_back(std::move(x));
    return true;
}

// Reports a failure of a rule's text and tells whether to go on. The place shown is the one the
// failure carries, or the rule's number when it has none.
bool corrida::informa(const regla& r, const core::fallo& f) {
    core::error_ejecucion err;
    err.numero = core::expr::error_de_texto;
    err.mensaje = f.mensaje;
    err.linea_fuente = f.lugar.isEmpty() ? r.n.numero : f.lugar;
    err.rutina = QStringLiteral("INTEGRA_PROCESAR");
    core::errHandler(e_, err, e_.datos.seleccionado());
    // Cancel in the report starts the way out of the program.
    return !e_.g.swsalida;
}

// Writes one day's entry, header and lines, under the lock on libro. Every early return leaves
// before confirma(), the only place where the entry is confirmed. lineas must hold at least one
// line, since the first batch takes its size from it; corre passes over empty days.
core::hecho corrida::escribe(const plantilla_integra& p, QDate dia, const std::vector<linea_integrada>& lineas) {
    // The write lock first: no other station numbers this day meanwhile.
    core::bloqueo cerrojo = e_.datos.j_bloqueo(QStringLiteral("libro"));
    if (!cerrojo) {
        // The mark makes corre return what was done so far as a result, not as a failure.
        hecho_.interrumpido = true;
        return hacer_fallo(core::clase_fallo::cancelado, QStringLiteral("No se pudo bloquear el libro diario..."),
                           QStringLiteral("libro"));
    }
    auto numero = ledger::proximo_numero(e_, dia);
    if (!numero) return numero.error();
    core::conexion& db = e_.datos.db();
    auto cab = db.prepara(QStringLiteral("INSERT INTO libro (numero, fecha, nombre, referencia, actual, integra) "
                                         "VALUES (?1, ?2, ?3, ?4, 0, 1)"));
    if (!cab) return cab.error();
    const QString fecha = dia.toString(Qt::ISODate);
    cab.valor()
        .liga(1, numero.valor())
        .liga(2, fecha)
        .liga(3, core::corta(p.nombre, ancho_nombre_libro))
        .liga(4, core::corta(p.referencia, ancho_referencia_integra));
    if (auto h = cab.valor().ejecuta(); !h) return h;
    // Lines go in by batches of one statement each: SQLite's work per
    // statement is most of the cost of a large entry.
    auto insercion = [&](int filas) {
        QStringList valores;
        for (int k = 0; k < filas; ++k) valores << QStringLiteral("(?1, ?2, ?, ?, ?, ?, 0)");
        return db.prepara(QStringLiteral("INSERT INTO libror (numero, fecha, codigo, referencia, concepto, monto, actual) "
                                         "VALUES %1")
                              .arg(valores.join(QStringLiteral(", "))));
    };
    // Full batches go first and the rest one by one: 600 lines make two statements of 256 and then
    // 88 of one. With 256 lines or fewer, a single statement takes them all.
    const size_t lote = std::min<size_t>(lineas.size(), 256);
    size_t i = 0;
    for (const size_t filas : {lote, size_t{1}}) {
        auto st = insercion(static_cast<int>(filas));
        if (!st) return st.error();
        for (; i + filas <= lineas.size(); i += filas) {
            st.valor().reinicia();
            st.valor().liga(1, numero.valor()).liga(2, fecha);
            for (size_t k = 0; k < filas; ++k) {
                const linea_integrada& l = lineas[i + k];
                // The first parameter of row k, matching the numbering in insercion: 3 for row 0,
                // 7 for row 1. A column added to the rows changes both the 4 and the VALUES text.
                const int base = 3 + static_cast<int>(k) * 4;
                st.valor()
                    .liga(base, l.codigo)
                    .liga(base + 1, l.referencia)
                    .liga(base + 2, l.concepto)
                    .liga(base + 3, core::a_monto(l.centimos));
            }
            if (auto h = st.valor().ejecuta(); !h) return h;
        }
    }
    return cerrojo.confirma();
}

// Goes through the templates and, within each, the days in order, gathering the lines of all its
// template lines before anything is written. An interruption while lines are being made therefore
// drops the day in hand and keeps the earlier entries, which hecho_ has counted.
core::resultado<resultado_proceso> corrida::corre(const std::vector<plantilla_integra>& plantillas) {
    if (auto h = prepara(plantillas); !h) return h.error();
    for (const plantilla_integra& p : plantillas) {
        const auto& renglones = renglones_[p.numero.trimmed()];
        for (int k = 0; k < dias_; ++k) {
            std::vector<linea_integrada> lineas;
            for (const renglon_plantilla& l : renglones) {
                regla& r = *reglas_.at(l.nnorma.trimmed());
                if (!r.usable) {
                    const QString numero = r.n.numero.leftJustified(ancho_numero_norma, QLatin1Char(' '));
                    // Told for each template line and day: one bad rule in a run of three days
                    // gives three notices. The other lines of the day are still made.
                    srv_.aviso(e_.g.c_aviso,
                               QStringLiteral("Al menos un parámetro de la Norma ") + numero + QStringLiteral(", es incorrecto "),
                               core::icono::ninguno);
                    continue;
                }
                if (!r.con_fuente) continue;
                if (r.falla_siempre || r.falla_dia[static_cast<size_t>(k)]) {
                    srv_.aviso(e_.g.c_aviso, QStringLiteral("ERROR EN LA NORMA"), core::icono::informacion);
                    continue;
                }
                for (const std::int64_t registro : r.por_dia[static_cast<size_t>(k)]) {
                    auto sigue = linea_de(r, l, registro, lineas);
                    if (!sigue) return sigue.error();
                    if (!sigue.valor()) {
                        hecho_.interrumpido = true;
                        return hecho_;
                    }
                }
            }
            if (lineas.empty()) continue;
            if (auto h = escribe(p, desde_.addDays(k), lineas); !h) {
                // The lock was not obtained: the counts so far are returned and no failure is
                // passed on.
                if (hecho_.interrumpido) return hecho_;
                return h.error();
            }
            hecho_.lineas += static_cast<int>(lineas.size());
            ++hecho_.asientos;
        }
    }
    return hecho_;
}

}  // namespace

// Chooses the templates to run. Two marks take every number between them, both included and in
// whichever order they were set: "0007" and "0003" take 0003 to 0007. A single mark, at either
// end, takes just that number, and with none the current row is used. The result is empty when
// there is no current row either, and the order of lista is kept.
std::vector<plantilla_integra> plantillas_a_procesar(const std::vector<plantilla_integra>& lista, int actual,
                                                     const QString& desde, const QString& hasta) {
    const QString a = desde.trimmed(), b = hasta.trimmed();
    std::vector<plantilla_integra> r;
    if (!a.isEmpty() && !b.isEmpty()) {
        const QString menor = std::min(a, b), mayor = std::max(a, b);
        for (const plantilla_integra& p : lista)
            if (p.numero.trimmed() >= menor && p.numero.trimmed() <= mayor) r.push_back(p);
    } else if (!a.isEmpty() || !b.isEmpty()) {
        const QString marcada = a.isEmpty() ? b : a;
        for (const plantilla_integra& p : lista)
            if (p.numero.trimmed() == marcada) r.push_back(p);
    } else if (actual >= 0 && actual < static_cast<int>(lista.size())) {
        r.push_back(lista[static_cast<size_t>(actual)]);
    }
    return r;
}

core::resultado<resultado_proceso> procesa_integracion(core::entorno& e, core::servicios& srv,
                                                       const std::vector<plantilla_integra>& plantillas, QDate desde,
                                                       QDate hasta) {
    if (!desde.isValid() || !hasta.isValid())
        return hacer_fallo(core::clase_fallo::formato, QStringLiteral("Indique las dos fechas a procesar..."),
                           QStringLiteral("integra_procesar"));
    // Puts the dates in order, so that corrida covers at least one day.
    if (hasta < desde) std::swap(desde, hasta);
    // Its destructor closes the aliases opened for the run on every way out, failures included.
    corrida c(e, srv, desde, hasta);
    return c.corre(plantillas);
}

}  // namespace integration

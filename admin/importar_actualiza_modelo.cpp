/*
 * Imports in two phases. prepara() compiles and checks the condition and the mappings and loads
 * the system rows into memory; corre() then streams the source rows in recno order through fila(),
 * which finds matches with busca(), computes with valores() and writes with escribe(). filas_ and
 * the hash por_clave_ must follow every confirmed write, because later source rows are matched
 * against them and not against the table. Rows are known by their position in filas_, which only
 * grows during a run. Each row has its savepoint, and many rows share one lock and commit.
 */
#include "admin/importar_actualiza_modelo.h"

#include <QElapsedTimer>
#include <QHash>
#include <optional>

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/expr/ambito.h"
#include "core/expr/fuentes.h"

namespace admin {

namespace {

using core::campo;
using core::fallo;
using core::tipo_campo;
using core::valor;

// Rows written between two commits: other stations see them this often.
constexpr qint64 ms_por_grupo = 200;

// A row of the system table as the language reads it (texts padded).
struct fila_sistema {
    std::int64_t recno = 0;
    std::vector<valor> v;
};

// The system row the match condition and the expressions read: a kept row
// or the blank row of an insert.
class fila_apuntada : public core::expr::fuente_filas {
public:
    // Holds a reference to the field list, which must outlive this object.
    explicit fila_apuntada(const std::vector<campo>& c) : campos_(c) {}
    const std::vector<campo>& campos() const override { return campos_; }
    core::resultado<valor> leer(int i) override { return (*fila_)[static_cast<size_t>(i)]; }
    std::int64_t recno() override { return recno_; }
    // Points at the row without copying it, so the vector must stay in place while expressions
    // read it. leer() may be called only after this.
    void apunta(const std::vector<valor>& f, std::int64_t r) {
        fila_ = &f;
        recno_ = r;
    }

private:
    const std::vector<campo>& campos_;
    const std::vector<valor>* fila_ = nullptr;
    std::int64_t recno_ = 0;
};

// Gives the position of the first field with that name in any capitals, or -1.
int indice_de(const std::vector<campo>& campos, const QString& nombre) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

bool es_recno(const campo& c) { return c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0; }

// Whether a value is of the field's own kind; a memo counts as text.
bool del_tipo(const campo& c, const valor& v) {
    // Numeric and whole-number fields both take any number. valores() leaves a field untouched
    // when this gives false.
    switch (c.tipo) {
    case tipo_campo::caracter:
    case tipo_campo::memo: return v.es_texto();
    case tipo_campo::numerico:
    case tipo_campo::entero: return v.es_numero();
    case tipo_campo::fecha: return v.es_fecha();
    case tipo_campo::logico: return v.es_logico();
    }
    return false;
}

// Texts, memos and dates start from an empty text, numbers from 0 and logicals from false; the
// conversion gives them the form that rows read from the table have.
valor en_blanco(const campo& c) {
    const bool numerico = c.tipo == tipo_campo::numerico || c.tipo == tipo_campo::entero;
    return core::valor_de_campo(c, numerico ? valor(0.0) : (c.tipo == tipo_campo::logico ? valor(false) : valor(QString())));
}

fallo mal_nombre(const QString& mensaje) { return core::hacer_fallo(core::clase_fallo::expresion, mensaje); }

// Every name of a text must be a field of the source or of the system table.
core::hecho revisa_nombres(const core::expr::expresion& x, const QString& tabla, const std::vector<campo>& sistema,
                           const std::vector<campo>& origen) {
    for (const core::expr::nombre_ref& n : x.a().nombres) {
        // Stays null for a name without an alias or with an unknown one, so a bare CODIGO is
        // refused even when the field exists. The match is exact against lower-case names and
        // relies on compiled aliases being in lower case.
        const std::vector<campo>* campos = nullptr;
        if (n.alias == QLatin1String(alias_origen)) campos = &origen;
        else if (n.alias == tabla.toLower()) campos = &sistema;
        const QString nombre = (n.alias.isEmpty() ? n.campo : n.alias + QLatin1Char('.') + n.campo).toUpper();
        if (!campos || indice_de(*campos, n.campo) < 0 || es_recno((*campos)[static_cast<size_t>(indice_de(*campos, n.campo))]))
            return mal_nombre(QStringLiteral("%1 no es un campo de %2 ni de %3, en: %4")
                                  .arg(nombre, tabla.toUpper(), QString::fromLatin1(alias_origen).toUpper(), x.texto()));
    }
    return {};
}

// The comparisons of a match condition made only of "system field = source
// field" joined by AND, over texts, dates or logicals: answered through a
// hash. Numbers compare with a tolerance that a hash cannot honour.
struct igualdad {
    int sistema = -1;
    int origen = -1;
    int ancho = 0;  // texts compare as far as the shorter padded value
};

// Walks the AND nodes of the condition with a stack. Anything the hash cannot answer gives
// nullopt, and busca() then evaluates the condition row by row.
std::optional<std::vector<igualdad>> igualdades(const core::expr::expresion& x, const QString& tabla,
                                                const std::vector<campo>& sistema, const std::vector<campo>& origen) {
    using core::expr::tipo_nodo;
    const core::expr::arbol& a = x.a();
    std::vector<igualdad> salida;
    std::vector<int> pendientes{a.raiz};
    while (!pendientes.empty()) {
        const core::expr::nodo& n = a.nodos[static_cast<size_t>(pendientes.back())];
        pendientes.pop_back();
        if (n.tipo == tipo_nodo::y) {
            // The last child is taken first, so the comparisons come out in another order than
            // written. That is harmless, as both key builders follow the same vector.
            for (int k = 0; k < n.cuenta; ++k) pendientes.push_back(a.hijos[static_cast<size_t>(n.primero + k)]);
            continue;
        }
        if (n.tipo != tipo_nodo::igual || n.cuenta != 2) return std::nullopt;
        const auto& i = a.nodos[static_cast<size_t>(a.hijos[static_cast<size_t>(n.primero)])];
        const auto& d = a.nodos[static_cast<size_t>(a.hijos[static_cast<size_t>(n.primero + 1)])];
        if (i.tipo != tipo_nodo::nombre || d.tipo != tipo_nodo::nombre) return std::nullopt;
        const core::expr::nombre_ref* ni = &a.nombres[static_cast<size_t>(i.indice)];
        const core::expr::nombre_ref* nd = &a.nombres[static_cast<size_t>(d.indice)];
        // Puts the system side first, so "origen1.CODIGO = cuenta.CODIGO" works as well as the
        // reverse.
        if (ni->alias == QLatin1String(alias_origen)) std::swap(ni, nd);
        if (ni->alias != tabla.toLower() || nd->alias != QLatin1String(alias_origen)) return std::nullopt;
        igualdad q{indice_de(sistema, ni->campo), indice_de(origen, nd->campo), 0};
        if (q.sistema < 0 || q.origen < 0) return std::nullopt;
        const campo& cs = sistema[static_cast<size_t>(q.sistema)];
        const campo& co = origen[static_cast<size_t>(q.origen)];
        if (cs.tipo != co.tipo) return std::nullopt;
        // Widths 10 and 6 give 6, so both sides are cut to what the shorter one can hold. Memos,
        // like numbers, send the whole condition to the scan.
        if (cs.tipo == tipo_campo::caracter) q.ancho = std::min(cs.ancho, co.ancho);
        else if (cs.tipo != tipo_campo::fecha && cs.tipo != tipo_campo::logico) return std::nullopt;
        salida.push_back(q);
    }
    return salida;
}

// Each part has a fixed length, so joining them is unambiguous.
QString parte_clave(const valor& v, tipo_campo t, int ancho) {
    // Without fixed lengths "A" with "BC" would join to the same key as "AB" with "C". An invalid
    // date is fitted as empty text to the 10 places of an ISO date, so blank dates match each
    // other. The default case serves logicals, the one other kind igualdades() lets through.
    switch (t) {
    case tipo_campo::caracter: return core::ajusta(v.texto(), ancho);
    case tipo_campo::fecha: return core::ajusta(v.fecha().isValid() ? v.fecha().toString(Qt::ISODate) : QString(), 10);
    default: return v.logico() ? QStringLiteral("1") : QStringLiteral("0");
    }
}

struct destino {
    int campo = -1;  // in the system fields
    core::expr::expresion x;
};

// One import run: prepara() must succeed before corre() is called. It keeps references to the
// environment and the request, so both must outlive it.
class corrida {
public:
    corrida(core::entorno& e, const pedido_importacion& p) : e_(e), p_(p), db_(e.datos.db()) {}

    core::hecho prepara();
    core::resultado<cuentas_importacion> corre(const std::function<void(int)>& avance);

private:
    core::hecho carga_sistema();
    QString clave_sistema(const std::vector<valor>& f) const;
    QString clave_origen() const;
    core::hecho busca(std::vector<int>& halladas);
    core::hecho fila(int& actualizados, int& importados);
    core::resultado<std::vector<int>> valores(const std::vector<valor>& base, std::int64_t recno,
                                              std::vector<valor>& nuevos);
    core::hecho escribe(const QString& sql, const std::vector<int>& puestos, const std::vector<valor>& nuevos,
                        std::int64_t recno);
    void rehace_clave(int indice, const QString& antes);

    core::entorno& e_;
    const pedido_importacion& p_;
    core::conexion& db_;
    QString sql_sistema_;
    QString sql_origen_;
    std::vector<campo> sistema_;
    std::vector<campo> origen_;
    core::expr::expresion condicion_;
    std::vector<destino> destinos_;
    std::optional<std::vector<igualdad>> igualdades_;
    std::vector<fila_sistema> filas_;
    std::vector<valor> blanca_;
    // From match key to positions in filas_, in ascending order, so a hash look-up gives rows in
    // the same order as the scan. Filled only when igualdades_ has a value.
    QHash<QString, std::vector<int>> por_clave_;
    std::unique_ptr<core::expr::fila_en_memoria> fila_origen_;
    std::unique_ptr<fila_apuntada> fila_sistema_;
    // Declared after the two row sources registered in it, so it is destroyed before them.
    std::unique_ptr<core::expr::ambito> ambito_;
};

core::hecho corrida::prepara() {
    // The table is opened only when it is not open yet.
    if (!e_.datos.alias(p_.tabla) && !e_.datos.abrir(p_.tabla))
        return core::hacer_fallo(core::clase_fallo::no_encontrado,
                                 QStringLiteral("No se puede abrir la tabla %1").arg(p_.tabla.toUpper()));
    const core::alias_abierto* a = e_.datos.alias(p_.tabla);
    sql_sistema_ = e_.datos.nombre_sql(p_.tabla);
    auto s = core::estructura(db_, a->esquema, a->tabla);
    if (!s) return s.error();
    sistema_ = std::move(s.valor());
    auto o = core::estructura(db_, QStringLiteral("temp"), p_.origen);
    if (!o) return o.error();
    origen_ = std::move(o.valor());
    sql_origen_ = QStringLiteral("temp.") + core::ident(p_.origen);

    // Field names are case-blind, so capitals change only text constants.
    core::expr::opciones_analisis mayusculas;
    mayusculas.mayusculas = true;
    auto c = core::expr::expresion::compilar(p_.condicion, mayusculas);
    if (!c) return c.error();
    condicion_ = c.valor();
    if (auto r = revisa_nombres(condicion_, p_.tabla, sistema_, origen_); !r) return r;
    for (const par_importacion& par : p_.pares) {
        // "cuenta.SALDO" splits into the table cuenta and the position of SALDO. A name without a
        // point gets -1 and is refused, and so are another table's field and recno.
        const qsizetype punto = par.campo.indexOf(QLatin1Char('.'));
        const QString tabla = punto < 0 ? QString() : par.campo.left(punto).trimmed();
        const int i = punto < 0 ? -1 : indice_de(sistema_, par.campo.mid(punto + 1).trimmed());
        if (tabla.compare(p_.tabla, Qt::CaseInsensitive) != 0 || i < 0 || es_recno(sistema_[static_cast<size_t>(i)]))
            return mal_nombre(QStringLiteral("%1 no es un campo de %2").arg(par.campo.toUpper(), p_.tabla.toUpper()));
        auto x = core::expr::expresion::compilar(par.expresion, mayusculas);
        if (!x) return x.error();
        if (auto r = revisa_nombres(x.valor(), p_.tabla, sistema_, origen_); !r) return r;
        destinos_.push_back({i, x.valor()});
    }
    igualdades_ = igualdades(condicion_, p_.tabla, sistema_, origen_);
    // Holds a value for every system field, recno included, so positions agree with sistema_.
    for (const campo& k : sistema_) blanca_.push_back(en_blanco(k));
    return carga_sistema();
}

core::hecho corrida::carga_sistema() {
    // The columns are asked for in the order of sistema_, so column i belongs to field i.
    auto st = db_.prepara(QStringLiteral("SELECT %1 FROM %2 ORDER BY recno").arg(core::expr::lista_columnas(sistema_), sql_sistema_));
    if (!st) return st.error();
    const int recno = indice_de(sistema_, QStringLiteral("recno"));
    while (st.valor().paso()) {
        fila_sistema f;
        f.v.reserve(sistema_.size());
        for (size_t i = 0; i < sistema_.size(); ++i) f.v.push_back(core::valor_de_campo(sistema_[i], st.valor().columna(static_cast<int>(i))));
        f.recno = recno < 0 ? 0 : st.valor().entero(recno);
        filas_.push_back(std::move(f));
        // The row has been moved away from f, so its key is built from the stored copy.
        if (igualdades_) por_clave_[clave_sistema(filas_.back().v)].push_back(static_cast<int>(filas_.size() - 1));
    }
    // paso() gives false both at the end and on a failure; this tells them apart, so a partly read
    // table is not taken for a whole one.
    if (st.valor().falla()) return *st.valor().falla();
    // Made only now that origen_ and sistema_ have their final contents, since fila_apuntada
    // refers to the field list instead of copying it.
    fila_origen_ = std::make_unique<core::expr::fila_en_memoria>(origen_);
    fila_sistema_ = std::make_unique<fila_apuntada>(sistema_);
    ambito_ = std::make_unique<core::expr::ambito>(e_);
    // The match runs as a look-up does: texts as far as the shorter reaches.
    ambito_->modo = core::expr::modo_texto::hasta_el_menor;
    ambito_->fuente(QString::fromLatin1(alias_origen), *fila_origen_);
    ambito_->fuente(p_.tabla, *fila_sistema_);
    return {};
}

// Must use the same parts, order and widths as clave_origen(), or equal rows would miss each
// other. Call it only when igualdades_ has a value.
QString corrida::clave_sistema(const std::vector<valor>& f) const {
    QString k;
    for (const igualdad& q : *igualdades_)
        k += parte_clave(f[static_cast<size_t>(q.sistema)], sistema_[static_cast<size_t>(q.sistema)].tipo, q.ancho);
    return k;
}

// Reads the source row that corre() last loaded into fila_origen_.
QString corrida::clave_origen() const {
    QString k;
    for (const igualdad& q : *igualdades_)
        k += parte_clave(fila_origen_->leer(q.origen).valor(), origen_[static_cast<size_t>(q.origen)].tipo, q.ancho);
    return k;
}

// Collects the positions of the system rows that match the current source row; none is a normal
// result. An evaluation failure or a result that is not logical fails this source row, and corre()
// goes on with the next.
core::hecho corrida::busca(std::vector<int>& halladas) {
    halladas.clear();
    if (igualdades_) {
        auto i = por_clave_.constFind(clave_origen());
        // Copied, because rehace_clave() may change the stored list while the row is being
        // finished.
        if (i != por_clave_.cend()) halladas = *i;
        return {};
    }
    for (size_t k = 0; k < filas_.size(); ++k) {
        fila_sistema_->apunta(filas_[k].v, filas_[k].recno);
        auto r = ambito_->evaluar(condicion_);
        if (!r) return r.error();
        if (!r.valor().es_logico())
            return mal_nombre(QStringLiteral("La condición de comparación no da un valor lógico: %1").arg(condicion_.texto()));
        if (r.valor().logico()) halladas.push_back(static_cast<int>(k));
    }
    return {};
}

// The mapped values for one system row; the fields whose value is of their
// kind are given back, the others are left out.
core::resultado<std::vector<int>> corrida::valores(const std::vector<valor>& base, std::int64_t recno,
                                                   std::vector<valor>& nuevos) {
    // Expressions read base, not nuevos, so mappings do not see each other's results. With SALDO
    // at 5, setting SALDO to SALDO+1 and TOTAL to SALDO stores 6 and 5.
    fila_sistema_->apunta(base, recno);
    nuevos = base;
    std::vector<int> puestos;
    for (const destino& d : destinos_) {
        auto r = ambito_->evaluar(d.x);
        if (!r) return r.error();
        const campo& c = sistema_[static_cast<size_t>(d.campo)];
        if (!del_tipo(c, r.valor())) continue;
        nuevos[static_cast<size_t>(d.campo)] = core::valor_para_campo(c, r.valor());
        // When two mappings name the same field, the last value of the right kind wins and the
        // column is still listed once, as the UPDATE needs.
        if (std::find(puestos.begin(), puestos.end(), d.campo) == puestos.end()) puestos.push_back(d.campo);
    }
    return puestos;
}

// Binds the values in the order of puestos and then recno: for fields 2 and 4 they are parameters
// 1 and 2, and recno is 3. A recno of 0 means that the statement has no such last parameter, as in
// the INSERT.
core::hecho corrida::escribe(const QString& sql, const std::vector<int>& puestos, const std::vector<valor>& nuevos,
                             std::int64_t recno) {
    auto st = db_.prepara_guardada(sql);
    if (!st) return st.error();
    int n = 1;
    for (int i : puestos) st.valor().liga_valor(n++, nuevos[static_cast<size_t>(i)]);
    if (recno) st.valor().liga(n, recno);
    return st.valor().ejecuta();
}

// Call it after the row in filas_ has changed, with the key it had before. Moving position 3 from
// a list {1, 3} to a list {2, 5} leaves {1} and {2, 3, 5}.
void corrida::rehace_clave(int indice, const QString& antes) {
    const QString ahora = clave_sistema(filas_[static_cast<size_t>(indice)].v);
    if (ahora == antes) return;
    auto& viejas = por_clave_[antes];
    viejas.erase(std::remove(viejas.begin(), viejas.end(), indice), viejas.end());
    // The old list is finished with before the new key is looked up, because an insertion into a
    // QHash can invalidate references to its values.
    if (viejas.empty()) por_clave_.remove(antes);
    auto& nuevas = por_clave_[ahora];
    nuevas.insert(std::lower_bound(nuevas.begin(), nuevas.end(), indice), indice);
}

// One source row, whole or not at all: its writes share a savepoint and the
// kept rows change only once they have landed.
core::hecho corrida::fila(int& actualizados, int& importados) {
    std::vector<int> halladas;
    if (auto h = busca(halladas); !h) return h;
    const bool actualiza = p_.modo != modo_importacion::importar;
    const bool importa = p_.modo != modo_importacion::actualizar;
    // Without matches only the importing modes go on, with matches only the updating ones. A row
    // the mode does not want ends as a success and enters no count.
    if (halladas.empty() ? !importa : !actualiza) return {};

    // The returns on failure below leave the savepoint unconfirmed, so the writes of this source
    // row are undone together.
    core::transaccion punto(db_);
    if (!punto.valida()) return *punto.falla();
    std::vector<std::pair<int, std::vector<valor>>> cambios;
    std::vector<valor> nuevos;
    if (halladas.empty()) {
        // The list of mapped fields serves only as an error check here: an insert writes every
        // field but recno, the unmapped ones as blanks.
        auto puestos = valores(blanca_, 0, nuevos);
        if (!puestos) return puestos.error();
        std::vector<int> todos;
        QStringList columnas, marcas;
        for (size_t i = 0; i < sistema_.size(); ++i) {
            if (es_recno(sistema_[i])) continue;
            todos.push_back(static_cast<int>(i));
            columnas << core::ident(sistema_[i].nombre);
            marcas << QStringLiteral("?");
            // Unmapped fields still hold their blank in the form used for reading, so they need
            // the conversion before they are bound.
            nuevos[i] = core::valor_para_campo(sistema_[i], nuevos[i]);
        }
        if (auto h = escribe(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(sql_sistema_, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                             todos, nuevos, 0);
            !h)
            return h;
        // The new recno has to be taken right after the INSERT, before another insertion replaces
        // it.
        fila_sistema f{db_.ultimo_id(), {}};
        // Brings the values back to the form of loaded rows, so that later matches and expressions
        // treat the new row alike.
        for (size_t i = 0; i < sistema_.size(); ++i)
            f.v.push_back(es_recno(sistema_[i]) ? valor(static_cast<double>(f.recno)) : core::valor_de_campo(sistema_[i], nuevos[i]));
        if (auto c = punto.confirma(); !c) return c;
        filas_.push_back(std::move(f));
        // Makes the new row findable at once. If two source rows carry the same new key and the
        // mapping writes it, mode ambos inserts the first and updates that row with the second.
        if (igualdades_) por_clave_[clave_sistema(filas_.back().v)].push_back(static_cast<int>(filas_.size() - 1));
        ++importados;
        return {};
    }
    for (int k : halladas) {
        // The reference stays valid because filas_ is not touched until the savepoint is
        // confirmed.
        const fila_sistema& f = filas_[static_cast<size_t>(k)];
        auto puestos = valores(f.v, f.recno, nuevos);
        if (!puestos) return puestos.error();
        // With no usable value an UPDATE would have an empty SET list, so none is sent.
        if (!puestos.valor().empty()) {
            QStringList sets;
            for (int i : puestos.valor()) sets << core::ident(sistema_[static_cast<size_t>(i)].nombre) + QStringLiteral(" = ?");
            if (auto h = escribe(QStringLiteral("UPDATE %1 SET %2 WHERE recno = ?").arg(sql_sistema_, sets.join(QStringLiteral(", "))),
                                 puestos.valor(), nuevos, f.recno);
                !h)
                return h;
        }
        for (int i : puestos.valor()) nuevos[static_cast<size_t>(i)] = core::valor_de_campo(sistema_[static_cast<size_t>(i)], nuevos[static_cast<size_t>(i)]);
        cambios.emplace_back(k, std::move(nuevos));
    }
    if (auto c = punto.confirma(); !c) return c;
    for (auto& [k, v] : cambios) {
        // The old key must be taken before the row is replaced, as rehace_clave() needs it to find
        // the old list.
        const QString antes = igualdades_ ? clave_sistema(filas_[static_cast<size_t>(k)].v) : QString();
        filas_[static_cast<size_t>(k)].v = std::move(v);
        if (igualdades_) rehace_clave(k, antes);
    }
    // Counts source rows: one that changes three system rows adds 1.
    ++actualizados;
    return {};
}

core::resultado<cuentas_importacion> corrida::corre(const std::function<void(int)>& avance) {
    cuentas_importacion c;
    if (avance) avance(0);
    // The total serves only the percentage.
    auto total = db_.escalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql_origen_));
    if (!total) return total.error();
    const qint64 n = static_cast<qint64>(total.valor().numero());
    auto st = db_.prepara(QStringLiteral("SELECT %1 FROM %2 ORDER BY recno").arg(core::expr::lista_columnas(origen_), sql_origen_));
    if (!st) return st.error();

    core::bloqueo grupo;
    int grupo_act = 0, grupo_imp = 0;
    QElapsedTimer reloj;
    // Commits the open group, if there is one, and only then adds its rows to the result, so the
    // totals never include uncommitted work. Emptying grupo makes the loop take a new lock for the
    // next row.
    auto cierra_grupo = [&]() -> core::hecho {
        if (!grupo) return {};
        if (auto h = grupo.confirma(); !h) return h;
        grupo = {};
        c.actualizados += grupo_act;
        c.importados += grupo_imp;
        grupo_act = grupo_imp = 0;
        return {};
    };
    int ultimo = 0;
    for (qint64 k = 1; st.valor().paso(); ++k) {
        if (!grupo) {
            grupo = e_.datos.j_bloqueo();
            if (!grupo) {
                // Groups committed earlier stay in place, and their counts are returned with the
                // flag set.
                c.interrumpido = true;
                break;
            }
            reloj.start();
        }
        // Must come before fila(), whose look-up and expressions read the source through
        // fila_origen_.
        fila_origen_->desde(st.valor());
        if (auto h = fila(grupo_act, grupo_imp); !h) {
            // A failed row does not stop the run; only the first message is kept, with the row's
            // position counted from 1.
            ++c.omitidos;
            if (c.primer_fallo.isEmpty())
                c.primer_fallo = QStringLiteral("Registro %1 de origen: %2").arg(k).arg(h.error().mensaje);
        }
        // Checked after each row, so a group holds at least one row and ends with the first that
        // reaches the limit. What remains open at the end is committed after the loop.
        if (reloj.elapsed() >= ms_por_grupo)
            if (auto h = cierra_grupo(); !h) return h.error();
        // Row 37 of 150 gives 3700 / 150 = 24. The divisor is kept at 1 or more, and avance is
        // called only when the whole percentage changes.
        const int hecho_ = static_cast<int>(k * 100 / std::max<qint64>(n, 1));
        if (avance && hecho_ != ultimo) avance(ultimo = hecho_);
    }
    if (st.valor().falla()) return *st.valor().falla();
    if (auto h = cierra_grupo(); !h) return h.error();
    if (avance) avance(100);
    return c;
}

}  // namespace

QString texto_cuentas(const cuentas_importacion& c) {
    QString t = QStringLiteral("Registros Actualizados: %1\nRegistros Importados: %2").arg(c.actualizados).arg(c.importados);
    // The failure message is filled in last, so percent signs inside it are not taken for places.
    if (c.omitidos) t += QStringLiteral("\nRegistros no Procesados por error: %1\n%2").arg(c.omitidos).arg(c.primer_fallo);
    if (c.interrumpido) t += QStringLiteral("\nProceso interrumpido: la tabla no pudo bloquearse");
    return t;
}

core::resultado<cuentas_importacion> corre_importacion(core::entorno& e, const pedido_importacion& p,
                                                       const std::function<void(int)>& avance) {
    // An exception, such as std::bad_alloc while the system rows are loaded, becomes an ordinary
    // failure. The run object is destroyed before the handler builds it.
    try {
        corrida r(e, p);
        if (auto h = r.prepara(); !h) return h.error();
        return r.corre(avance);
    } catch (const std::exception& x) {
        return core::hacer_fallo(core::clase_fallo::interno, QStringLiteral("No hay recursos suficientes para la importación"),
                                 p.tabla, QString::fromLocal8Bit(x.what()));
    }
}

}  // namespace admin

/*
 * Turns a tag string into a temporary, already ordered copy of the source rows, then answers
 * searches and choices from it. abrir() must succeed first: it sets up the field list, the row
 * buffer fila_ and the expression scope am_ that the other steps share. Expressions see whatever
 * row was last loaded into fila_, so loading always comes before evaluating. A choice goes back to
 * the source table through the record number kept in the copy, and cerrar() removes the copy.
 */
#include "formkit/buscar/busca_modelo.h"

#include <QRegularExpression>
#include <span>

#include "core/base/texto.h"
#include "core/expr/funciones.h"

namespace formkit {

namespace {

core::fallo falla(const QString& mensaje, const QString& lugar = {}, const QString& detalle = {}) {
    return core::hacer_fallo(core::clase_fallo::expresion, mensaje, lugar, detalle);
}

// An expression of the tag string, parsed once; an empty text gives none.
core::resultado<core::expr::expresion> compila(core::expr::ambito& am, const QString& texto, const QString& que) {
    // The empty expression is not an error; callers tell it apart with valida(). For FILTRO it
    // means every row passes, for BUSCANDO that the search text is empty.
    if (texto.trimmed().isEmpty()) return core::expr::expresion{};
    auto x = am.compilado(texto);
    if (!x) return falla(QStringLiteral("%1 no es válido: %2").arg(que, x.error().mensaje), x.error().lugar);
    return x;
}

// Returns a position in campos, ignoring case, or -1 when the name is not there.
int indice_campo(const std::vector<core::campo>& campos, const QString& nombre) {
    for (size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

busca_modelo::busca_modelo(core::entorno& e, const QString& etiqueta, int columnas)
    : e_(e), op_(lee_opciones(etiqueta)), columnas_(columnas),
      lista_(std::make_unique<lista_busca>(e.datos.db())) {
    // Empty text from the start, so retorno() gives text even if opening fails or nothing is
    // clicked.
    retorno_ = core::valor(QString());
}

// After a window that ran normally this is the second call to cerrar(); copia_hecha_ is false by
// then, so the copy is not dropped again.
busca_modelo::~busca_modelo() { cerrar(); }

QString busca_modelo::texto_buscar() const { return QStringLiteral("Buscar ") + op_.titulo_buscar; }

// The order matters: names are checked before they are used as indexes, the scope exists before
// anything is compiled, and the copy is built before the list is pointed at it. The first failure
// ends the opening and is returned.
core::hecho busca_modelo::abrir() {
    const core::alias_abierto* a = e_.datos.alias(op_.alias);
    if (op_.alias.isEmpty() || !a)
        return core::hacer_fallo(core::clase_fallo::no_encontrado,
                                 QStringLiteral("La tabla %1 no está abierta").arg(op_.alias.toUpper()), op_.alias);
    fuente_sql_ = e_.datos.nombre_sql(op_.alias);
    copia_sql_ = QStringLiteral("temp.") + core::ident(nombre_copia());
    auto campos = core::estructura(e_.datos.db(), a->esquema, a->tabla);
    if (!campos) return campos.error();
    campos_ = std::move(campos.valor());
    // Later steps index campos_ with the result of indice_campo() without testing for -1, so every
    // name in CAMPOS and ORDENADO has to be proved here.
    for (const QString& nombre : op_.campos + op_.ordenado) {
        if (indice_campo(campos_, nombre) < 0)
            return core::hacer_fallo(core::clase_fallo::no_encontrado,
                                     QStringLiteral("El campo %1 no existe en la tabla %2").arg(nombre.toUpper(), op_.alias.toUpper()),
                                     op_.alias + QLatin1Char('.') + nombre);
    }
    fila_ = std::make_unique<core::expr::fila_en_memoria>(campos_);
    am_ = std::make_unique<core::expr::ambito>(e_);
    // The scope is tied to the fila_ object itself, so each desde() or en_blanco() changes what
    // the alias's fields mean in an expression.
    am_->fuente(op_.alias, *fila_, true);
    // Fail on opening, not on the first click, when a text cannot be parsed.
    for (const auto& [texto, que] : {std::pair{op_.retorno, QStringLiteral("El valor de retorno")},
                                    std::pair{op_.otro_valor, QStringLiteral("OTRO VALOR")}}) {
        if (auto x = compila(*am_, texto, que); !x) return x.error();
    }
    if (auto h = construye_copia(); !h) return h;

    std::vector<columna_busca> columnas;
    for (int i = 0; i < columnas_; ++i) {
        columna_busca c;
        // A column shows a field only if it has both a title and a field: with two fields and one
        // title, column 0 gets field 0 and column 1 gets none. A third title, when given, replaces
        // "Saldo".
        const bool con_titulo = i < op_.titulos.size();
        // buscar3's third column keeps its own header and amount picture.
        c.titulo = con_titulo ? op_.titulos[i] : (columnas_ == 3 && i == 2 ? QStringLiteral("Saldo") : QString());
        if (con_titulo && i < op_.campos.size()) {
            c.campo = i;
            c.def = campos_[static_cast<size_t>(indice_campo(campos_, op_.campos[i]))];
        }
        // Only an explicit "C" in third place turns the amount picture off; a TIPOS DE CAMPO with
        // fewer than three entries leaves it on.
        c.monto = columnas_ == 3 && i == 2 && !(i < op_.tipos.size() && op_.tipos[i] == QLatin1Char('C'));
        columnas.push_back(c);
    }
    if (auto h = lista_->pon_copia(copia_sql_, static_cast<int>(op_.campos.size()), std::move(columnas)); !h) return h;
    retorno_ = core::valor(QString());
    // An empty search fills the list with all rows and resets the global xcb1.
    return buscar(QString());
}

// Reads the source once, in order, and writes each accepted row to the temporary table. Both
// expressions are compiled before the transaction starts, so a bad text fails without touching an
// existing copy.
core::hecho busca_modelo::construye_copia() {
    core::conexion& db = e_.datos.db();
    auto filtro = compila(*am_, op_.filtro, QStringLiteral("La condición de la lista"));
    if (!filtro) return filtro.error();
    auto buscando = compila(*am_, op_.buscando, QStringLiteral("El texto de búsqueda"));
    if (!buscando) return buscando.error();

    std::vector<int> indices;
    QString columnas, marcas;
    // Parameters 1 to 3 belong to recno, registro and texto, so fields start at 4: two fields give
    // the columns ", c1, c2" and the marks ", ?4, ?5".
    for (int i = 0; i < op_.campos.size(); ++i) {
        indices.push_back(indice_campo(campos_, op_.campos[i]));
        columnas += QStringLiteral(", c%1").arg(i + 1);
        marcas += QStringLiteral(", ?%1").arg(i + 4);
    }
    QStringList orden;
    for (const QString& o : op_.ordenado) orden << core::ident(campos_[static_cast<size_t>(indice_campo(campos_, o))].nombre);
    // recno comes last to settle ties, so rows with equal ORDENADO fields keep a fixed order; with
    // no ORDENADO the list follows record order.
    orden << QStringLiteral("recno");

    // Dropping, creating and filling form one transaction, confirmed only when the source has been
    // read to its end without a failure.
    core::transaccion t(db);
    if (!t.valida()) return *t.falla();
    if (auto h = db.ejecuta(QStringLiteral("DROP TABLE IF EXISTS %1; CREATE TEMP TABLE %2 (recno INTEGER PRIMARY KEY, "
                                           "registro INTEGER NOT NULL, texto TEXT NOT NULL%3)")
                                .arg(copia_sql_, core::ident(nombre_copia()), columnas));
        !h)
        return h;
    // Set as soon as the table exists, so that a failure further down still lets cerrar() drop it.
    // The DROP there has IF EXISTS and accepts a table that is already gone.
    copia_hecha_ = true;
    auto lee = db.prepara(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(core::expr::lista_columnas(campos_), fuente_sql_, orden.join(QStringLiteral(", "))));
    if (!lee) return lee.error();
    auto pon = db.prepara(QStringLiteral("INSERT INTO %1 (recno, registro, texto%2) VALUES (?1, ?2, ?3%3)")
                              .arg(copia_sql_, columnas, marcas));
    if (!pon) return pon.error();
    core::sentencia& st = lee.valor();
    core::sentencia& ins = pon.valor();
    std::int64_t n = 0;
    while (st.paso()) {
        fila_->desde(st);
        if (filtro.valor().valida()) {
            // Selections compare texts as far as the shorter reaches.
            am_->modo = core::expr::modo_texto::hasta_el_menor;
            auto pasa = am_->evaluar(filtro.valor());
            if (!pasa) return falla(QStringLiteral("La condición de la lista falló: %1").arg(pasa.error().mensaje), pasa.error().lugar);
            // A filter giving a number or a text is reported instead of being taken as true or
            // false.
            if (!pasa.valor().es_logico())
                return falla(QStringLiteral("La condición de la lista no da un valor lógico"), op_.filtro);
            if (!pasa.valor().logico()) continue;
        }
        QString texto;
        if (buscando.valor().valida()) {
            // The scope is shared with the filter, which left another comparison mode set, so the
            // mode is chosen again for every row.
            am_->modo = core::expr::modo_texto::sin_blancos_finales;
            auto b = am_->evaluar(buscando.valor());
            if (!b) return falla(QStringLiteral("El texto de búsqueda falló: %1").arg(b.error().mensaje), b.error().lugar);
            // The typed text is trimmed, so the blanks that end the text can
            // match nothing; without them a search reads a third as much.
            texto = core::recorta_derecha(b.valor().es_texto() ? b.valor().texto() : b.valor().mostrar());
        }
        ins.reinicia();
        // In the copy recno is the place in the list and registro the record number in the source:
        // if record 40 is the second row accepted, it is stored as recno 2, registro 40.
        ins.liga(1, ++n).liga(2, fila_->recno()).liga(3, texto);
        // The indices are positions in campos_, which fit the SELECT because its column list is
        // built from the same campos_.
        for (size_t i = 0; i < indices.size(); ++i) ins.liga_valor(static_cast<int>(i) + 4, st.columna(indices[i]));
        if (auto h = ins.ejecuta(); !h) return h;
    }
    // paso() gives false both at the end and on a failure; without this check a broken read would
    // pass for a short list.
    if (const core::fallo* f = st.falla()) return *f;
    return t.confirma();
}

// Typing "  mar " searches for "MAR". The same text is kept in buscado_, in the global and in the
// query, so the three agree.
core::hecho busca_modelo::buscar(const QString& tecleado) {
    buscado_ = core::a_mayusculas(tecleado.trimmed());
    // The list query of the original read the typed text from this global.
    e_.g.escribir(QStringLiteral("xcb1"), core::valor(buscado_));
    return lista_->consulta(buscado_);
}

// Works out RETORNO on the source row instead of the copy, because the expression may use fields
// that CAMPOS does not list. The row stays loaded in fila_, which guarda() relies on for OTRO
// VALOR. A record number of 0 means there is no such row, and am_ is null if opening failed early.
core::resultado<core::valor> busca_modelo::valor_de(int fila) {
    const std::int64_t registro = lista_->registro(fila);
    if (registro == 0 || !am_) return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("Seleccione un registro..."));
    auto st = e_.datos.db().prepara(
        QStringLiteral("SELECT %1 FROM %2 WHERE recno = ?1").arg(core::expr::lista_columnas(campos_), fuente_sql_));
    if (!st) return st.error();
    st.valor().liga(1, registro);
    // A row gone since the list was built reads as blank fields.
    if (st.valor().paso()) fila_->desde(st.valor());
    else fila_->en_blanco();
    // A failed read also lands in the blank branch above, so the failure is checked before the
    // fields are used.
    if (const core::fallo* f = st.valor().falla()) return *f;
    auto x = compila(*am_, op_.retorno, QStringLiteral("El valor de retorno"));
    if (!x) return x.error();
    if (!x.valor().valida()) return core::valor(QString());
    am_->modo = core::expr::modo_texto::sin_blancos_finales;
    auto v = am_->evaluar(x.valor());
    if (!v) return falla(QStringLiteral("El valor de retorno falló: %1").arg(v.error().mensaje), v.error().lugar);
    return v;
}

// Call it only after valor_de() has loaded the row. The choice is stored first, so it stays stored
// even when OTRO VALOR fails and the caller gets that failure.
core::hecho busca_modelo::guarda(const core::valor& v) {
    retorno_ = v;
    if (op_.otro_valor.trimmed().isEmpty()) return {};
    // The statement is an assignment "name = expression": the value comes
    // from the language, on the row just read, and lands in a variable.
    static const QRegularExpression asigna(QStringLiteral(R"(^\s*(?:m\.)?([A-Za-z_][A-Za-z0-9_]*)\s*=(?!=)(.+)$)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // "m.XTotal = saldo * 2" gives the name "XTotal" and the expression " saldo * 2", written to
    // the global "xtotal". "a == b" does not match, and in "a = b = c" everything after the first
    // sign is the expression.
    const auto m = asigna.match(op_.otro_valor);
    if (!m.hasMatch()) return falla(QStringLiteral("OTRO VALOR no es una asignación: %1").arg(op_.otro_valor.trimmed()));
    auto x = compila(*am_, m.captured(2), QStringLiteral("OTRO VALOR"));
    if (!x) return x.error();
    auto r = am_->evaluar(x.valor());
    if (!r) return falla(QStringLiteral("OTRO VALOR falló: %1").arg(r.error().mensaje), r.error().lugar);
    e_.g.escribir(m.captured(1).toLower(), r.valor());
    return {};
}

// With nothing stored, a click on a row worth "A1" stores it and gives false; a second click there
// finds the same value and gives true. Clicking a row worth "B2" instead replaces the choice and
// gives false again.
core::resultado<bool> busca_modelo::captura(int fila) {
    auto v = valor_de(fila);
    if (!v) return v.error();
    const core::valor nada[] = {retorno_};
    auto vacio = core::expr::llamar(core::expr::funcion_de(core::expr::buscar_funcion(QStringLiteral("empty"))), *am_,
                                    std::span<const core::valor>(nada), 0);
    // Emptiness is judged by the language's own empty(). If that call fails, nothing counts as
    // stored, so the click stores a value instead of closing the window.
    const bool nada_guardado = !vacio || vacio.valor().logico();
    // A second click on a row that gives the stored value exactly confirms it.
    if (!nada_guardado && v.valor() == retorno_) return true;
    if (auto h = guarda(v.valor()); !h) return h.error();
    return false;
}

core::hecho busca_modelo::elige(int fila) {
    auto v = valor_de(fila);
    if (!v) return v.error();
    return guarda(v.valor());
}

void busca_modelo::cerrar() {
    // The list lets go of the copy before the DROP, since SQLite refuses to drop a table that an
    // active SELECT is still reading.
    lista_->suelta();
    if (copia_hecha_) {
        (void)e_.datos.db().ejecuta(QStringLiteral("DROP TABLE IF EXISTS %1").arg(copia_sql_));
        copia_hecha_ = false;
    }
    // The source may have been closed in the meantime, so it is selected only if its alias is
    // still open.
    if (e_.datos.alias(op_.alias)) e_.datos.seleccionar(op_.alias);
}

}  // namespace formkit

/*
 * Works the calculator's state as text: the keys change calculando_, and mostrar() derives
 * resultado_ from it. pulsa() is the entry point and leaves each branch to refresh the display
 * itself or to fall through to the shared mostrar() at its end. The memory keys read their amount
 * back from the displayed text, so they work with what the user sees, already rounded. "=" goes
 * through anota() before it touches the expression. The history table stays open between the
 * constructor and cerrar(), which also gives the caller's table selection back.
 */
#include "formkit/ayudas/calculadora_modelo.h"

#include <QLoggingCategory>
#include <cstdlib>

#include "core/datos/entorno.h"
#include "core/expr/formato.h"
#include "core/soporte/aritmetica.h"

Q_LOGGING_CATEGORY(lc_calculadora, "tarvo.calculadora")

namespace formkit {

namespace {

const QString tabla_historial = QStringLiteral("calculadora");

// Far below what 64 bits hold, so M+ pressed without end cannot overflow.
constexpr std::int64_t tope_memoria = 10'000'000'000'000'000LL;

struct boton_texto {
    const char* boton;
    const char* texto;
};
// Read in both directions: pulsa() looks up the button name, boton_de_tecla() the text. "00" has
// two characters, so no single typed key can match it.
constexpr boton_texto botones_texto[] = {
    {"cero", "0"},   {"uno", "1"},     {"dos", "2"},    {"tres", "3"},   {"cuatro", "4"},
    {"cinco", "5"},  {"seis", "6"},    {"siete", "7"},  {"ocho", "8"},   {"nueve", "9"},
    {"doble0", "00"}, {"coma", "."},   {"mas", "+"},    {"menos", "-"},  {"por", "*"},
    {"entre", "/"},
};

}  // namespace

calculadora_modelo::calculadora_modelo(core::entorno& e) : e_(e) {
    // Taken before abrir(), so that what cerrar() restores is the selection the caller had.
    xalias_ = e_.datos.seleccionado();
    abierta_ = e_.datos.abrir(tabla_historial);
    mostrar();
}

calculadora_modelo::~calculadora_modelo() { cerrar(); }

// Can be called again, as the destructor does: the flag and the name are cleared, so a second call
// does nothing. If anota() has opened the table again in between, only that is closed.
void calculadora_modelo::cerrar() {
    if (abierta_) e_.datos.f_cerrar(tabla_historial);
    abierta_ = false;
    if (!xalias_.isEmpty()) e_.datos.seleccionar(xalias_);
    xalias_.clear();
}

// Letters count in either case, through toUpper(). The decimal key is "." alone; a typed ","
// matches nothing and gives an empty name.
QString calculadora_modelo::boton_de_tecla(QChar c) {
    for (const auto& b : botones_texto)
        if (QLatin1String(b.texto) == QString(c)) return QLatin1String(b.boton);
    switch (c.toUpper().unicode()) {
    case 'C': return QStringLiteral("cancelar");
    case 'B': return QStringLiteral("borrar");
    case '=': return QStringLiteral("igual");
    case 'T': return QStringLiteral("copiar");
    default: return {};
    }
}

bool calculadora_modelo::pulsa(const QString& boton) {
    for (const auto& b : botones_texto) {
        if (boton == QLatin1String(b.boton)) {
            agrega(QLatin1String(b.texto));
            return true;
        }
    }
    if (boton == QLatin1String("cancelar")) {
        calculando_.clear();
        resultado_.clear();
    } else if (boton == QLatin1String("borrar")) {
        calculando_.chop(1);
    } else if (boton == QLatin1String("igual")) {
        igual();
        return true;
    } else if (boton == QLatin1String("mmas") || boton == QLatin1String("mmenos")) {
        // M- adds to its own accumulator; the subtraction waits for MR. With 5.00 added and 2.00
        // taken away, mmas_ is 500 and mmenos_ 200, and MR shows 300 / 100 = 3. A sum that reaches
        // the limit is dropped and the accumulator stays as it was.
        std::int64_t& m = boton == QLatin1String("mmas") ? mmas_ : mmenos_;
        const std::int64_t suma = m + resulta2();
        if (std::llabs(suma) < tope_memoria) m = suma;
    } else if (boton == QLatin1String("mresulta")) {
        // A difference past the display leaves it as it was.
        if (QString t = en_pantalla(static_cast<double>(mmas_ - mmenos_) / 100.0); !t.isEmpty()) resultado_ = t;
        // Leaves before the mostrar() below, which would put the expression's value over the
        // recalled memory.
        return true;
    } else if (boton == QLatin1String("mborrar")) {
        mmas_ = 0;
        mmenos_ = 0;
    } else {
        return false;
    }
    mostrar();
    return true;
}

// A text goes in whole or not at all: at 199 characters "0" still fits, while "00" would make 201
// and is refused.
void calculadora_modelo::agrega(const QString& t) {
    // Past the history field's width the key is refused: "=" could not keep it whole.
    if (calculando_.size() + t.size() > ancho_calculo) return;
    calculando_ += t;
    mostrar();
}

// Replaces the whole expression instead of adding to it. The length is checked after trimming, so
// blanks around a stored row do not count.
void calculadora_modelo::retorno(const QString& calculo) {
    const QString t = calculo.trimmed();
    if (t.isEmpty() || t.size() > ancho_calculo) return;
    calculando_ = t;
    mostrar();
}

QString calculadora_modelo::en_pantalla(double v) const {
    // The picture fills with asterisks what it cannot hold.
    const QString t = core::expr::transformar(core::valor(v), e_.g.xpic1);
    return t.contains(QLatin1Char('*')) ? QString() : t;
}

void calculadora_modelo::mostrar() {
    const QString t = calculando_.trimmed();
    if (t.isEmpty()) {
        resultado_ = en_pantalla(0);
        return;
    }
    // Malformed, a division by zero, or past the display: as it was.
    if (auto v = core::evalua_calculo(t))
        if (QString p = en_pantalla(*v); !p.isEmpty()) resultado_ = p;
}

// An expression that does not evaluate, or whose value does not fit the display, is neither
// recorded nor replaced.
void calculadora_modelo::igual() {
    const QString antes = calculando_.trimmed();
    const auto v = core::evalua_calculo(antes);
    if (!v || en_pantalla(*v).isEmpty()) return;
    // STR(value, 16, 2): the next key goes on from the rounded value.
    const QString nuevo = core::expr::str_numero(*v, 16, 2);
    // The expression is kept until its row is written: nothing typed is lost.
    if (!anota(antes)) return;
    calculando_ = nuevo;
    // mostrar() keeps the old text when it cannot show a value, so the old result is cleared first
    // and cannot stay beside the new expression.
    resultado_.clear();
    mostrar();
}

bool calculadora_modelo::anota(const QString& calculo) {
    // Tries again when the table is not open, so one failed opening does not stop later "=" keys
    // from recording.
    if (!abierta_) abierta_ = e_.datos.abrir(tabla_historial);
    const QString tabla = e_.datos.nombre_sql(tabla_historial);
    if (!abierta_ || tabla.isEmpty()) return false;
    auto st = e_.datos.db().prepara(QStringLiteral("INSERT INTO %1 (calculo) VALUES (?1)").arg(tabla));
    if (!st) {
        qCWarning(lc_calculadora).noquote() << st.error().detalle;
        return false;
    }
    st.valor().liga(1, calculo);
    if (auto h = st.valor().ejecuta(); !h) {
        qCWarning(lc_calculadora).noquote() << h.error().detalle;
        return false;
    }
    return true;
}

// Drops both separators and reads the digits that remain: "1,234.50" becomes 123450. This gives
// cents only while the display picture has two decimals. Text that is not a whole number after
// that counts as 0.
std::int64_t calculadora_modelo::resulta2() const {
    QString t = resultado_;
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char(','));
    t = t.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const std::int64_t c = t.toLongLong(&ok);
    return ok ? c : 0;
}

std::vector<QString> calculadora_modelo::historial() const {
    std::vector<QString> filas;
    const QString tabla = e_.datos.nombre_sql(tabla_historial);
    if (tabla.isEmpty()) return filas;
    auto st = e_.datos.db().prepara(QStringLiteral("SELECT calculo FROM %1 ORDER BY recno").arg(tabla));
    if (!st) return filas;
    while (st.valor().paso()) filas.push_back(st.valor().texto(0).trimmed());
    return filas;
}

bool calculadora_modelo::vacia_historial() {
    const QString tabla = e_.datos.nombre_sql(tabla_historial);
    if (tabla.isEmpty()) return false;
    auto h = e_.datos.db().ejecuta(QStringLiteral("DELETE FROM %1").arg(tabla));
    if (!h) qCWarning(lc_calculadora).noquote() << h.error().detalle;
    return h.ok();
}

// With 25 rows the grid starts on row 5 and shows 5 to 24; with 20 or fewer it starts on 0.
int calculadora_modelo::fila_inicial_historial(int filas) { return filas > 20 ? filas - 20 : 0; }

}  // namespace formkit

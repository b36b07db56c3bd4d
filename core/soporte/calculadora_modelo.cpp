/*
 * Keeps the state of a calculator: the expression being typed, the display text, two memory totals
 * and a history table. Key presses arrive as button names in pulsa, which edits the expression and
 * lets mostrar evaluate it again after the change. Amounts are held as whole cents, and doubles
 * appear only while an expression is evaluated. The display text is itself state, since the memory
 * keys read their amount back from it. The constructor notes the selected alias and cerrar selects
 * it again.
 */
#include "core/soporte/calculadora_modelo.h"

#include <QLoggingCategory>
#include <cmath>
#include <cstdlib>

#include "core/entorno.h"
#include "core/soporte/aritmetica.h"

Q_LOGGING_CATEGORY(lc_calculadora, "tarvo.calculadora")

namespace core {

namespace {

const QString tabla_historial = QStringLiteral("calculadora");

constexpr int ancho_pantalla = 18;  // "999,999,999,999.99"
constexpr int ancho_igual = 16;     // what "=" writes back, 2 decimals
// Far below what 64 bits hold, so M+ pressed without end cannot overflow.
constexpr std::int64_t tope_memoria = 10'000'000'000'000'000LL;

// Cents as "-1234.50" with no separators.
QString con_punto(std::int64_t c) {
    // The sign is split off first, because the whole part of a small negative is 0 and would lose
    // it: -5 gives "-0.05".
    const std::int64_t a = c < 0 ? -c : c;
    QString t = QString::number(a / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return c < 0 ? QLatin1Char('-') + t : t;
}

// Read in both directions: pulsa looks up the button name to get its text, and boton_de_tecla
// looks up the text to get the name.
struct boton_texto {
    const char* boton;
    const char* texto;
};
constexpr boton_texto botones_texto[] = {
    {"cero", "0"},   {"uno", "1"},     {"dos", "2"},    {"tres", "3"},   {"cuatro", "4"},
    {"cinco", "5"},  {"seis", "6"},    {"siete", "7"},  {"ocho", "8"},   {"nueve", "9"},
    {"doble0", "00"}, {"coma", "."},   {"mas", "+"},    {"menos", "-"},  {"por", "*"},
    {"entre", "/"},
};

}  // namespace

// Rounds a value to cents, or gives nothing when it cannot be shown. The 1e13 bound keeps the
// product by 100 within 15 whole digits, so the rounding through text drops no cents and llround
// cannot overflow.
std::optional<std::int64_t> centimos_de_calculo(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e13) return std::nullopt;
    // Through 15 significant digits first, so 1.005 rounds as typed, not as
    // the binary fraction below it.
    const double c = QString::number(v * 100.0, 'g', 15).toDouble();
    const auto r = static_cast<std::int64_t>(std::llround(c));
    // The sign takes a column too: 999,999,999,999.99 fits in 18, but its negative needs 19 and is
    // refused.
    if (formato_xpic1(r).size() > ancho_pantalla) return std::nullopt;
    return r;
}

// Pads short amounts with blanks on the left but never cuts long ones, so callers can detect an
// amount that does not fit by the size of the result.
QString formato_xpic1(std::int64_t centimos) {
    const std::int64_t a = centimos < 0 ? -centimos : centimos;
    QString entero = QString::number(a / 100);
    // Goes from right to left, so an inserted comma does not shift the positions still to come:
    // "1234567" becomes "1234,567" and then "1,234,567". The stop at 0 avoids a leading comma.
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, QLatin1Char(','));
    QString t = entero + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    if (centimos < 0) t.prepend(QLatin1Char('-'));
    return t.rightJustified(ancho_pantalla, QLatin1Char(' '));
}

calculadora_modelo::calculadora_modelo(entorno& e) : e_(e) {
    // Read before the history table is opened, so that it names the caller's alias.
    xalias_ = e_.datos.seleccionado();
    abierta_ = e_.datos.abrir(tabla_historial);
    mostrar();
}

calculadora_modelo::~calculadora_modelo() { cerrar(); }

// May be called more than once: the flag and the alias are cleared on the way, so the destructor
// finds nothing left to do after an explicit call.
void calculadora_modelo::cerrar() {
    if (abierta_) e_.datos.f_cerrar(tabla_historial);
    abierta_ = false;
    if (!xalias_.isEmpty()) e_.datos.seleccionar(xalias_);
    xalias_.clear();
}

// Letters work in either case, and an unknown key gives an empty name. "copiar" is a name that
// pulsa does not handle: it returns false for it, so the caller has to act on that one itself.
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

// Returns false, with nothing changed, for a name it does not know. True means the name was known,
// not that the key had an effect: a full expression or a failed "=" also returns true.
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
        // Both keys add the displayed amount to their own total; the subtraction waits for
        // "mresulta". With 100.00 added to one and 30.00 to the other, the totals are 10000 and
        // 3000 and the result shows 70.00.
        std::int64_t& m = boton == QLatin1String("mmas") ? mmas_ : mmenos_;
        const std::int64_t suma = m + resulta2();
        if (std::llabs(suma) < tope_memoria) m = suma;
    } else if (boton == QLatin1String("mresulta")) {
        const std::int64_t d = mmas_ - mmenos_;
        // A difference past the display leaves it as it was.
        if (formato_xpic1(d).size() <= ancho_pantalla) resultado_ = formato_xpic1(d);
        // Leaves without mostrar, which would evaluate the expression again and overwrite the
        // memory result just shown.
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

void calculadora_modelo::agrega(const QString& t) {
    // Past the history field's width the key is refused: "=" could not keep it whole.
    if (calculando_.size() + t.size() > ancho_calculo) return;
    calculando_ += t;
    mostrar();
}

// Replaces the whole expression, unlike agrega, which adds to its end. Blank or overlong text
// leaves the current one alone.
void calculadora_modelo::retorno(const QString& calculo) {
    const QString t = calculo.trimmed();
    if (t.isEmpty() || t.size() > ancho_calculo) return;
    calculando_ = t;
    mostrar();
}

// Keeps the last good result while typing goes on: after "12" shows 12.00, "12+" is malformed and
// the display stays at 12.00.
void calculadora_modelo::mostrar() {
    const QString t = calculando_.trimmed();
    if (t.isEmpty()) {
        resultado_ = formato_xpic1(0);
        return;
    }
    // Malformed, a division by zero, or past the display: as it was.
    if (auto v = evalua_calculo(t))
        if (auto c = centimos_de_calculo(*v)) resultado_ = formato_xpic1(*c);
}

// Puts the rounded result in place of the expression, so the next operation starts from what was
// shown: "10/3" leaves 3.33, not the longer fraction. If any step fails, both the expression and
// the display stay as they were.
void calculadora_modelo::igual() {
    const QString antes = calculando_.trimmed();
    const auto v = evalua_calculo(antes);
    if (!v) return;
    const auto c = centimos_de_calculo(*v);
    if (!c) return;
    const QString nuevo = con_punto(*c).rightJustified(ancho_igual, QLatin1Char(' '));
    if (nuevo.size() > ancho_igual) return;
    // The expression is kept until its row is written: nothing typed is lost.
    if (!anota(antes)) return;
    calculando_ = nuevo;
    // Cleared first so that the display comes only from the new expression.
    resultado_.clear();
    mostrar();
}

bool calculadora_modelo::anota(const QString& calculo) {
    // Tries again here when the table could not be opened earlier, so history can recover without
    // a new calculator.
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

// Reads the display back as cents by dropping its separators: "1,234.50" becomes 123450. This
// depends on formato_xpic1 always writing two decimals.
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

// Oldest row first, by record number. A table without an SQL name or a query that cannot be
// prepared gives an empty list, the same as an empty history.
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

// Index of the first row to show so that the last 20 are in view: 25 rows give 5, and 20 or fewer
// give 0.
int calculadora_modelo::fila_inicial_historial(int filas) { return filas > 20 ? filas - 20 : 0; }

}  // namespace core

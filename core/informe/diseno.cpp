/*
 * Turns a report layout from JSON text into a diseno and back. leer_diseno() goes down the tree
 * with one reader per kind of object; each refuses unknown keys, keeps the default where an
 * optional key is missing, and returns at the first fault with its place. Once the whole tree is
 * read, revisar() tests what spans several parts, such as band heights against the paper.
 * escribir_diseno() does the reverse through the same name tables, and guardar_diseno() sends that
 * text through the reader again before it replaces the target file.
 */
#include "core/informe/diseno.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace core::informe {

namespace {

// Nothing on a page lies past a metre and a half: larger numbers are typos.
constexpr double limite_mm = 1500;
// Counted for each band, not for the whole report: leer_banda() applies it to every "elementos"
// list it reads.
constexpr int limite_elementos = 2000;

// An empty place stands for the root object. With "pagina.margenes" and "no deja espacio" the text
// ends in "no deja espacio (pagina.margenes)". Both texts go into one arg() call, which fills the
// markers in a single pass, so a "%2" inside a key quoted from the layout is not taken for a
// marker.
fallo mal(const QString& lugar, const QString& mensaje) {
    const QString donde = lugar.isEmpty() ? QStringLiteral("raíz") : lugar;
    return hacer_fallo(clase_fallo::formato, QStringLiteral("Formato de reporte inválido: %1 (%2)").arg(mensaje, donde),
                       donde);
}

// One JSON object read with the keys it may hold; each reader names the
// place it stands on, so every message says where the fault is.
class objeto {
public:
    objeto(const QJsonObject& o, QString lugar) : o_(o), lugar_(std::move(lugar)) {}

    // Turns a misspelt key into a fault instead of a default kept in silence. A new key must be
    // added to the list its reader passes here as well as being read, or layouts that carry it are
    // refused.
    hecho solo(std::initializer_list<const char*> claves) const {
        for (auto it = o_.begin(); it != o_.end(); ++it) {
            bool conocida = false;
            for (const char* c : claves) conocida = conocida || it.key() == QLatin1String(c);
            if (!conocida) return mal(lugar_, QStringLiteral("clave desconocida \"%1\"").arg(it.key()));
        }
        return {};
    }
    // Places grow as the readers go down: the root's is empty, so its children get no leading dot.
    // The height of the third element of the detail band is reported as
    // "bandas.detalle.elementos[2].alto".
    QString en(const char* c) const {
        return lugar_.isEmpty() ? QString::fromLatin1(c) : lugar_ + QLatin1Char('.') + QLatin1String(c);
    }
    bool tiene(const char* c) const { return o_.contains(QLatin1String(c)); }
    const QJsonValue valor_de(const char* c) const { return o_.value(QLatin1String(c)); }

    // The rule shared by texto(), logico(), numero() and opcion(): a missing key is no fault and
    // leaves v untouched, so the caller's default stands. A key that is present with another JSON
    // type, null included, is a fault, and v is untouched then too.
    hecho texto(const char* c, QString& v) const {
        if (!tiene(c)) return {};
        if (!valor_de(c).isString()) return mal(en(c), QStringLiteral("se esperaba un texto"));
        v = valor_de(c).toString();
        return {};
    }
    hecho logico(const char* c, bool& v) const {
        if (!tiene(c)) return {};
        if (!valor_de(c).isBool()) return mal(en(c), QStringLiteral("se esperaba verdadero o falso"));
        v = valor_de(c).toBool();
        return {};
    }
    // Both limits are allowed values: with 0 and 200, 0 and 200 pass and 200.5 is a fault. Nothing
    // is clamped.
    hecho numero(const char* c, double& v, double minimo, double maximo) const {
        if (!tiene(c)) return {};
        const QJsonValue j = valor_de(c);
        if (!j.isDouble() || !std::isfinite(j.toDouble()) || j.toDouble() < minimo || j.toDouble() > maximo)
            return mal(en(c), QStringLiteral("se esperaba un número entre %1 y %2").arg(minimo).arg(maximo));
        v = j.toDouble();
        return {};
    }
    // E is deduced from the target and from the table, so a table of some other enum does not
    // compile. Names must match exactly: "Carta" is refused where the table has "carta", and the
    // message lists the names that would do.
    template <class E>
    hecho opcion(const char* c, E& v, std::initializer_list<std::pair<const char*, E>> opciones) const {
        if (!tiene(c)) return {};
        const QString t = valor_de(c).toString();
        for (const auto& [nombre, e] : opciones)
            if (valor_de(c).isString() && t == QLatin1String(nombre)) {
                v = e;
                return {};
            }
        QStringList validas;
        for (const auto& o : opciones) validas << QLatin1String(o.first);
        return mal(en(c), QStringLiteral("se esperaba uno de: %1").arg(validas.join(QStringLiteral(", "))));
    }
    // A missing list comes back empty, so callers loop over it without testing for the key. A list
    // of exactly maximo entries still passes.
    resultado<QJsonArray> lista(const char* c, qsizetype maximo) const {
        if (!tiene(c)) return QJsonArray();
        if (!valor_de(c).isArray()) return mal(en(c), QStringLiteral("se esperaba una lista"));
        const QJsonArray a = valor_de(c).toArray();
        if (a.size() > maximo) return mal(en(c), QStringLiteral("más de %1 elementos").arg(maximo));
        return a;
    }
    // Unlike the getters above, a missing key is a fault here, because its value is undefined and
    // so no object. Callers with an optional object ask tiene() first.
    resultado<objeto> hijo(const char* c) const { return hijo_de(valor_de(c), en(c)); }
    static resultado<objeto> hijo_de(const QJsonValue& v, const QString& lugar) {
        if (!v.isObject()) return mal(lugar, QStringLiteral("se esperaba un objeto"));
        return objeto(v.toObject(), lugar);
    }
    const QString& lugar() const { return lugar_; }

private:
    QJsonObject o_;
    QString lugar_;
};

// Leaves the enclosing function with the fault of x, if there is one. It serves functions that
// return a hecho and leer_diseno() alike, since both can be made from the error. The do/while
// makes it one statement. Commas between braces must also stand inside parentheses, as in
// solo({...}), or the preprocessor would split the argument.
#define TARVO_LEE(x)                     \
    do {                                 \
        if (hecho h_ = (x); !h_) return h_.error(); \
    } while (0)

// This table and the four after it serve both directions: opcion() finds the value for a name,
// nombre_de() the name for a value. A new enum value needs its row here; without one nombre_de()
// gives an empty text, which opcion() then refuses on reading.
const std::initializer_list<std::pair<const char*, tipo_elemento>> tipos_elemento = {
    {"etiqueta", tipo_elemento::etiqueta}, {"campo", tipo_elemento::campo},   {"linea", tipo_elemento::linea},
    {"caja", tipo_elemento::caja},         {"imagen", tipo_elemento::imagen}, {"pagina", tipo_elemento::pagina},
    {"paginas", tipo_elemento::paginas},   {"fecha", tipo_elemento::fecha},   {"hora", tipo_elemento::hora}};
const std::initializer_list<std::pair<const char*, alineacion>> alineaciones = {
    {"izquierda", alineacion::izquierda}, {"centro", alineacion::centro}, {"derecha", alineacion::derecha}};
const std::initializer_list<std::pair<const char*, calculo>> calculos = {
    {"suma", calculo::suma}, {"cuenta", calculo::cuenta}, {"valor", calculo::valor}};
const std::initializer_list<std::pair<const char*, reinicio>> reinicios = {
    {"informe", reinicio::informe}, {"pagina", reinicio::pagina}, {"grupo", reinicio::grupo}};
const std::initializer_list<std::pair<const char*, papel>> papeles = {
    {"carta", papel::carta}, {"oficio", papel::oficio}, {"a4", papel::a4}};

template <class E>
const char* nombre_de(E v, std::initializer_list<std::pair<const char*, E>> opciones) {
    for (const auto& [n, e] : opciones)
        if (e == v) return n;
    return "";
}

// e comes in with its defaults and only the keys present overwrite them. "tipo" is required of
// every element, and what a campo or an imagen needs besides is tested at the end, once the type
// is known. Keys that a type has no need of, such as "mascara" on a linea, are accepted.
hecho leer_elemento(const objeto& o, elemento& e) {
    TARVO_LEE(o.solo({"tipo", "x", "y", "ancho", "alto", "texto", "expresion", "mascara", "blanco_si_cero", "crecer",
                      "alineacion", "negrita", "puntos", "grosor", "archivo", "imprimir_si"}));
    if (!o.tiene("tipo")) return mal(o.lugar(), QStringLiteral("falta \"tipo\""));
    TARVO_LEE(o.opcion("tipo", e.tipo, tipos_elemento));
    TARVO_LEE(o.numero("x", e.x, 0, limite_mm));
    TARVO_LEE(o.numero("y", e.y, 0, limite_mm));
    TARVO_LEE(o.numero("ancho", e.ancho, 0, limite_mm));
    TARVO_LEE(o.numero("alto", e.alto, 0, limite_mm));
    TARVO_LEE(o.texto("texto", e.texto));
    TARVO_LEE(o.texto("expresion", e.expresion));
    TARVO_LEE(o.texto("mascara", e.mascara));
    TARVO_LEE(o.logico("blanco_si_cero", e.blanco_si_cero));
    TARVO_LEE(o.logico("crecer", e.crecer));
    TARVO_LEE(o.opcion("alineacion", e.alinea, alineaciones));
    TARVO_LEE(o.logico("negrita", e.negrita));
    TARVO_LEE(o.numero("puntos", e.puntos, 0, 200));
    TARVO_LEE(o.numero("grosor", e.grosor, 0, 20));
    TARVO_LEE(o.texto("archivo", e.archivo));
    TARVO_LEE(o.texto("imprimir_si", e.imprimir_si));
    if (e.tipo == tipo_elemento::campo && e.expresion.trimmed().isEmpty())
        return mal(o.lugar(), QStringLiteral("un campo necesita \"expresion\""));
    if (e.tipo == tipo_elemento::imagen && e.archivo.isEmpty())
        return mal(o.lugar(), QStringLiteral("una imagen necesita \"archivo\""));
    return {};
}

// An absent band is no fault and leaves b as it came. puede_ocultarse widens the permitted keys by
// "oculta"; leer_diseno() passes true for the detail band alone, so in any other band that key
// counts as unknown.
hecho leer_banda(const objeto& padre, const char* clave, banda& b, bool puede_ocultarse) {
    if (!padre.tiene(clave)) return {};
    auto o = padre.hijo(clave);
    if (!o) return o.error();
    const objeto& ob = o.valor();
    if (puede_ocultarse) {
        TARVO_LEE(ob.solo({"alto", "imprimir_si", "oculta", "elementos"}));
        TARVO_LEE(ob.logico("oculta", b.oculta));
    } else {
        TARVO_LEE(ob.solo({"alto", "imprimir_si", "elementos"}));
    }
    // Records that the key was there, even for a band without elements. escribir_diseno() goes by
    // this mark, not by the height or the contents.
    b.hay = true;
    TARVO_LEE(ob.numero("alto", b.alto, 0, limite_mm));
    TARVO_LEE(ob.texto("imprimir_si", b.imprimir_si));
    auto l = ob.lista("elementos", limite_elementos);
    if (!l) return l.error();
    for (qsizetype i = 0; i < l.valor().size(); ++i) {
        auto e = objeto::hijo_de(l.valor().at(i), ob.en("elementos") + QStringLiteral("[%1]").arg(i));
        if (!e) return e.error();
        elemento el;
        TARVO_LEE(leer_elemento(e.valor(), el));
        // The height must be read before this loop, as each element is measured against it. The
        // margin absorbs rounding: y 0.1 plus alto 0.2 comes out a hair above 0.3 and still fits a
        // band of 0.3, while y 2.1 plus alto 4 does not fit one of 6. Lines are exempt from the
        // test.
        if (el.y + el.alto > b.alto + 1e-6 && el.tipo != tipo_elemento::linea)
            return mal(e.valor().lugar(), QStringLiteral("el elemento sale de su banda"));
        b.elementos.push_back(std::move(el));
    }
    return {};
}

// The margins are only held to 0 to 100 each. Whether they leave room depends on the paper and its
// orientation together, so that is left to revisar().
hecho leer_pagina(const objeto& o, pagina_diseno& p) {
    TARVO_LEE(o.solo({"papel", "orientacion", "margenes"}));
    TARVO_LEE(o.opcion("papel", p.tamano, papeles));
    TARVO_LEE(o.opcion("orientacion", p.horizontal, {{"vertical", false}, {"horizontal", true}}));
    if (o.tiene("margenes")) {
        auto m = o.hijo("margenes");
        if (!m) return m.error();
        TARVO_LEE(m.valor().solo({"izquierdo", "derecho", "superior", "inferior"}));
        TARVO_LEE(m.valor().numero("izquierdo", p.izquierdo, 0, 100));
        TARVO_LEE(m.valor().numero("derecho", p.derecho, 0, 100));
        TARVO_LEE(m.valor().numero("superior", p.superior, 0, 100));
        TARVO_LEE(m.valor().numero("inferior", p.inferior, 0, 100));
    }
    return {};
}

// Accepts ASCII letters, digits and underscore, up to 64 characters, with no digit in front: "_x1"
// passes, "1x" and "año" do not. isLetter() alone would let the ñ through, hence the test against
// 127.
bool es_nombre(const QString& t) {
    if (t.isEmpty() || t.size() > 64 || !(t[0].isLetter() || t[0] == QLatin1Char('_'))) return false;
    for (QChar c : t)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127) return false;
    return true;
}

// Once the "datos" object is there, its table is required: a missing "tabla" stays empty and
// es_nombre() refuses it. Only the shape of the names is checked here, not whether such a table or
// field exists.
hecho leer_datos(const objeto& o, origen_datos& d) {
    TARVO_LEE(o.solo({"tabla", "orden", "condicion"}));
    TARVO_LEE(o.texto("tabla", d.tabla));
    QString orden;
    TARVO_LEE(o.texto("orden", orden));
    TARVO_LEE(o.texto("condicion", d.condicion));
    d.tabla = d.tabla.trimmed();
    if (!es_nombre(d.tabla)) return mal(o.en("tabla"), QStringLiteral("se esperaba el nombre de una tabla"));
    // "ciudad, nombre" gives two fields. Empty parts are skipped, so "a,,b" reads as a and b, but
    // a part of blanks only, as in "a, ,b", is trimmed to nothing and refused.
    for (const QString& c : orden.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!es_nombre(c.trimmed())) return mal(o.en("orden"), QStringLiteral("se esperaban nombres de campos"));
        d.orden << c.trimmed();
    }
    return {};
}

hecho leer_variable(const objeto& o, variable& v) {
    TARVO_LEE(o.solo({"nombre", "calculo", "expresion", "reinicio", "grupo", "decimales"}));
    TARVO_LEE(o.texto("nombre", v.nombre));
    TARVO_LEE(o.opcion("calculo", v.calc, calculos));
    TARVO_LEE(o.texto("expresion", v.expresion));
    TARVO_LEE(o.opcion("reinicio", v.reinicia, reinicios));
    TARVO_LEE(o.texto("grupo", v.grupo));
    // numero() works on doubles, so the default goes in and comes back by way of d; a missing key
    // thus leaves it unchanged. A fraction is cut off: 2.7 becomes 2.
    double d = v.decimales;
    TARVO_LEE(o.numero("decimales", d, 0, 6));
    v.decimales = static_cast<int>(d);
    if (v.nombre.trimmed().isEmpty()) return mal(o.lugar(), QStringLiteral("una variable necesita \"nombre\""));
    // A count has nothing to evaluate, so it alone may come without an expression.
    if (v.calc != calculo::cuenta && v.expresion.trimmed().isEmpty())
        return mal(o.lugar(), QStringLiteral("la variable necesita \"expresion\""));
    return {};
}

// Declared types the data store knows; the text is kept as written.
bool es_tipo_declarado(const QString& t) {
    // Upper case and no blanks: "CHAR", "CHAR(20)" and "NUMERIC(10,2)" pass, "char(20)", "CHAR(0)"
    // and "NUMERIC(10, 2)" do not. The size has at most three digits and the decimals two. The
    // pattern is static, so it is built once.
    static const QRegularExpression re(QStringLiteral(
        "^(CHAR|VARCHAR|NUMERIC|DECIMAL|INTEGER|DATE|LOGICAL|MEMO|TEXT)(\\([1-9][0-9]{0,2}(,[0-9]{1,2})?\\))?$"));
    return re.match(t).hasMatch();
}

// Both keys are required without a test of their own: a missing one leaves an empty text, which
// the checks on name and type refuse.
hecho leer_columna(const objeto& o, campo& c) {
    TARVO_LEE(o.solo({"nombre", "tipo"}));
    QString nombre, tipo;
    TARVO_LEE(o.texto("nombre", nombre));
    TARVO_LEE(o.texto("tipo", tipo));
    if (!es_nombre(nombre)) return mal(o.en("nombre"), QStringLiteral("se esperaba el nombre de un campo"));
    if (!es_tipo_declarado(tipo)) return mal(o.en("tipo"), QStringLiteral("tipo de campo desconocido"));
    c = leer_tipo(nombre, tipo);
    return {};
}

// Either band may be missing. The name is required because variables that restart with a group
// refer to it, and revisar() uses it to say which group is at fault.
hecho leer_grupo(const objeto& o, grupo& g) {
    TARVO_LEE(o.solo({"nombre", "expresion", "repetir_encabezado", "pagina_nueva", "encabezado", "pie"}));
    TARVO_LEE(o.texto("nombre", g.nombre));
    TARVO_LEE(o.texto("expresion", g.expresion));
    TARVO_LEE(o.logico("repetir_encabezado", g.repetir_encabezado));
    TARVO_LEE(o.logico("pagina_nueva", g.pagina_nueva));
    TARVO_LEE(leer_banda(o, "encabezado", g.encabezado, false));
    TARVO_LEE(leer_banda(o, "pie", g.pie, false));
    if (g.nombre.trimmed().isEmpty() || g.expresion.trimmed().isEmpty())
        return mal(o.lugar(), QStringLiteral("un grupo necesita \"nombre\" y \"expresion\""));
    return {};
}

// Runs on a fully read layout and changes nothing. Margins that are valid one by one can still
// fail here: carta laid horizontal is 215.9 high, so margins of 100 above and below leave 15.9,
// under the 20 mm required.
hecho revisar(const diseno& d) {
    const double cuerpo = alto_papel(d.pagina) - d.pagina.superior - d.pagina.inferior;
    const double ancho = ancho_papel(d.pagina) - d.pagina.izquierdo - d.pagina.derecho;
    if (cuerpo <= 20 || ancho <= 20) return mal(QStringLiteral("pagina.margenes"), QStringLiteral("no deja espacio"));
    // A band taller than the page could never be placed.
    const double fijo = d.encabezado_pagina.alto + d.encabezado_columnas.alto + d.pie_pagina.alto;
    // Each band is measured on its own, together with the title and the bands in fijo. On vertical
    // a4 with margins of 10 above and below, the body is 277; a page header of 10, column headings
    // of 8, a page footer of 10 and a title of 20 leave 229 for the band under test.
    auto cabe = [&](const banda& b, const QString& lugar) -> hecho {
        if (b.alto + fijo + d.titulo.alto > cuerpo + 1e-6)
            return mal(lugar, QStringLiteral("la banda no cabe en la página"));
        return {};
    };
    TARVO_LEE(cabe(d.detalle, QStringLiteral("bandas.detalle")));
    TARVO_LEE(cabe(d.resumen, QStringLiteral("bandas.resumen")));
    for (const auto& g : d.grupos) {
        TARVO_LEE(cabe(g.encabezado, QStringLiteral("grupos.") + g.nombre));
        TARVO_LEE(cabe(g.pie, QStringLiteral("grupos.") + g.nombre));
    }
    for (size_t i = 0; i < d.variables.size(); ++i) {
        const auto& v = d.variables[i];
        // Compares with the earlier variables only, so each pair is tested once and the later one
        // is reported. Case is ignored: "Total" and "TOTAL" are the same name.
        for (size_t j = 0; j < i; ++j)
            if (d.variables[j].nombre.compare(v.nombre, Qt::CaseInsensitive) == 0)
                return mal(QStringLiteral("variables"), QStringLiteral("variable repetida \"%1\"").arg(v.nombre));
        if (v.reinicia == reinicio::grupo) {
            bool hay = false;
            // This cannot be tested in leer_variable(), because the variables are read before the
            // groups.
            for (const auto& g : d.grupos) hay = hay || g.nombre.compare(v.grupo, Qt::CaseInsensitive) == 0;
            if (!hay)
                return mal(QStringLiteral("variables.") + v.nombre,
                           QStringLiteral("no existe el grupo \"%1\"").arg(v.grupo));
        }
    }
    return {};
}

// Keys are left out where the reader's default says the same. That holds only while a fresh
// elemento starts with those values; if a default changes, the condition here must change with it,
// or a saved value would come back as another. "grosor" is written for lines and boxes only, so a
// thickness read on another type is not kept.
QJsonObject json_elemento(const elemento& e) {
    QJsonObject o;
    o[QStringLiteral("tipo")] = QLatin1String(nombre_de(e.tipo, tipos_elemento));
    o[QStringLiteral("x")] = e.x;
    o[QStringLiteral("y")] = e.y;
    o[QStringLiteral("ancho")] = e.ancho;
    o[QStringLiteral("alto")] = e.alto;
    if (!e.texto.isEmpty()) o[QStringLiteral("texto")] = e.texto;
    if (!e.expresion.isEmpty()) o[QStringLiteral("expresion")] = e.expresion;
    if (!e.mascara.isEmpty()) o[QStringLiteral("mascara")] = e.mascara;
    if (e.blanco_si_cero) o[QStringLiteral("blanco_si_cero")] = true;
    if (e.crecer) o[QStringLiteral("crecer")] = true;
    if (e.alinea != alineacion::izquierda)
        o[QStringLiteral("alineacion")] = QLatin1String(nombre_de(e.alinea, alineaciones));
    if (e.negrita) o[QStringLiteral("negrita")] = true;
    if (e.puntos > 0) o[QStringLiteral("puntos")] = e.puntos;
    if (e.tipo == tipo_elemento::linea || e.tipo == tipo_elemento::caja) o[QStringLiteral("grosor")] = e.grosor;
    if (!e.archivo.isEmpty()) o[QStringLiteral("archivo")] = e.archivo;
    if (!e.imprimir_si.isEmpty()) o[QStringLiteral("imprimir_si")] = e.imprimir_si;
    return o;
}

// puede_ocultarse must match what leer_banda() is given for the same band, since an "oculta"
// written for any other would make the saved layout unreadable.
QJsonObject json_banda(const banda& b, bool puede_ocultarse) {
    QJsonObject o;
    o[QStringLiteral("alto")] = b.alto;
    if (!b.imprimir_si.isEmpty()) o[QStringLiteral("imprimir_si")] = b.imprimir_si;
    if (puede_ocultarse && b.oculta) o[QStringLiteral("oculta")] = true;
    QJsonArray l;
    for (const auto& e : b.elementos) l.append(json_elemento(e));
    o[QStringLiteral("elementos")] = l;
    return o;
}

}  // namespace

// In millimetres. Horizontal paper swaps the sides, so oficio is 215.9 wide when vertical and
// 355.6 when horizontal.
double ancho_papel(const pagina_diseno& p) {
    const double a = p.tamano == papel::a4 ? 210.0 : 215.9;
    const double h = p.tamano == papel::a4 ? 297.0 : p.tamano == papel::oficio ? 355.6 : 279.4;
    return p.horizontal ? h : a;
}

// The height is the width of the same sheet turned round, so the paper sizes stand in one place
// only. The turn is made on a copy.
double alto_papel(const pagina_diseno& p) {
    pagina_diseno vuelta = p;
    vuelta.horizontal = !p.horizontal;
    return ancho_papel(vuelta);
}

resultado<diseno> leer_diseno(const QByteArray& json) {
    // Tested before parsing, so an oversized text costs no parse.
    if (json.size() > tamano_maximo_diseno) return mal(QStringLiteral("archivo"), QStringLiteral("demasiado grande"));
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &e);
    if (e.error != QJsonParseError::NoError)
        return mal(QStringLiteral("posición %1").arg(e.offset), QStringLiteral("el texto no es JSON válido"));
    if (!doc.isObject()) return mal({}, QStringLiteral("se esperaba un objeto"));
    // The empty place makes the root's keys appear without a prefix in messages.
    auto raiz = objeto::hijo_de(doc.object(), {});
    if (!raiz) return raiz.error();
    const objeto& o = raiz.valor();
    TARVO_LEE(o.solo({"formato", "version", "pagina", "datos", "columnas", "entorno", "fuente", "variables", "grupos",
                      "bandas"}));
    QString formato;
    TARVO_LEE(o.texto("formato", formato));
    // A missing key leaves formato empty and is refused here as well, so JSON of some other kind
    // stops before anything else is read.
    if (formato != QLatin1String("tarvo-informe"))
        return mal(QStringLiteral("formato"), QStringLiteral("no es un formato de reporte"));
    double version = 0;
    TARVO_LEE(o.numero("version", version, 0, 1e6));
    // The comparison is exact, so a fractional version is not rounded to the supported one.
    if (version != version_diseno)
        return mal(QStringLiteral("version"), QStringLiteral("versión %1 no soportada").arg(version));

    diseno d;
    if (o.tiene("datos")) {
        auto dt = o.hijo("datos");
        if (!dt) return dt.error();
        TARVO_LEE(leer_datos(dt.valor(), d.datos));
    }
    auto cols = o.lista("columnas", 500);
    if (!cols) return cols.error();
    for (qsizetype i = 0; i < cols.valor().size(); ++i) {
        auto c = objeto::hijo_de(cols.valor().at(i), QStringLiteral("columnas[%1]").arg(i));
        if (!c) return c.error();
        campo col;
        TARVO_LEE(leer_columna(c.valor(), col));
        // Case is ignored, so "Total" and "TOTAL" clash, and the place reported is that of the
        // later column.
        for (const campo& otra : d.columnas)
            if (otra.nombre.compare(col.nombre, Qt::CaseInsensitive) == 0)
                return mal(c.valor().lugar(), QStringLiteral("columna repetida \"%1\"").arg(col.nombre));
        d.columnas.push_back(std::move(col));
    }
    if (o.tiene("entorno")) {
        auto en = o.hijo("entorno");
        if (!en) return en.error();
        TARVO_LEE(en.valor().solo({"codigo"}));
        TARVO_LEE(en.valor().texto("codigo", d.entorno.codigo));
        // Set by the presence of the object, even when its code is empty or missing.
        d.entorno.hay = true;
    }
    if (o.tiene("pagina")) {
        auto p = o.hijo("pagina");
        if (!p) return p.error();
        TARVO_LEE(leer_pagina(p.valor(), d.pagina));
    }
    if (o.tiene("fuente")) {
        auto f = o.hijo("fuente");
        if (!f) return f.error();
        TARVO_LEE(f.valor().solo({"familia", "puntos"}));
        TARVO_LEE(f.valor().texto("familia", d.familia));
        TARVO_LEE(f.valor().numero("puntos", d.puntos, 1, 200));
    }
    auto vars = o.lista("variables", 500);
    if (!vars) return vars.error();
    for (qsizetype i = 0; i < vars.valor().size(); ++i) {
        auto v = objeto::hijo_de(vars.valor().at(i), QStringLiteral("variables[%1]").arg(i));
        if (!v) return v.error();
        variable var;
        TARVO_LEE(leer_variable(v.valor(), var));
        d.variables.push_back(std::move(var));
    }
    auto grupos = o.lista("grupos", maximo_grupos);
    if (!grupos) return grupos.error();
    for (qsizetype i = 0; i < grupos.valor().size(); ++i) {
        auto g = objeto::hijo_de(grupos.valor().at(i), QStringLiteral("grupos[%1]").arg(i));
        if (!g) return g.error();
        grupo gr;
        TARVO_LEE(leer_grupo(g.valor(), gr));
        d.grupos.push_back(std::move(gr));
    }
    if (o.tiene("bandas")) {
        auto b = o.hijo("bandas");
        if (!b) return b.error();
        const objeto& ob = b.valor();
        TARVO_LEE(ob.solo({"titulo", "encabezado_pagina", "encabezado_columnas", "detalle", "pie_pagina", "resumen"}));
        TARVO_LEE(leer_banda(ob, "titulo", d.titulo, false));
        TARVO_LEE(leer_banda(ob, "encabezado_pagina", d.encabezado_pagina, false));
        TARVO_LEE(leer_banda(ob, "encabezado_columnas", d.encabezado_columnas, false));
        TARVO_LEE(leer_banda(ob, "detalle", d.detalle, true));
        TARVO_LEE(leer_banda(ob, "pie_pagina", d.pie_pagina, false));
        TARVO_LEE(leer_banda(ob, "resumen", d.resumen, false));
    }
    // Must come last: it needs the page, the variables, the groups and the bands together.
    TARVO_LEE(revisar(d));
    return d;
}

resultado<diseno> leer_diseno_archivo(const QString& ruta) {
    QFile f(ruta);
    if (!f.exists())
        return hacer_fallo(clase_fallo::no_encontrado, QStringLiteral("No se encuentra el formato del reporte"), ruta);
    if (!f.open(QIODevice::ReadOnly))
        return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se puede leer el formato del reporte"), ruta,
                           f.errorString());
    if (f.size() > tamano_maximo_diseno) return mal(QStringLiteral("archivo"), QStringLiteral("demasiado grande"));
    // Asks for one byte more than the limit: if the file grew after the size test, the text
    // arrives too long and leer_diseno() refuses it, instead of parsing a text cut short.
    return leer_diseno(f.read(tamano_maximo_diseno + 1));
}

// Equal layouts give equal bytes, because QJsonObject keeps its keys sorted whatever the order of
// insertion. guardar_diseno() relies on this when it compares two texts. Nothing is validated
// here.
QByteArray escribir_diseno(const diseno& d) {
    QJsonObject o;
    o[QStringLiteral("formato")] = QStringLiteral("tarvo-informe");
    o[QStringLiteral("version")] = version_diseno;
    QJsonObject p;
    p[QStringLiteral("papel")] = QLatin1String(nombre_de(d.pagina.tamano, papeles));
    p[QStringLiteral("orientacion")] = d.pagina.horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    p[QStringLiteral("margenes")] = QJsonObject{{QStringLiteral("izquierdo"), d.pagina.izquierdo},
                                                {QStringLiteral("derecho"), d.pagina.derecho},
                                                {QStringLiteral("superior"), d.pagina.superior},
                                                {QStringLiteral("inferior"), d.pagina.inferior}};
    o[QStringLiteral("pagina")] = p;
    // Left out when there is no table, because leer_datos() refuses a "datos" object without one.
    // An order or condition without a table is therefore not written.
    if (!d.datos.tabla.isEmpty()) {
        QJsonObject dt{{QStringLiteral("tabla"), d.datos.tabla}};
        if (!d.datos.orden.isEmpty()) dt[QStringLiteral("orden")] = d.datos.orden.join(QLatin1Char(','));
        if (!d.datos.condicion.isEmpty()) dt[QStringLiteral("condicion")] = d.datos.condicion;
        o[QStringLiteral("datos")] = dt;
    }
    if (!d.columnas.empty()) {
        QJsonArray cols;
        // The type goes out as the declared text, the form that leer_columna() takes back.
        for (const campo& c : d.columnas)
            cols.append(QJsonObject{{QStringLiteral("nombre"), c.nombre}, {QStringLiteral("tipo"), c.declarado}});
        o[QStringLiteral("columnas")] = cols;
    }
    // Always written, even empty: the code editor opens any saved layout.
    o[QStringLiteral("entorno")] = QJsonObject{{QStringLiteral("codigo"), d.entorno.codigo}};
    o[QStringLiteral("fuente")] = QJsonObject{{QStringLiteral("familia"), d.familia}, {QStringLiteral("puntos"), d.puntos}};
    QJsonArray vars;
    for (const auto& v : d.variables) {
        QJsonObject j{{QStringLiteral("nombre"), v.nombre},
                      {QStringLiteral("calculo"), QLatin1String(nombre_de(v.calc, calculos))},
                      {QStringLiteral("reinicio"), QLatin1String(nombre_de(v.reinicia, reinicios))},
                      {QStringLiteral("decimales"), v.decimales}};
        if (!v.expresion.isEmpty()) j[QStringLiteral("expresion")] = v.expresion;
        if (!v.grupo.isEmpty()) j[QStringLiteral("grupo")] = v.grupo;
        vars.append(j);
    }
    o[QStringLiteral("variables")] = vars;
    QJsonArray grupos;
    for (const auto& g : d.grupos) {
        QJsonObject j{{QStringLiteral("nombre"), g.nombre},
                      {QStringLiteral("expresion"), g.expresion},
                      {QStringLiteral("repetir_encabezado"), g.repetir_encabezado},
                      {QStringLiteral("pagina_nueva"), g.pagina_nueva}};
        // A band that was not there must not be written as an empty one: the reader would set hay
        // for it.
        if (g.encabezado.hay) j[QStringLiteral("encabezado")] = json_banda(g.encabezado, false);
        if (g.pie.hay) j[QStringLiteral("pie")] = json_banda(g.pie, false);
        grupos.append(j);
    }
    o[QStringLiteral("grupos")] = grupos;
    QJsonObject b;
    // The last argument says whether the band may carry "oculta"; as in leer_diseno(), that is the
    // detail band alone.
    auto pon = [&](const char* c, const banda& x, bool oc) {
        if (x.hay) b[QLatin1String(c)] = json_banda(x, oc);
    };
    pon("titulo", d.titulo, false);
    pon("encabezado_pagina", d.encabezado_pagina, false);
    pon("encabezado_columnas", d.encabezado_columnas, false);
    pon("detalle", d.detalle, true);
    pon("pie_pagina", d.pie_pagina, false);
    pon("resumen", d.resumen, false);
    o[QStringLiteral("bandas")] = b;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The starting point for a new layout: all six bands are marked present, so escribir_diseno()
// writes each of them even without elements. Only the page header, the detail and the page footer
// get a height here.
diseno diseno_nuevo() {
    diseno d;
    d.entorno.hay = true;
    for (banda* b : {&d.titulo, &d.encabezado_pagina, &d.encabezado_columnas, &d.detalle, &d.pie_pagina, &d.resumen})
        b->hay = true;
    d.encabezado_pagina.alto = 10;
    d.detalle.alto = 6;
    d.pie_pagina.alto = 10;
    return d;
}

// The layout is checked by the read-back, not up front: one that leer_diseno() would refuse, or
// whose text exceeds the size limit, ends as a fault and the file at ruta is not touched. Until
// the rename, each early return leaves the temporary file to its destructor, which deletes it.
hecho guardar_diseno(const diseno& d, const QString& ruta) {
    auto no_se_pudo = [&](const QString& detalle) {
        return hacer_fallo(clase_fallo::archivo, QStringLiteral("No se puede grabar el formato del reporte"), ruta,
                           detalle);
    };
    const QByteArray texto = escribir_diseno(d);
    // The new text beside the old file, read back from the disk before it
    // replaces it: a full disk or a writer fault leaves the old file whole.
    QTemporaryFile f(ruta + QStringLiteral(".XXXXXX"));
    if (!f.open()) return no_se_pudo(f.errorString());
    if (f.write(texto) != texto.size() || !f.flush()) return no_se_pudo(f.errorString());
    f.close();
    auto leido = leer_diseno_archivo(f.fileName());
    if (!leido) return no_se_pudo(leido.error().mensaje);
    // Catches what reads well but comes back different. A table named " ventas" is trimmed by
    // leer_datos(), so the second text has "ventas", the two differ and the save is refused.
    if (escribir_diseno(leido.valor()) != texto) return no_se_pudo(QStringLiteral("el texto leído no es el escrito"));
    // QTemporaryFile creates its file for the owner alone, and the rename carries the permissions
    // along; without this step other users could not read the saved layout.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther))
        return no_se_pudo(f.errorString());
    // rename(2) replaces the old name in one step, where QFile::rename refuses.
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(ruta).constData()) != 0)
        return no_se_pudo(QString::fromLocal8Bit(std::strerror(errno)));
    // The file now lives under ruta and the temporary name is given up, so the destructor has
    // nothing left to delete.
    f.setAutoRemove(false);
    return {};
}

}  // namespace core::informe

/*
 * Moves values between a window's controls and a record buffer, and from the buffer to the
 * database. A control is tied to a field by its "Tag" property, and pon_lazona() works in one
 * direction or the other depending on elmodo. When reading controls it adds the field names to
 * xmacro8. actualiza() and inserta() are free functions that build their SQL from the buffer's own
 * field names and bind every value as a parameter.
 */
#include "formkit/buscar/cargar_valores.h"

#include <utility>
#include <vector>

#include "formkit/buscar/valor_control.h"
#include "formkit/kit.h"

namespace formkit {

namespace {

bool es_recno(const core::campo& c) { return c.nombre.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0; }

core::fallo sin_campo(const QString& nombre) {
    return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("El campo %1 no existe en la tabla").arg(nombre.toUpper()),
                             nombre);
}

// The value of field i as the table stores it.
core::valor guardado(const buffer_registro& b, int i) {
    // The cast is needed because leer() is not const. A failed read becomes an empty valor, which
    // is then fitted to the field like any other.
    auto v = const_cast<buffer_registro&>(b).leer(i);
    return core::valor_para_campo(b.campos()[static_cast<size_t>(i)], v ? v.valor() : core::valor());
}

}  // namespace

cargar_valores::cargar_valores(QWidget* ventana, buffer_registro& buffer) : ventana_(ventana), buffer_(buffer) {}

// Follows a dotted path of object names: "paginas.datos" finds paginas in the window, then datos
// inside it. An empty path gives the window itself, and a name that is not found gives null.
QWidget* cargar_valores::zona(const QString& ruta) const {
    QWidget* aqui = ventana_;
    for (const QString& nombre : ruta.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        aqui = aqui ? aqui->findChild<QWidget*>(nombre) : nullptr;
    }
    return aqui;
}

core::hecho cargar_valores::pon_lazona(const QString& ruta) {
    lazona_ = ruta;
    QWidget* z = zona(ruta);
    if (!z) return core::hacer_fallo(core::clase_fallo::no_encontrado, QStringLiteral("No existe la zona %1").arg(ruta), ruta);
    const QString clases = config().g ? config().g->c_tipo_campo : constantes().c_tipo_campo;
    // Read every control first, so a bad value leaves the buffer whole.
    std::vector<std::pair<int, core::valor>> leidos;
    QStringList piezas;
    // Only direct children are visited; controls inside a nested container need a call with that
    // container's path.
    for (QObject* hijo : z->children()) {
        auto* w = qobject_cast<QWidget*>(hijo);
        const QString tag = w ? w->property("Tag").toString().trimmed() : QString();
        // Widgets without a Tag, or of a class not named in c_tipo_campo, are passed over
        // silently, while a Tag that matches no field is an error.
        if (!w || tag.isEmpty() || !clases.contains(clase_control(w))) continue;
        const int i = buffer_.indice(tag);
        if (i < 0) return sin_campo(tag);
        const core::campo& c = buffer_.campos()[static_cast<size_t>(i)];
        // Mode 1 fills the controls from the buffer as it goes, so an unknown Tag stops it with
        // the earlier controls already filled. Any other mode reads the controls.
        if (elmodo == 1) {
            auto v = buffer_.leer(i);
            pon_en_control(w, v ? v.valor() : core::valor(), &c);
            continue;
        }
        auto v = lee_de_control(w, c);
        if (!v) return v.error();
        leidos.emplace_back(i, v.valor());
        piezas << c.nombre;
    }
    // Reached only when every control was read. If two controls share a Tag, the later one wins.
    for (const auto& [i, v] : leidos) buffer_.pon(i, v);
    // Names are appended and never cleared here, so calls for several zones add up. In mode 1
    // piezas is empty and nothing is added.
    xmacro8 << piezas;
    return {};
}

// Fields {nombre, saldo} with key {recno} give SET nombre = ?1, saldo = ?2 WHERE recno = ?3. One
// list of values serves both parts, so it must be filled in the order the marks are numbered. With
// no fields there is nothing to do, and that counts as success.
core::hecho actualiza(core::conexion& db, const QString& tabla_sql, const buffer_registro& buffer, const QStringList& campos,
                      const QStringList& claves) {
    if (campos.isEmpty()) return {};
    QStringList set, donde;
    std::vector<core::valor> valores;
    for (const QString& nombre : campos) {
        const int i = buffer.indice(nombre);
        // recno identifies the row, so it may be a key but is refused as a field to set.
        if (i < 0 || es_recno(buffer.campos()[static_cast<size_t>(i)])) return sin_campo(nombre);
        set << QStringLiteral("%1 = ?%2").arg(core::ident(buffer.campos()[static_cast<size_t>(i)].nombre)).arg(valores.size() + 1);
        valores.push_back(guardado(buffer, i));
    }
    for (const QString& nombre : claves) {
        const int i = buffer.indice(nombre);
        if (i < 0) return sin_campo(nombre);
        donde << QStringLiteral("%1 = ?%2").arg(core::ident(buffer.campos()[static_cast<size_t>(i)].nombre)).arg(valores.size() + 1);
        // The record number is taken from the buffer's recno() and not from the field's value.
        valores.push_back(es_recno(buffer.campos()[static_cast<size_t>(i)])
                              ? core::valor(static_cast<long long>(const_cast<buffer_registro&>(buffer).recno()))
                              : guardado(buffer, i));
    }
    // No key, no update: a SET list alone would rewrite every row.
    if (donde.isEmpty())
        return core::hacer_fallo(core::clase_fallo::interno, QStringLiteral("Falta la condición de la actualización"), tabla_sql);
    auto st = db.prepara(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                             .arg(tabla_sql, set.join(QStringLiteral(", ")), donde.join(QStringLiteral(" AND "))));
    if (!st) return st.error();
    for (size_t i = 0; i < valores.size(); ++i) st.valor().liga_valor(static_cast<int>(i) + 1, valores[i]);
    return st.valor().ejecuta();
}

// Writes all fields of the buffer except recno, whose value is left to the database.
core::hecho inserta(core::conexion& db, const QString& tabla_sql, const buffer_registro& buffer) {
    QStringList nombres, marcas;
    std::vector<core::valor> valores;
    for (size_t i = 0; i < buffer.campos().size(); ++i) {
        if (es_recno(buffer.campos()[i])) continue;
        nombres << core::ident(buffer.campos()[i].nombre);
        valores.push_back(guardado(buffer, static_cast<int>(i)));
        // Numbered by values collected, not by field position, so skipping recno leaves no gap:
        // recno, codigo, nombre give ?1 and ?2. The size is read after the push, so no +1 is
        // needed here, unlike in actualiza().
        marcas << QStringLiteral("?%1").arg(valores.size());
    }
    auto st = db.prepara(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(tabla_sql, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    if (!st) return st.error();
    for (size_t i = 0; i < valores.size(); ++i) st.valor().liga_valor(static_cast<int>(i) + 1, valores[i]);
    return st.valor().ejecuta();
}

}  // namespace formkit

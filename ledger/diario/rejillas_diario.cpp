/*
 * Answers Qt's cell queries for the journal hub's two lists straight from the model's vectors, so
 * neither class here keeps rows of its own. For an entry, colorfilas yields a colour and short
 * marks, and marca_de turns a mark into an icon name and a tooltip. The lines need only text, with
 * the amount formatted for the screen.
 */
#include "ledger/diario/rejillas_diario.h"

#include <QHash>
#include <QIcon>

#include "core/base/fecha.h"
#include "formkit/iconos.h"
#include "formkit/kit.h"
#include "ledger/plan_cuentas.h"

namespace ledger {

namespace {

// Indexed by column, so its order must follow titulos. The three text columns hold empty strings,
// which make headerData fall back to the base class.
const QStringList& consejos_asientos() {
    static const QStringList t{QString(),
                               QString(),
                               QString(),
                               QStringLiteral("Normal, Compra, Venta"),
                               QStringLiteral("Documento Cuadrado, en Cero, Descaudrado"),
                               QStringLiteral("Asiento Actual, Diferido"),
                               QStringLiteral("Procede de la Integración")};
    return t;
}

// The picture and tooltip of each mark of the entry list.
struct marca_lista {
    QString dibujo;
    // Empty for the two balance marks, because data answers that column's tooltip from
    // texto_estado before it looks here.
    QString consejo;
};

// The table is static, so the returned reference stays valid. An unknown mark gets the empty
// entry, with neither icon name nor tooltip.
const marca_lista& marca_de(const QString& texto) {
    static const QHash<QString, marca_lista> t{
        {QStringLiteral("C"), {QStringLiteral("compra"), QStringLiteral("Compra")}},
        {QStringLiteral("V"), {QStringLiteral("venta"), QStringLiteral("Venta")}},
        {QStringLiteral("0"), {QStringLiteral("en_cero"), QString()}},
        {QStringLiteral("\u2260"), {QStringLiteral("descuadrado"), QString()}},
        {QStringLiteral("D"), {QStringLiteral("diferido"), QStringLiteral("Diferido")}},
        {QStringLiteral("I"), {QStringLiteral("integrado"), QStringLiteral("Procede de la Integración")}},
    };
    static const marca_lista ninguna;
    const auto i = t.find(texto);
    return i == t.end() ? ninguna : *i;
}

}  // namespace

int rejilla_asientos::filas() const { return static_cast<int>(m_.asientos().size()); }

const QStringList& rejilla_asientos::titulos() const {
    static const QStringList t{QStringLiteral("FECHA"), QStringLiteral("NUMERO"), QStringLiteral("DESCRIPCION"),
                               QStringLiteral("Tipo"),  QStringLiteral("*"),      QStringLiteral("Sta"),
                               QStringLiteral("Int")};
    return t;
}

QVariant rejilla_asientos::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const fila_asiento& f = m_.asientos()[static_cast<size_t>(i.row())];
    // The row colour applies to the text columns too, so colorfilas runs for that role in any
    // column, and for other roles only from column 3 on.
    if (rol == Qt::BackgroundRole || i.column() >= 3) {
        const aspecto_fila a = colorfilas(g_, f);
        if (rol == Qt::BackgroundRole) return formkit::color(a.color);
        if (rol == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        const QString texto = i.column() == 3 ? a.tipo : i.column() == 4 ? a.saldo : i.column() == 5 ? a.estado : a.integra;
        // The balance column names the state of every entry, balanced ones included.
        if (rol == Qt::ToolTipRole && i.column() == 4) return texto_estado(estado_de(f.t));
        // Must stay after the balance tooltip: a balanced entry has an empty mark here but still
        // has a state to name.
        if (texto.isEmpty()) return {};
        const marca_lista& m = marca_de(texto);
        if (rol == Qt::ToolTipRole) return m.consejo;
        // The mark itself is what a screen reader reads, and what shows without its icon.
        if (rol == Qt::AccessibleTextRole) return texto;
        // Icon and text exclude each other. For mark V with its icon found, the decoration is the
        // icon and the text is empty; with a null icon there is no decoration and the cell shows
        // V.
        const QIcon icono = formkit::icono(m.dibujo);
        if (rol == Qt::DecorationRole) return icono.isNull() ? QVariant() : QVariant(icono);
        if (rol == Qt::DisplayRole) return icono.isNull() ? texto : QString();
        return {};
    }
    if (rol != Qt::DisplayRole) return {};
    switch (i.column()) {
    case 0: return core::fecha_dma(f.fecha);
    case 1: return f.numero;
    default: return f.nombre;
    }
}

QVariant rejilla_asientos::headerData(int s, Qt::Orientation o, int rol) const {
    if (o == Qt::Horizontal && rol == Qt::ToolTipRole && s >= 0 && s < consejos_asientos().size() &&
        !consejos_asientos()[s].isEmpty())
        return consejos_asientos()[s];
    return rejilla_lectura::headerData(s, o, rol);
}

int rejilla_renglones::filas() const { return static_cast<int>(m_.lineas().size()); }

const QStringList& rejilla_renglones::titulos() const {
    static const QStringList t{QStringLiteral("Código"), QStringLiteral("Referencia"), QStringLiteral("Concepto"),
                               QStringLiteral("Monto")};
    return t;
}

QVariant rejilla_renglones::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const linea_asiento& f = m_.lineas()[static_cast<size_t>(i.row())];
    // Answered before the display role filter below, which would otherwise drop the alignment.
    if (rol == Qt::TextAlignmentRole && i.column() == 3) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    switch (i.column()) {
    case 0: return f.codigo;
    case 1: return f.referencia;
    case 2: return f.concepto;
    default: return monto_pantalla(f.monto);
    }
}

}  // namespace ledger

#include "formkit/buscar/valor_control.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "formkit/buscar/mayusculas.h"
#include "formkit/caja_fecha.h"

namespace formkit {

namespace {

bool es_texto(const core::campo& c) { return c.tipo == core::tipo_campo::caracter || c.tipo == core::tipo_campo::memo; }
bool es_numero(const core::campo& c) { return c.tipo == core::tipo_campo::numerico || c.tipo == core::tipo_campo::entero; }

// The text a box shows for a value of the field.
QString como_texto(const core::valor& v, const core::campo* c) {
    if (!c) return v.es_numero() ? QString::number(v.numero()) : v.mostrar();
    const core::valor t = core::valor_de_campo(*c, v);
    if (es_numero(*c)) return QString::number(t.numero(), 'f', c->tipo == core::tipo_campo::entero ? 0 : c->decimales);
    if (c->tipo == core::tipo_campo::fecha) return core::fecha_dma(t.fecha());
    if (c->tipo == core::tipo_campo::logico) return t.logico() ? QStringLiteral("S") : QStringLiteral("N");
    // The stored form, without the padding: typing after the blanks would be cut.
    return core::recorta_derecha(t.texto());
}

// plantilla: %1 the field, %2 what the box holds.
core::fallo invalido(const QString& plantilla, const core::campo& c, const QString& texto) {
    return core::hacer_fallo(core::clase_fallo::formato, plantilla.arg(c.nombre.toUpper(), texto), c.nombre);
}

// A typed text for the field: numbers with the screen's separators, dates
// as day/month/year, logicals as S/N.
core::resultado<core::valor> desde_texto(const QString& escrito, const core::campo& c) {
    const QString t = escrito.trimmed();
    if (es_numero(c)) {
        if (t.isEmpty()) return core::valor_para_campo(c, core::valor(0.0));
        static const QRegularExpression numero(QStringLiteral(R"(^[+-]?(\d{1,3}(,\d{3})+|\d*)(\.\d*)?$)"));
        bool ok = numero.match(t).hasMatch() && t != QLatin1String(".");
        const double n = ok ? QString(t).remove(QLatin1Char(',')).toDouble(&ok) : 0;
        if (!ok) return invalido(QStringLiteral("El número de %1 no es válido: %2"), c, t);
        return core::valor_para_campo(c, core::valor(n));
    }
    if (c.tipo == core::tipo_campo::fecha) {
        const QDate f = core::desde_dma(t);
        if (!t.isEmpty() && !f.isValid()) return invalido(QStringLiteral("La fecha de %1 no es válida: %2"), c, t);
        return core::valor_para_campo(c, core::valor(f));
    }
    if (c.tipo == core::tipo_campo::logico) {
        const QString s = core::a_mayusculas(t);
        if (s.isEmpty() || s == QLatin1String("N") || s == QLatin1String("NO")) return core::valor(false);
        if (s == QLatin1String("S") || s == QLatin1String("SI")) return core::valor(true);
        return invalido(QStringLiteral("El valor lógico de %1 no es válido: %2"), c, t);
    }
    return core::valor_para_campo(c, core::valor(escrito));
}

}  // namespace

QString clase_control(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("CHECKBOX");
    if (qobject_cast<const QAbstractSpinBox*>(w) && !qobject_cast<const QDateTimeEdit*>(w)) return QStringLiteral("SPINNER");
    // A date box is a text box that holds a date.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QDateEdit*>(w)) return QStringLiteral("TEXTBOX");
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) return QStringLiteral("EDITBOX");
    return w ? QString::fromLatin1(w->metaObject()->className()).toUpper() : QString();
}

void pon_en_control(QWidget* w, const core::valor& v, const core::campo* c) {
    if (auto* caja = qobject_cast<QLineEdit*>(w)) {
        if (c && es_texto(*c) && c->tipo == core::tipo_campo::caracter) caja->setMaxLength(std::max(1, c->ancho));
        caja->setText(como_texto(v, c));
    } else if (auto* fecha = qobject_cast<QDateEdit*>(w)) {
        const QDate f = c ? core::valor_de_campo(*c, v).fecha() : v.fecha();
        // A date box cannot be empty: its minimum stands for the empty date.
        fecha->setDate(f.isValid() ? f : fecha->minimumDate());
    } else if (auto* doble = qobject_cast<QDoubleSpinBox*>(w)) {
        if (c && es_numero(*c)) doble->setDecimals(c->decimales);
        doble->setValue(c ? core::valor_de_campo(*c, v).numero() : v.numero());
    } else if (auto* entero = qobject_cast<QSpinBox*>(w)) {
        entero->setValue(static_cast<int>(std::lround(c ? core::valor_de_campo(*c, v).numero() : v.numero())));
    } else if (auto* marca = qobject_cast<QCheckBox*>(w)) {
        marca->setChecked(c ? core::valor_de_campo(*c, v).logico() : (v.es_numero() ? v.numero() != 0 : v.logico()));
    } else if (auto* plano = qobject_cast<QPlainTextEdit*>(w)) {
        plano->setPlainText(como_texto(v, c));
    } else if (auto* rico = qobject_cast<QTextEdit*>(w)) {
        rico->setPlainText(como_texto(v, c));
    }
}

core::resultado<core::valor> lee_de_control(const QWidget* w, const core::campo& c) {
    QString texto;
    if (auto* dia = qobject_cast<const caja_fecha*>(w)) {
        // An empty date box still shows its mask's separators.
        texto = dia->vacia() ? QString() : dia->text();
    } else if (auto* caja = qobject_cast<const QLineEdit*>(w)) {
        texto = caja->text();
    } else if (auto* fecha = qobject_cast<const QDateEdit*>(w)) {
        const QDate f = fecha->date() == fecha->minimumDate() ? QDate() : fecha->date();
        return core::valor_para_campo(c, core::valor(f));
    } else if (auto* giro = qobject_cast<const QDoubleSpinBox*>(w)) {
        return core::valor_para_campo(c, core::valor(giro->value()));
    } else if (auto* entero = qobject_cast<const QSpinBox*>(w)) {
        return core::valor_para_campo(c, core::valor(entero->value()));
    } else if (auto* marca = qobject_cast<const QCheckBox*>(w)) {
        return core::valor_para_campo(c, core::valor(marca->isChecked()));
    } else if (auto* plano = qobject_cast<const QPlainTextEdit*>(w)) {
        texto = plano->toPlainText();
    } else if (auto* rico = qobject_cast<const QTextEdit*>(w)) {
        texto = rico->toPlainText();
    } else {
        return core::hacer_fallo(core::clase_fallo::interno, QStringLiteral("El control de %1 no guarda valores").arg(c.nombre.toUpper()),
                                 c.nombre);
    }
    if (es_mayusculas(w) && es_texto(c)) texto = core::a_mayusculas(texto);
    return desde_texto(texto, c);
}

}  // namespace formkit

#include "core/soporte/respaldo.h"

#include <QFile>

#include "core/datos/entorno.h"

namespace core {

QDate lee_aaaammdd(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.size() != 8) return {};
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.right(2).toInt());
}

bool checa_respaldo(const entorno& e) {
    QFile f(e.datos.carpeta_programa() + QStringLiteral("respaldo.ult"));
    if (!f.open(QIODevice::ReadOnly)) return true;
    const QDate ultimo = lee_aaaammdd(QString::fromLatin1(f.read(64)));
    if (!ultimo.isValid()) return true;
    // Days between the dates: subtracting the eight-digit numbers would make
    // a month's end look like weeks.
    return ultimo.daysTo(e.hoy()) > 8;
}

QDate f_stod(entorno& e, const QString& texto) {
    if (texto.trimmed().isEmpty()) return {};
    const QDate f = lee_aaaammdd(texto);
    if (!f.isValid())
        e.srv.aviso(e.g.c_aviso1, QStringLiteral("Fecha no válida: ") + texto.trimmed(), icono::ninguno);
    return f;
}

}  // namespace core

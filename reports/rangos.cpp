#include "reports/rangos.h"

namespace reports {

QStringList textos_rangos(bool con_todo) {
    QStringList l{QStringLiteral("Hoy"),          QStringLiteral("Ayer"),       QStringLiteral("Ultimos 7 días"),
                  QStringLiteral("Ultimos 15 días"), QStringLiteral("Mes Actual"), QStringLiteral("Mes Anterior")};
    if (con_todo) l << QStringLiteral("Todo");
    return l;
}

par_fechas rango_rapido(int entrada, QDate hoy) {
    switch (entrada) {
    case 0: return {hoy, hoy};
    case 1: return {hoy.addDays(-1), hoy.addDays(-1)};
    case 2: return {hoy.addDays(-7), hoy};
    case 3: return {hoy.addDays(-15), hoy};
    case 4: return {hoy.addDays(1 - hoy.day()), hoy};
    case 5: {
        // "Hasta" first, then "Desde" from it.
        const QDate hasta = hoy.addDays(-hoy.day());
        return {hasta.addDays(1 - hasta.day()), hasta};
    }
    default: return {};
    }
}

QString codigo_pleno(const QString& codigo) { return codigo.leftJustified(20, QLatin1Char(' '), true); }

namespace {

// -1, 0 or 1: the padded code against the bound over the bound's length.
int compara_cota(const QString& pleno, const QString& cota) {
    return QStringView(pleno).left(cota.size()).compare(cota);
}

}  // namespace

bool en_rango(const QString& codigo, const QString& desde, const QString& hasta) {
    const QString pleno = codigo_pleno(codigo);
    const QString d = desde.left(20), h = hasta.left(20);
    if (!d.trimmed().isEmpty() && compara_cota(pleno, d) < 0) return false;
    if (!h.trimmed().isEmpty() && compara_cota(pleno, h) > 0) return false;
    return true;
}

condicion_sql rango_cuentas(const QString& columna, const QString& desde, const QString& hasta, int primero) {
    condicion_sql c;
    // The code padded to its width, then cut to the bound's length: text
    // compared over the shorter of the two, with bound values only.
    const QString pleno = QStringLiteral("substr(%1 || '%2', 1, 20)").arg(columna, QString(20, QLatin1Char(' ')));
    QStringList partes;
    int n = primero;
    for (const auto& [cota, signo] : {std::pair{desde.left(20), ">="}, std::pair{hasta.left(20), "<="}}) {
        if (cota.trimmed().isEmpty()) continue;
        partes << QStringLiteral("substr(%1, 1, length(?%2)) %3 ?%2").arg(pleno).arg(n).arg(QLatin1String(signo));
        c.valores.emplace_back(cota);
        ++n;
    }
    c.sql = partes.join(QStringLiteral(" AND "));
    return c;
}

}  // namespace reports

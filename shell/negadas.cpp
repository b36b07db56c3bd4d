#include "shell/negadas.h"

#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"

namespace shell {

QString pieza_negada(const QString& ventana) { return core::ajusta(ventana, 20) + QLatin1Char('_'); }

core::resultado<std::vector<ventana_acceso>> filas_acceso(core::entorno& e, const QString& negadas) {
    if (!e.datos.abrir(QStringLiteral("ventanas")))
        return core::hacer_fallo(core::clase_fallo::archivo, QStringLiteral("Error en el archivo de Ventanas..."),
                                 QStringLiteral("ventanas"));
    auto st = e.datos.db().prepara(
        QStringLiteral("SELECT ventana, nombre FROM %1 ORDER BY recno").arg(e.datos.nombre_sql(QStringLiteral("ventanas"))));
    if (!st) return st.error();
    std::vector<ventana_acceso> v;
    while (st.valor().paso()) {
        const QString clave = core::ajusta(st.valor().texto(0), 20);
        v.push_back({clave, core::corta(st.valor().texto(1), 30),
                     negadas.contains(clave + QLatin1Char('_')) ? QStringLiteral("NO") : QStringLiteral("SI")});
    }
    if (const auto* f = st.valor().falla()) return *f;
    return v;
}

QString lista_negadas(const std::vector<ventana_acceso>& filas) {
    QString r;
    for (const ventana_acceso& f : filas)
        if (f.acceso == QLatin1String("NO")) r += pieza_negada(f.ventana);
    return r;
}

}  // namespace shell

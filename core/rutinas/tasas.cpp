#include "core/rutinas/tasas.h"

#include <cmath>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"

namespace core {

double f_cambio(entorno& e, QDate fecha, const QString& de, const QString& a) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    double r = 1.0;
    if (d.abrir(QStringLiteral("moneda"))) {
        auto st = d.db().prepara(QStringLiteral(
            "SELECT factor, operacion FROM moneda WHERE fecha <> '' AND fecha <= ?1 AND rtrim(moneda) = ?2 "
            "AND rtrim(cambio) = ?3 ORDER BY fecha DESC, hora DESC, recno DESC LIMIT 1"));
        if (st) {
            st.valor().liga(1, fecha_iso(fecha)).liga(2, recorta_derecha(de)).liga(3, recorta_derecha(a));
            if (st.valor().paso()) {
                const double factor = st.valor().numero(0);
                const bool inversa = !st.valor().texto(1).trimmed().isEmpty();
                if (inversa && factor == 0.0) {
                    e.srv.aviso(e.g.c_aviso1,
                                QStringLiteral("El factor de cambio del %1 es cero: no se puede invertir.")
                                    .arg(fecha_dma(fecha)),
                                icono::exclamacion);
                } else {
                    r = inversa ? 1.0 / factor : factor;
                }
            }
        }
    }
    if (!previo.isEmpty()) d.seleccionar(previo);
    return std::round(r * 100000.0) / 100000.0;
}

double f_cambio(entorno& e, const QString& fecha, const QString& de, const QString& a) {
    return f_cambio(e, desde_dma(fecha), de, a);
}

double eliva(entorno& e, QDate fecha, const QString& clase) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    const QString c = clase.trimmed().toUpper();
    double r = 0.0;
    auto problema = [&] { e.srv.aviso(e.g.c_aviso1, QStringLiteral("Problemas con el IVA"), icono::informacion); };
    if (!fecha.isValid()) {
        problema();
    } else if (!d.abrir(QStringLiteral("xivas"))) {
        problema();
    } else {
        static const char* columnas[] = {"iva_a", "iva_b", "iva_c", "iva_d"};
        if (c.size() == 1 && c[0] >= QLatin1Char('A') && c[0] <= QLatin1Char('D')) {
            const int i = c[0].unicode() - 'A';
            auto st = d.db().prepara(QStringLiteral("SELECT %1 FROM xivas WHERE fecha <> '' AND fecha <= ?1 "
                                                    "ORDER BY fecha DESC, recno DESC LIMIT 1")
                                         .arg(QLatin1String(columnas[i])));
            if (!st) {
                problema();
            } else {
                st.valor().liga(1, fecha_iso(fecha));
                if (st.valor().paso()) r = st.valor().numero(0);
            }
        }
        d.f_cerrar(QStringLiteral("xivas"));
    }
    if (!previo.isEmpty()) d.seleccionar(previo);
    return r;
}

double eliva(entorno& e, const QString& fecha, const QString& clase) {
    return eliva(e, desde_dma(fecha), clase);
}

}  // namespace core

/*
 * Looks up exchange rates and VAT rates by date; in both, the newest row dated on or before the
 * day wins. f_cambio lets SQL pick that row at each call, while tasas_iva::lee copies the whole
 * table into memory and sorts it for tasa to search. eliva joins the two for a single rate and
 * reports problems to the user. f_cambio and lee put back the work area that was selected before.
 */
#include "core/rutinas/tasas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"

namespace core {

double f_cambio(entorno& e, QDate fecha, const QString& de, const QString& a) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    // Stays 1 when the table does not open, the query fails or no row matches.
    double r = 1.0;
    if (d.abrir(QStringLiteral("moneda"))) {
        // Kept compiled: price formulas call it once per article.
        auto st = d.db().prepara_guardada(QStringLiteral(
            "SELECT factor, operacion FROM moneda WHERE fecha <> '' AND fecha <= ?1 AND rtrim(moneda) = ?2 "
            "AND rtrim(cambio) = ?3 ORDER BY fecha DESC, hora DESC, recno DESC LIMIT 1"));
        if (st) {
            // Both sides lose their trailing blanks, here and by rtrim in the query, so padded
            // codes match.
            st.valor().liga(1, fecha_iso(fecha)).liga(2, recorta_derecha(de)).liga(3, recorta_derecha(a));
            if (st.valor().paso()) {
                const double factor = st.valor().numero(0);
                // A non-blank operacion means divide: factor 36.5 gives 1 / 36.5 = 0.027397,
                // rounded below to 0.0274.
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

resultado<tasas_iva> tasas_iva::lee(entorno& e) {
    almacen& d = e.datos;
    const QString previo = d.seleccionado();
    tasas_iva t;
    // A lambda, so that each early return still reaches the close and the reselection below.
    auto lee_filas = [&]() -> hecho {
        if (!d.abrir(QStringLiteral("xivas")))
            return hacer_fallo(clase_fallo::archivo, QStringLiteral("Problemas con el IVA"), QStringLiteral("xivas"));
        auto st = d.db().prepara(QStringLiteral("SELECT fecha, recno, iva_a, iva_b, iva_c, iva_d FROM %1")
                                     .arg(d.nombre_sql(QStringLiteral("xivas"))));
        if (!st) return st.error();
        sentencia& s = st.valor();
        while (s.paso()) {
            fila f;
            f.fecha = s.texto(0).trimmed();
            f.recno = s.entero(1);
            for (int k = 0; k < 4; ++k) f.iva[k] = s.numero(2 + k);
            t.filas_.push_back(std::move(f));
        }
        // paso also gives false on a failure, so a read cut short must be told from the end of the
        // rows.
        if (s.falla()) return *s.falla();
        return {};
    };
    const hecho h = lee_filas();
    d.f_cerrar(QStringLiteral("xivas"));
    if (!previo.isEmpty()) d.seleccionar(previo);
    if (!h) return h.error();
    // The empty date sorts first: older than every dated row.
    std::sort(t.filas_.begin(), t.filas_.end(),
              [](const fila& a, const fila& b) { return a.fecha != b.fecha ? a.fecha < b.fecha : a.recno < b.recno; });
    return t;
}

double tasas_iva::tasa(QDate fecha, const QString& clase) const {
    const QString c = clase.trimmed().toUpper();
    if (c.size() != 1 || c[0] < QLatin1Char('A') || c[0] > QLatin1Char('D')) return 0.0;
    const QString f = fecha_iso(fecha);
    // The last row dated on or before the date.
    auto it = std::upper_bound(filas_.begin(), filas_.end(), f, [](const QString& x, const fila& r) { return x < r.fecha; });
    // With rows of 1 January and 1 June, 5 March stops at June and the step back gives January;
    // among equal dates the highest recno wins. With no earlier row the rate is 0.
    if (it == filas_.begin()) return 0.0;
    return std::prev(it)->iva[c[0].unicode() - 'A'];
}

// Reads the table afresh at each call; for many lookups, one tasas_iva kept by the caller spares
// that. A class outside A to D yields 0 without a message.
double eliva(entorno& e, QDate fecha, const QString& clase) {
    auto problema = [&] { e.srv.aviso(e.g.c_aviso1, QStringLiteral("Problemas con el IVA"), icono::informacion); };
    if (!fecha.isValid()) {
        problema();
        return 0.0;
    }
    auto t = tasas_iva::lee(e);
    if (!t) {
        problema();
        return 0.0;
    }
    return t.valor().tasa(fecha, clase);
}

double eliva(entorno& e, const QString& fecha, const QString& clase) {
    return eliva(e, desde_dma(fecha), clase);
}

}  // namespace core

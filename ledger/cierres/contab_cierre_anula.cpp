/*
 * Undoes a closing in two steps: busca_anulacion finds what can be annulled and words the
 * question, and anula_cierre does the deletion with the structure the first step returned. The two
 * share no other state, so the data may have changed between them; the second step therefore
 * checks again that a header was really deleted.
 */
#include "ledger/cierres/contab_cierre_anula.h"

#include <vector>

#include "core/base/fecha.h"
#include "core/base/texto.h"
#include "core/datos/entorno.h"
#include "core/datos/sqlite.h"
#include "ledger/asientos.h"
#include "ledger/sentencias.h"

namespace ledger {

namespace {

core::fallo rehusa(const QString& texto) {
    return negado(rechazo{texto}, QStringLiteral("periodo"));
}

}  // namespace

core::resultado<anulacion_cierre> busca_anulacion(core::entorno& e) {
    if (auto h = abre_tablas(e, {"periodo", "libro", "libror"}); !h) return h.error();
    // Newest first by recno: filas[0] is the latest period and filas[1] the one before it. With
    // rows 1, 2 and 3, row 2 is the one to reopen.
    auto st = consulta(e, QStringLiteral("SELECT recno, hasta FROM periodo ORDER BY recno DESC LIMIT 2"), {});
    if (!st) return st.error();
    std::vector<std::pair<std::int64_t, QDate>> filas;
    while (st.valor().paso()) filas.emplace_back(st.valor().entero(0), core::desde_iso(st.valor().texto(1)));
    if (const auto* f = st.valor().falla()) return *f;
    if (filas.size() < 2) return rehusa(QStringLiteral("No existen Cierres para anulación..."));
    if (!e.g.c_periodo_cerrado) return rehusa(QStringLiteral("Seleccione el Periodo Cerrado..."));
    anulacion_cierre a;
    a.periodo = filas[1].first;
    a.fecha = filas[1].second;
    auto n = consulta(e, QStringLiteral("SELECT numero FROM libro WHERE fecha = ?1 AND cierre <> 0 ORDER BY recno LIMIT 1"),
                      {a.fecha});
    if (!n) return n.error();
    // No matching row leaves numero empty, which the test below turns into a refusal once a read
    // failure has been ruled out.
    if (n.valor().paso()) a.numero = core::recorta_derecha(n.valor().texto(0));
    if (const auto* f = n.valor().falla()) return *f;
    // Reopening a year whose closing entry is gone would leave it open
    // with nothing undone.
    if (a.numero.isEmpty()) return rehusa(QStringLiteral("No existe Asiento de Cierre para anular en esa fecha..."));
    a.pregunta = QStringLiteral("Desea ANULAR el Asiento de Cierre ") + numero_pantalla(a.numero) + QStringLiteral(" de fecha: ") +
                 core::fecha_dma(a.fecha) + QStringLiteral("?");
    return a;
}

core::hecho anula_cierre(core::entorno& e, const anulacion_cierre& a) {
    if (auto h = abre_tablas(e, {"periodo", "libro", "libror"}); !h) return h;
    core::transaccion tx(e.datos.db());
    if (!tx.valida()) return *tx.falla();
    if (auto h = ejecuta_sql(e, QStringLiteral("DELETE FROM libror WHERE numero = ?1 AND fecha = ?2 AND cierre <> 0"),
                             {a.numero, a.fecha});
        !h)
        return h;
    if (auto h = ejecuta_sql(e, QStringLiteral("DELETE FROM libro WHERE numero = ?1 AND fecha = ?2 AND cierre <> 0"),
                             {a.numero, a.fecha});
        !h)
        return h;
    // cambios() reports on the latest statement, here the header's DELETE, so no other statement
    // may come between them. Returning here leaves the transaction unconfirmed, and the period
    // keeps its mark.
    if (e.datos.db().cambios() == 0) return rehusa(QStringLiteral("No existe Asiento de Cierre para anular en esa fecha..."));
    if (auto h = ejecuta_sql(e, QStringLiteral("UPDATE periodo SET cerrado = 0 WHERE recno = ?1"), {fila_id(a.periodo)}); !h)
        return h;
    return tx.confirma();
}

}  // namespace ledger

/*
 * Holds one entry header in c for the card to fill, checks it and writes it to libro. abrir loads
 * the stored header or prepares a new one with today's date and its next number. The checks return
 * a refusal with the box to go to, or nothing, and grabar repeats them before it inserts or
 * updates. nuevo_ and registro_ together decide which of the two writes runs.
 */
#include "ledger/diario/contab_compro_modelo.h"

#include "core/datos/entorno.h"
#include "core/rutinas/periodo.h"

namespace ledger {

namespace {

const QString fuera_de_periodo =
    QStringLiteral("Verifique el Periodo de Trabajo, la Fecha debe ser del periodo actual...");

}  // namespace

// A new entry has no row yet, so registro_ is 0 whatever the caller passed.
contab_compro_modelo::contab_compro_modelo(core::entorno& e, bool nuevo, std::int64_t registro)
    : e_(e), nuevo_(nuevo), registro_(nuevo ? 0 : registro) {}

core::hecho contab_compro_modelo::abrir() {
    if (!nuevo_) {
        auto r = lee_cabecera(e_, registro_);
        if (!r) return r.error();
        c = r.valor();
        return {};
    }
    c = cabecera{};
    c.fecha = e_.hoy();
    // The number depends on the date, so the date has to be set first.
    auto n = proximo_numero(e_, c.fecha);
    if (!n) return n.error();
    c.numero = n.valor();
    return {};
}

// The order matters: the number is judged alone first, then the date must exist, because the last
// check looks up number and date together. registro_ goes along so that an entry being edited is
// not refused for its own key.
std::optional<rechazo> contab_compro_modelo::revisa_numero() const {
    if (numero_asiento(c.numero).isEmpty())
        return rechazo{QStringLiteral("el número del Asiento no puede estar en blanco..."), QStringLiteral("numero")};
    auto ordinario = revisa_numero_ordinario(e_, c.numero, registro_);
    if (!ordinario) return rechazo{ordinario.error().mensaje, QStringLiteral("numero")};
    if (ordinario.valor()) return rechazo{ordinario.valor()->texto, QStringLiteral("numero")};
    if (!c.fecha.isValid()) return rechazo{QStringLiteral("la Fecha no puede estar en blanco..."), QStringLiteral("fecha")};
    auto otro = asiento_con_clave(e_, c.numero, c.fecha, registro_);
    if (!otro) return rechazo{otro.error().mensaje, QStringLiteral("numero")};
    if (otro.valor() != 0) return rechazo{QStringLiteral("Comprobante ya existe..."), QStringLiteral("numero")};
    return std::nullopt;
}

std::optional<rechazo> contab_compro_modelo::fecha_vacia_o_fuera() const {
    if (!c.fecha.isValid()) return rechazo{QStringLiteral("La Fecha no puede estar vacia"), QStringLiteral("fecha")};
    if (!core::f_verifica_periodo(e_, c.fecha)) return rechazo{fuera_de_periodo, QStringLiteral("fecha")};
    return std::nullopt;
}

std::optional<rechazo> contab_compro_modelo::revisa_fecha() {
    if (auto r = fecha_vacia_o_fuera()) {
        // The refusal still goes back to the caller although the date is already replaced. The
        // number stays as it was, since only an accepted date asks for a new one.
        c.fecha = e_.hoy();
        return r;
    }
    if (nuevo_)
        if (auto n = proximo_numero(e_, c.fecha)) c.numero = n.valor();
    return std::nullopt;
}

core::resultado<int> contab_compro_modelo::grabar() {
    foco_.clear();
    // A click on "Guardar" may come without either box losing the focus.
    std::optional<rechazo> r = revisa_numero();
    // Uses the plain check and not revisa_fecha, because saving must not change the date or the
    // number the user is looking at.
    if (!r) r = fecha_vacia_o_fuera();
    if (r) {
        foco_ = r->foco;
        return negado(*r);
    }
    // Put in its stored form after the checks and before either write.
    c.numero = numero_asiento(c.numero);
    // An entry belongs to one book at most; with both flags set, purchase wins.
    if (c.compras) c.ventas = false;
    if (nuevo_) {
        auto n = inserta_cabecera(e_, c);
        if (!n) {
            foco_ = QStringLiteral("numero");
            return n.error();
        }
        // From here the model edits the row it has just made: a second grabar would update it and
        // return 2 instead of inserting the entry again.
        registro_ = n.valor();
        nuevo_ = false;
        return 1;
    }
    if (auto h = actualiza_cabecera(e_, registro_, c); !h) {
        foco_ = QStringLiteral("numero");
        return h.error();
    }
    return 2;
}

}  // namespace ledger

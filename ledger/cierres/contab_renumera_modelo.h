#pragma once
// What the renumbering window reads, checks and writes: the entries of the
// last closed period get one running sequence of numbers in date order.
#include <QDate>
#include <QString>

#include "core/base/resultado.h"

namespace core {
struct entorno;
}

namespace ledger {

class contab_renumera_modelo {
public:
    explicit contab_renumera_modelo(core::entorno& e) : e_(e) {}

    // The refusal that closes the window ("Debe cerrar el Ejercicio
    // Actual...", "Debe cerrar el Ejercicio Anterior..."), else empty and
    // the proposal made.
    core::resultado<QString> abrir();
    // The last closed period as the range to renumber, and the successor of
    // the greatest number dated before it ("0000000001" when none).
    core::resultado<QString> propuesta();

    QDate desde() const { return desde_; }
    QDate hasta() const { return hasta_; }
    // "dd/mm/aaaa - dd/mm/aaaa", or "SIN PERIODO" before a proposal.
    QString texto_periodo() const;

    // The number box on leaving: trimmed, and zeros on the left up to 10.
    static QString completa_numero(const QString& tecleado);

    // Renumbers every entry dated in the range, from inicial, in one
    // transaction; the count of entries. A blank start is refused.
    core::resultado<int> renumerar(const QString& inicial);

private:
    core::entorno& e_;
    QDate desde_;
    QDate hasta_;
};

}  // namespace ledger

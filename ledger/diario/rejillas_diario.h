#pragma once
// The journal hub's two read-only lists over its model: the entries with
// their marks as icons, and the current entry's lines.
#include "ledger/diario/contabilidad_modelo.h"
#include "ledger/rejilla_lectura.h"

namespace ledger {

// The entry list: date, number, description and the four icon columns.
class rejilla_asientos : public rejilla_lectura {
    Q_OBJECT
public:
    rejilla_asientos(const contabilidad_modelo& m, const core::globales& g, QObject* padre = nullptr)
        : rejilla_lectura(padre), m_(m), g_(g) {}
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int s, Qt::Orientation o, int rol) const override;

protected:
    int filas() const override;
    const QStringList& titulos() const override;

private:
    const contabilidad_modelo& m_;
    const core::globales& g_;
};

// The line list: code, reference, concept and amount.
class rejilla_renglones : public rejilla_lectura {
    Q_OBJECT
public:
    explicit rejilla_renglones(const contabilidad_modelo& m, QObject* padre = nullptr) : rejilla_lectura(padre), m_(m) {}
    QVariant data(const QModelIndex& i, int rol) const override;

protected:
    int filas() const override;
    const QStringList& titulos() const override;

private:
    const contabilidad_modelo& m_;
};

}  // namespace ledger

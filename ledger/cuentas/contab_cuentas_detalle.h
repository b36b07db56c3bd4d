#pragma once
// "Movimientos de las Cuentas": the posted lines of one account or of a
// range of accounts, narrowed by dates, each line's entry opened in the
// posted-entry editor.
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/ventana.h"
#include "ledger/cuentas/contab_cuentas_detalle_modelo.h"
#include "ledger/rejilla_lectura.h"
#include "shell/contexto.h"

namespace ledger {

// Opens the posted-entry editor on one entry (fecha, numero) over a parent.
using abre_asiento = std::function<void(QWidget*, QDate, const QString&)>;

class rejilla_mov : public rejilla_lectura {
    Q_OBJECT
public:
    explicit rejilla_mov(const contab_cuentas_detalle_modelo& m, QObject* padre = nullptr) : rejilla_lectura(padre), m_(m) {}
    QVariant data(const QModelIndex& i, int rol) const override;

protected:
    int filas() const override;
    const QStringList& titulos() const override;

private:
    const contab_cuentas_detalle_modelo& m_;
};

class contab_cuentas_detalle : public formkit::ventana {
    Q_OBJECT
public:
    // The first and the last code of the range, either possibly empty.
    // asiento opens the posted-entry editor; the list reloads after it.
    contab_cuentas_detalle(shell::contexto& ctx, const QString& codigo1, const QString& codigo2,
                           abre_asiento asiento, QWidget* padre = nullptr);

    contab_cuentas_detalle_modelo& modelo() { return modelo_; }
    void al_ganar_foco() override;
    void editar_asiento();

    QTableView* lista;
    formkit::caja_fecha* desde;
    formkit::caja_fecha* hasta;
    formkit::boton_fecha* calendario_desde;
    formkit::boton_fecha* calendario_hasta;
    QLineEdit* cuenta;
    QPushButton* editar;

protected:
    void recargar() override;

private:
    void muestra_cuenta();
    shell::contexto& ctx_;
    abre_asiento asiento_;
    contab_cuentas_detalle_modelo modelo_;
    rejilla_mov* rejilla_;
};

}  // namespace ledger

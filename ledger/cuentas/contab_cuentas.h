#pragma once
// The chart window "Cuentas": the accounting chart and the budget chart on
// two pages, with their balances over the chosen period, word search,
// range marking, the account card, deletion, the standard chart import,
// the copy into the budget chart and the movements of the marked accounts.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <functional>

#include "formkit/boton_cmd_img.h"
#include "formkit/ventana.h"
#include "ledger/cuentas/contab_cuentas_detalle.h"
#include "ledger/cuentas/contab_cuentas_modelo.h"
#include "ledger/rejilla_lectura.h"
#include "shell/contexto.h"

namespace ledger {

// The grid of one page over the model's rows; "*" is the selection column.
class rejilla_plan : public rejilla_lectura {
    Q_OBJECT
public:
    explicit rejilla_plan(const contab_cuentas_modelo& m, QObject* padre = nullptr) : rejilla_lectura(padre), m_(m) {}
    QVariant data(const QModelIndex& i, int rol) const override;
    int columna_marca() const;
    void redibuja();

protected:
    int filas() const override;
    const QStringList& titulos() const override;

private:
    const contab_cuentas_modelo& m_;
};

class contab_cuentas : public formkit::ventana {
    Q_OBJECT
public:
    contab_cuentas(shell::contexto& ctx, abre_asiento asiento = {}, QWidget* padre = nullptr);

    contab_cuentas_modelo& modelo() { return modelo_; }
    void al_ganar_foco() override;

    QTabBar* paginas;
    QLineEdit* buscar;
    QToolButton* limpiar;
    QComboBox* periodo;
    QTableView* lista;
    formkit::boton_cmd_img* importar;
    formkit::boton_cmd_img* nuevo;
    formkit::boton_cmd_img* editar;
    formkit::boton_cmd_img* borrar;
    formkit::boton_cmd_img* movimiento;
    formkit::boton_cmd_img* duplicar;

    // The record number of the highlighted row, 0 when none.
    std::int64_t actual() const;
    // A load or its balance refresh is still to come.
    bool ocupada() { return recarga().pendiente() || refresco_.pendiente(); }
    formkit::consulta_diferida& refresco() { return refresco_; }

protected:
    void recargar() override;

private:
    void refrescar();
    void al_cambiar_pagina(int i);
    void al_clic(const QModelIndex& i);
    void abre_ficha(bool es_nuevo);
    void al_borrar();
    void al_importar();
    void al_duplicar();
    void al_movimiento();
    void avisa(const QString& texto);

    shell::contexto& ctx_;
    abre_asiento asiento_;
    contab_cuentas_modelo modelo_;
    rejilla_plan* rejilla_;
    formkit::consulta_diferida refresco_;
};

// Opens the chart window and returns its result, always 2.
int abre_contab_cuentas(shell::contexto& ctx, abre_asiento asiento, QWidget* padre);

}  // namespace ledger

#pragma once
// "Normas de Integración": every rule by number, with the buttons that open
// the rule card for a new or the highlighted rule, delete it after a
// question and duplicate it under the next number. Always returns 2.
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <vector>

#include "formkit/ventana.h"
#include "integration/normas_modelo.h"
#include "ledger/rejilla_lectura.h"
#include "shell/contexto.h"

namespace integration {

class rejilla_normas : public ledger::rejilla_lectura {
    Q_OBJECT
public:
    explicit rejilla_normas(const std::vector<norma>& filas, QObject* padre = nullptr)
        : rejilla_lectura(padre), filas_(filas) {}
    QVariant data(const QModelIndex& i, int rol) const override;

protected:
    int filas() const override { return static_cast<int>(filas_.size()); }
    const QStringList& titulos() const override;

private:
    const std::vector<norma>& filas_;
};

class integra_normas : public formkit::ventana {
    Q_OBJECT
public:
    explicit integra_normas(shell::contexto& ctx, QWidget* padre = nullptr);

    void nuevo();
    void editar();
    void borrar();
    void duplicar();

    // Opens the rule card with "NUEVO" or "EDITAR" over the window and returns
    // its result; tests may act on the real card through it.
    std::function<int(const QString& modo, const norma& actual)> abre_ficha;

    QTableView* lista;
    QPushButton* boton_nuevo;
    QPushButton* boton_editar;
    QPushButton* boton_borrar;
    QPushButton* boton_duplicar;
    const std::vector<norma>& filas() const { return filas_; }
    // The highlighted rule, or none.
    const norma* actual() const;

protected:
    void recargar() override;

private:
    void avisa(const QString& texto, double segundos = 0);
    void ficha(bool es_nuevo);

    shell::contexto& ctx_;
    std::vector<norma> filas_;
    rejilla_normas* rejilla_;
};

// Opens the list over padre and waits; always 2, so the hub reloads.
int abre_integra_normas(shell::contexto& ctx, QWidget* padre);

}  // namespace integration

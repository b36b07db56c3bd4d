#pragma once
// "Periodo Inicial": the user fixes the first day of the company's first
// period; the last day follows from the one-year rule and cannot be typed.
#include <QLineEdit>

#include "formkit/boton_fecha.h"
#include "formkit/caja_fecha.h"
#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace ledger {

class contab_periodo : public formkit::ventana {
    Q_OBJECT
public:
    explicit contab_periodo(shell::contexto& ctx, QWidget* padre = nullptr);

    // A new start: the end follows, or the user is told why not. tecleada:
    // the user typed it, so the focus stays in the box after a refusal.
    bool cambia_inicio(bool tecleada);
    void guardar() override;

    formkit::caja_fecha* inicio;
    QLineEdit* final;
    formkit::boton_fecha* calendario;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void avisa(const QString& texto);
    shell::contexto& ctx_;
    bool abierta_ = false;
};

// The hub's "Fijar Periodo": the rights test `contab_periodo`, then the
// window only while periodo holds at most one row; each refusal is told.
// 1 after the dates were saved, else 0.
int abre_contab_periodo(shell::contexto& ctx, QWidget* padre);

}  // namespace ledger

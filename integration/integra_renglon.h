#pragma once
// "Renglón de Asiento": one line of an integration template, naming the
// rule it applies. "Guardar" shows only while the rule number names a rule;
// the check runs at opening, on leaving the number and after a search, and
// again on "Guardar". Result: 1 created, 2 edited, and 2 also when closed
// without saving.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "integration/integra_modelo.h"
#include "shell/contexto.h"

namespace integration {

class integra_renglon : public formkit::ventana {
    Q_OBJECT
public:
    // modo: "NUEVO,t_int,t_intr" or "EDITAR,t_int,t_intr"; new when it holds
    // "NUEVO". plantilla: the number of the template the line belongs to;
    // actual: the line edited (its registro).
    integra_renglon(shell::contexto& ctx, const QString& modo, const QString& plantilla, const renglon_integra& actual,
                    QWidget* padre = nullptr);

    void valida_norma();
    void guardar() override;
    void pide_cierre() override;

    // The rule search: the chosen number, empty when closed without a
    // choice; tests replace it.
    std::function<QString(QWidget*)> elige_norma;

    bool swnuevo;
    QLineEdit* nnorma;
    QPushButton* lupa;
    QLabel* descripcion;  // the rule's name, or the warning
    QLineEdit* referencia;
    QLineEdit* concepto;
    QLineEdit* signo;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    shell::contexto& ctx_;
    renglon_integra linea_;
};

}  // namespace integration

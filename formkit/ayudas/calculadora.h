#pragma once
// The pop-up calculator: a thin window over calculadora_modelo. Each
// key button is named as the model names it; typed characters press the
// button they stand for, and the focus always goes back to "=".
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <map>

#include "core/datos/entorno.h"
#include "formkit/ayudas/calculadora_modelo.h"
#include "formkit/servicios_ventanas.h"
#include "formkit/ventana.h"

namespace formkit {

class calculadora : public ventana {
    Q_OBJECT
public:
    calculadora(core::entorno& e, servicios_ventanas& srv, QWidget* padre = nullptr);

    calculadora_modelo& modelo() { return modelo_; }
    QPushButton* boton(const QString& nombre) const;

    QLineEdit* calculando;
    QLineEdit* resultado;
    QLineEdit* retorno;  // hidden: the expression the history window gave back
    QPushButton* igual;
    QPushButton* mresulta;
    QPushButton* copiar;
    QToolButton* historial;

    // "MR" while the memory holds something, and while it is empty.
    static QColor color_memoria_ocupada() { return QColor(0, 128, 192); }
    static QColor color_memoria_vacia() { return QColor(240, 240, 240); }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pulsa(const QString& nombre);
    void al_copiar();
    void al_historial();
    void muestra();

    core::entorno& e_;
    servicios_ventanas& srv_;
    calculadora_modelo modelo_;
    std::map<QString, QPushButton*> botones_;
};

}  // namespace formkit

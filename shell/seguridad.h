#pragma once
// The login: a user from the list, his password, three attempts and a
// 50-second countdown. Tells the welcome window the outcome in la_etapa.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "formkit/backtime.h"
#include "formkit/fechahora.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace shell {

class seguridad : public formkit::ventana {
    Q_OBJECT
public:
    explicit seguridad(contexto& ctx, QWidget* padre = nullptr);

    void confirma();
    void al_ganar_foco() override;
    void pide_cierre() override;
    void done(int r) override;

    int xcuenta() const { return xcuenta_; }
    double lapso() const { return pasos_ * 0.20; }

    QComboBox* usuario;
    QLineEdit* clave;
    QPushButton* confirmar;
    formkit::backtime* cuenta;
    formkit::solohora* hora;
    QTimer* reloj;  // the countdown, 100 ms

private:
    void carga_lista();
    void tic();
    contexto& ctx_;
    int xcuenta_ = 0;
    int pasos_ = 0;
    bool cerrada_ = false;
};

// The line of the marker file that names the user to preselect, trimmed
// and in upper case; empty when there is no marker.
QString usuario_automatico(const QString& carpeta_programa);

}  // namespace shell

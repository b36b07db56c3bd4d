#pragma once
// The main window: menu, company banner, status line and background; it
// opens the hubs and ends the program when the exit switch is found set.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <array>
#include <functional>

#include "formkit/barra.h"
#include "formkit/fechahora.h"
#include "formkit/titulo.h"
#include "formkit/ayudas/atajo_calculadora.h"
#include "shell/contexto.h"

namespace shell {

// The clock label: hours and minutes on the 12-hour clock, no am/pm.
QString hora_12(const QTime& t);

// "{ Equipo Principal } - { Ubicación: ... } - { USER }".
QString linea_estado(const core::globales& g);

class inicio : public QDialog {
    Q_OBJECT
public:
    explicit inicio(contexto& ctx, QWidget* padre = nullptr);

    // The five entries, top to bottom, and what each does.
    enum entrada { contabilidad, reportes, integracion, opciones, salir };
    void elige(entrada cual);
    void abre_empresas();
    void doble_clic_fondo();
    // The arrow at the panel's head: collapses to the caption or expands.
    void pulsa_flecha();

    // Opens a child window: focus lost, the child, then the activation.
    void hija(const std::function<void()>& abrir);
    void activa();
    void al_perder_foco();

    static constexpr int menubajo = 81;
    const QColor colormenu{100, 200, 250};
    const QString xss = QStringLiteral(" } - { ");

    QString evento;
    bool cambiofondo = false;
    QString elfondo;
    int menualto = 0;

    formkit::titulo* tira;
    QLabel* banner;
    QLabel* fondo;
    QFrame* menu;
    QLabel* leyenda;
    std::array<QPushButton*, 5> entradas{};
    QPushButton* empresas;
    QPushButton* flecha;
    QLabel* hora;
    formkit::fechahora* fecha;  // shown while the pointer is over the clock
    QTimer* oculta_fecha;       // 200 ms after the pointer leaves
    QTimer* pasos;              // panel slides and menu steps, 5 ms each
    QLabel* estado;
    formkit::barra* pie;
    QTimer* reloj;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override { elige(salir); }

private:
    void coloca();
    void rehace_menu();
    void muestra_fondo();
    void termina();
    void paso();
    enum class movimiento { ninguno, abre_menu, cierra_menu, saca_fecha };
    movimiento mueve_ = movimiento::ninguno;
    QSize tam_fecha_;
    contexto& ctx_;
    formkit::atajo_calculadora* tecla_;
    bool mostrada_ = false;
    bool terminada_ = false;
};

}  // namespace shell

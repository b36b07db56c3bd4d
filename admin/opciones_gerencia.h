#pragma once
// "Opciones del Sistema": the administration menu. It shows the company and
// the installation profile, opens each task behind its rights test, and
// ends the program when a settings change has raised the exit switch.
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class opciones_gerencia : public formkit::ventana {
    Q_OBJECT
public:
    explicit opciones_gerencia(shell::contexto& ctx, QWidget* padre = nullptr);

    // Option 1 to 7, as its button does.
    void elige(int numero);

    void al_ganar_foco() override;
    void done(int r) override;

    QLineEdit* empresa;
    QLineEdit* rif;
    QLineEdit* perfil;
    std::array<QPushButton*, 7> botones{};
    // Present and never shown.
    QPushButton* apariencia;
    QPushButton* recalcular_saldos;
    QPushButton* retasas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abre(int numero);
    void pendiente(const QString& leyenda);
    shell::contexto& ctx_;
    bool cerrada_ = false;
};

// The main window's "4. Opciones" (after its own rights test).
void abre_opciones_gerencia(shell::contexto& ctx, QWidget* padre);

}  // namespace admin

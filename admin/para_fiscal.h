#pragma once
// "Parámetros Impresora y Sistema": the settings rows of the system, the
// fiscal printer, this machine and the company's counters, each control
// bound to its field and written when the user leaves it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <optional>
#include <vector>

#include "admin/para_fiscal_modelo.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace admin {

class para_fiscal : public formkit::ventana {
    Q_OBJECT
public:
    explicit para_fiscal(shell::contexto& ctx, QWidget* padre = nullptr);

    // The platform's dialogs; tests answer them.
    std::function<std::optional<QString>(QWidget*)> elige_impresora;             // nothing when cancelled
    std::function<std::optional<QString>(QWidget*, const QString&)> elige_fuente;  // "name,size,style"
    // A folder ending in its separator; empty when cancelled.
    std::function<QString(QWidget*, const QString& texto, const QString& titulo, const QString& inicio)> elige_carpeta;

    void done(int r) override;

    para_fiscal_modelo modelo;
    QTabWidget* paginas;
    // Sistema
    QLineEdit *moneda, *monedadia, *f_precio, *impresora, *fpago, *fpcredi, *fpdivisa;
    QPushButton *formula, *busca_impresora;
    QRadioButton *unica, *multiempresa;
    QCheckBox* contribuye;
    // Impresora Fiscal
    QComboBox *modelo_impresora, *conexion, *puerto;
    QLineEdit *pie1, *pie2, *pie3, *maquina, *ip, *puerta, *salida_fiscal, *tf_lm, *tf_lc;
    QPushButton* busca_salida;
    QGroupBox *caja_modelo2, *caja_modelo3;
    QCheckBox* bits32;
    // Ticket Comanda
    QLineEdit *tiquera, *fuente;
    QPushButton *busca_tiquera, *busca_fuente;
    QSpinBox *ancho, *an_01, *an_02, *an_03, *an_04, *an_05, *avance;
    // Contadores
    QLineEdit* com_ret;
    QPushButton* actualizar;
    QGroupBox* contadores_fiscales;  // never shown
    // Estación
    QCheckBox* estacion;
    QLabel* titulo_estacion;
    QGroupBox *caja_estacion, *caja_fondos;
    QLineEdit *carpeta, *numero, *nombre, *fondos;
    QPushButton *busca_carpeta, *busca_fondos;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct enlace {
        QWidget* control;
        QString tabla;
        QString campo;
    };
    QWidget* pagina_sistema();
    QWidget* pagina_impresora();
    QWidget* pagina_ticket();
    QWidget* pagina_contadores();
    QWidget* pagina_estacion();
    // Shows the field in the control and writes it back when the user leaves it.
    void liga(QWidget* control, const QString& tabla, const QString& campo);
    const enlace* enlace_de(const QWidget* control) const;
    // The control's value into its field; a refused write says so and the
    // control shows what is stored.
    bool graba(QWidget* control);
    void graba_valor(const QString& tabla, const QString& campo, const core::valor& v);
    void muestra(QWidget* control);
    void elige_modelo(int item);
    void muestra_modelo(int item);
    void muestra_estacion();
    bool revisa_carpeta();
    void no_grabado();
    shell::contexto& ctx_;
    std::vector<enlace> enlaces_;
    bool cerrada_ = false;
};

// Option "1. Impresora y Sistema", after its notice.
void abre_para_fiscal(shell::contexto& ctx, QWidget* padre);

}  // namespace admin

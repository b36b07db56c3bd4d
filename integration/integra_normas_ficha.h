#pragma once
// "Ficha Norma de Integración": one integration rule. The number and the
// account are checked when their boxes are left and again on "Guardar",
// which shows only while the account is a detail account. Field pickers
// over the source and annex files and an operator palette help write the
// rule's texts; none of them is evaluated here. Result: 0 nothing saved,
// 1 created, 2 edited.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "formkit/boton_guardar.h"
#include "formkit/ventana.h"
#include "integration/campos_norma.h"
#include "integration/normas_modelo.h"
#include "shell/contexto.h"

namespace integration {

// The palette's texts, in button order: each with one blank either side.
const std::vector<QString>& textos_paleta();

class integra_normas_ficha : public formkit::ventana {
    Q_OBJECT
public:
    // modo: new when it holds "NUEVO"; otherwise actual (its registro) is edited.
    integra_normas_ficha(shell::contexto& ctx, const QString& modo, const norma& actual, QWidget* padre = nullptr);

    bool revisa_numero();
    void valida_cuenta();
    void guardar() override;
    void pide_cierre() override;
    // The palette button i (0-based).
    void opera(int i);
    // The expression box that last had the focus, or empty.
    const QString& edita() const { return edita_; }

    // The services that open windows over the card; tests replace them.
    std::function<QString(QWidget*)> elige_cuenta;                        // account code, empty when none
    std::function<QString(QWidget*)> elige_archivo;                       // full path, empty when cancelled
    std::function<QString(QWidget*, const QStringList&)> elige_campo;     // entry, empty when none

    bool swnuevo;
    QLineEdit* numero;
    QLineEdit* nombre;
    QLineEdit* codigo;
    QPushButton* lupa;
    QLabel* nombre_cuenta;
    QLineEdit* origen;
    QPushButton* boton_origen;
    QLineEdit* fecha;
    QPushButton* elige_fecha;
    QLineEdit* campo;
    QPushButton* elige_monto;
    QPlainTextEdit* condicion;
    QPushButton* campos_condicion;
    QPlainTextEdit* referencia;
    QPushButton* campos_referencia;
    QPlainTextEdit* concepto;
    QPushButton* campos_concepto;
    QLineEdit* anexo1;
    QPushButton* boton_anexo1;
    QLineEdit* anexo2;
    QPushButton* boton_anexo2;
    std::vector<QPushButton*> paleta;
    formkit::boton_guardar* graba;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void avisa(const QString& texto);
    void marca(QWidget* caja);
    void carpeta(QLineEdit* caja);
    void elige(destino_campos d, QWidget* caja);
    norma toma() const;

    shell::contexto& ctx_;
    std::int64_t registro_;
    QString edita_;
    std::vector<QPlainTextEdit*> expresiones_;
};

}  // namespace integration

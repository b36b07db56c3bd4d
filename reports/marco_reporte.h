#pragma once
// The frame every report window is built on: the title bar whose close
// button (and Esc) cancels, a "Parámetros del Informe:" form of date boxes
// with their calendar buttons, quick ranges, account boxes with their
// picker, switches and option groups, and "Generar Reporte", which runs the
// window's own steps and leaves the window open.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>

#include "core/base/resultado.h"
#include "formkit/boton_fecha.h"
#include "formkit/boton_si_no.h"
#include "formkit/caja_fecha.h"
#include "formkit/ventana.h"
#include "shell/contexto.h"

namespace core::informe {
class dispositivos;
}

namespace reports {

class marco_reporte : public formkit::ventana {
    Q_OBJECT
public:
    marco_reporte(shell::contexto& ctx, const QString& nombre, const QString& leyenda, QWidget* padre = nullptr);

    // The pickers; tests answer them. elige_fecha gives a null date on Esc,
    // elige_cuenta an empty text when closed without a choice.
    std::function<QDate(QDate, QWidget*)> elige_fecha;
    std::function<QString(QWidget*)> elige_cuenta;
    // Printers and preview; null for the system's.
    core::informe::dispositivos* dispositivos = nullptr;

    // Building blocks, one row of the form each, named for the tests.
    formkit::caja_fecha* agrega_fecha(const QString& etiqueta, const QString& nombre);
    QComboBox* agrega_rangos(formkit::caja_fecha* desde, formkit::caja_fecha* hasta, bool con_todo);
    QLineEdit* agrega_cuenta(const QString& etiqueta, const QString& nombre);
    QCheckBox* agrega_interruptor(const QString& etiqueta, const QString& nombre);
    QButtonGroup* agrega_opciones(const QString& titulo, const QString& nombre, const QStringList& opciones);
    // "Nivel del Reporte:", one digit from 3 to 9, 3 at opening.
    QSpinBox* agrega_nivel();
    QPushButton* agrega_generar();
    QFormLayout* parametros() const { return parametros_; }

    // The box's date; null when empty or not a date.
    static QDate fecha_de(const formkit::caja_fecha* caja) { return caja ? caja->fecha() : QDate(); }
    // The button beside a box (calendar or picker), by the box's name.
    QWidget* boton_de(const QString& caja) const;

    void pulsa_calendario(formkit::caja_fecha* caja);
    void pulsa_buscar(QLineEdit* caja);
    void elige_rango(int entrada);
    // "Generar Reporte": the window's steps, no exception let out.
    void generar_reporte();

protected:
    virtual void generar() = 0;
    // A message that stays until the user closes it.
    void avisa(const QString& texto);
    // libror, libro and cuenta open; otherwise "Error al abrir los archivos..." and false.
    bool abre_libros();
    // Whether a model's run has rows to print; otherwise the window has said
    // why: its fault, or sin_filas when there were none.
    bool hay_filas(const core::resultado<bool>& hay, const QString& sin_filas);
    void showEvent(QShowEvent* e) override;

    shell::contexto& ctx_;

private:
    QFormLayout* parametros_;
    QComboBox* rangos_ = nullptr;
    formkit::caja_fecha* desde_ = nullptr;
    formkit::caja_fecha* hasta_ = nullptr;
    bool colocada_ = false;
};

// A report window of a later stage: its caption and frame, nothing to generate yet.
class reporte_pendiente : public marco_reporte {
    Q_OBJECT
public:
    reporte_pendiente(shell::contexto& ctx, const QString& nombre, const QString& leyenda, QWidget* padre = nullptr);

protected:
    void generar() override {}
};

}  // namespace reports

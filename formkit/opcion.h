#pragma once
// The confirmation window: one question, one consent button whose caption
// the caller gives, no refusal button (Esc or the close button decline).
// What the caller wants done on consent is a callable, run by the window
// inside one transaction: all of it lands, or nothing of it stays.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/base/resultado.h"
#include "core/base/servicios.h"
#include "core/datos/sqlite.h"
#include "formkit/ventana.h"

namespace formkit {

using acciones = std::function<core::hecho()>;

// Runs the actions inside one transaction on db (plainly when db is null):
// they all land or none stays. A thrown exception is a failure like any other.
core::hecho ejecuta_en_transaccion(const acciones& elmacro, core::conexion* db);

class opcion : public ventana {
    Q_OBJECT
public:
    // Without acciones: 1 on consent, 0 on refusal. With them (run on db,
    // failures told through srv): 1 when they all ran, 0 otherwise.
    opcion(const QString& pregunta, const QString& leyenda, acciones elmacro = {}, core::conexion* db = nullptr,
           core::servicios* srv = nullptr, QWidget* padre = nullptr);

    void al_ganar_foco() override;
    int retorno() const { return resultado(); }

    QLabel* pregunta;
    QPushButton* consiente;
    QTimer* entrada;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void al_consentir();
    void centra();
    acciones elmacro_;
    core::conexion* db_;
    core::servicios* srv_;
    QWidget* area_;
};

// Opens the window, waits for it and returns its result.
int abre_opcion(const QString& pregunta, const QString& leyenda, acciones elmacro = {},
                core::conexion* db = nullptr, core::servicios* srv = nullptr, QWidget* padre = nullptr);

}  // namespace formkit

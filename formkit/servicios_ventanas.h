#pragma once
// The platform's message boxes behind the boxes the core asks for, and the
// program's message, notice and confirmation windows for the windows of
// the kit.
#include <QPointer>
#include <QWidget>

#include "core/base/servicios.h"
#include "formkit/opcion.h"

namespace formkit {

class servicios_ventanas : public core::servicios {
public:
    // padre: the window the boxes open over; without one they open over the
    // window in front, so that closing a box never leaves the program
    // without a window of its own.
    explicit servicios_ventanas(QWidget* padre = nullptr) : padre_(padre) {}
    void pon_padre(QWidget* padre) { padre_ = padre; }

    // A message box with its title, icon and OK; returns once it closed.
    void aviso(const QString& titulo, const QString& texto, core::icono i) override;
    // A message box with its title, icon, buttons and default button.
    core::respuesta pregunta(const QString& titulo, const QString& texto, core::botones b, core::icono i,
                             core::respuesta defecto) override;

    // mensaje02 or mensaje_amplio; always true.
    virtual bool mensaje(const QString& texto, double segundos = 0);
    // The notice gate; true when the user pressed "Aceptar".
    virtual bool aviso_sistema(const QString& texto);
    // The confirmation window with what to do on consent (in one transaction on db).
    virtual int opcion(const QString& pregunta, const QString& leyenda, acciones elmacro = {},
                       core::conexion* db = nullptr);

protected:
    QWidget* padre() const;

private:
    QPointer<QWidget> padre_;
};

// The two wrappers every window calls: a message (closing by itself after
// the given seconds; 0 waits for the user) and a question that runs its
// statements on consent.
inline bool f_mmm(servicios_ventanas& s, const QString& texto = QStringLiteral("Verifique la información"),
                  double segundos = 0) {
    return s.mensaje(texto, segundos);
}
inline int f_ooo(servicios_ventanas& s, const QString& pregunta, acciones elmacro = {}, const QString& leyenda = {},
                 core::conexion* db = nullptr) {
    return s.opcion(pregunta, leyenda, std::move(elmacro), db);
}

}  // namespace formkit

#pragma once
// The program's QApplication: its notify() is the last resort of the error
// box, for an exception that an event handler let through.
#include <QApplication>

namespace core {
struct entorno;
}

class aplicacion : public QApplication {
public:
    aplicacion(int& argc, char** argv);
    // The running program; until it is set, nothing is caught here.
    void pon_entorno(core::entorno* e) { e_ = e; }
    bool notify(QObject* receptor, QEvent* evento) override;

private:
    core::entorno* e_ = nullptr;
};

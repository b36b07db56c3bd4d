#pragma once
// A generated company book for benchmarks: an installation folder with N
// accounts in a realistic code tree and M entries of 2 to 6 lines over
// several years, written straight into the company's tables.
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "core/base/servicios.h"
#include "core/datos/entorno.h"

namespace bench_apoyo {

struct tamano_libro {
    int cuentas = 5000;
    int asientos = 100000;
    int anios = 3;
    int empresas = 1;  // companies in xcontrol; the book goes to company 1
    // Every entry an invoice of 10 lines, types 1 to 5 among them: 19 in 20
    // purchases, the rest sales, the invoice dated up to 5 days earlier.
    bool facturas = false;
};

class libro_generado {
public:
    explicit libro_generado(const tamano_libro& t);
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }
    // A program started on the folder (the real start-up).
    std::unique_ptr<core::entorno> arrancar();
    core::servicios_guion& srv() { return srv_; }
    int lineas() const { return lineas_; }

private:
    QTemporaryDir dir_;
    core::servicios_guion srv_;
    int lineas_ = 0;
};

// Detail account codes of a tree of 6 levels, as "1.1.01.01.001.0001".
QStringList codigos_detalle(int cuantas);

}  // namespace bench_apoyo

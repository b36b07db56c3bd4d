#pragma once
// Shared by the reports' tests: a started program with lines and accounts
// written straight into the company, and devices that keep the pages a
// report would have previewed.
#include <QDate>
#include <QStringList>
#include <vector>

#include "core/informe/dispositivos.h"
#include "tests/shell/apoyo_shell.h"

namespace prueba {

// A preview that lays the whole report out and keeps its pages.
class previas_guion : public core::informe::dispositivos {
public:
    std::optional<QString> elegir_impresora() override { return QStringLiteral("prueba"); }
    void vista_previa(core::informe::composicion& c, const QString&, const core::informe::ventana_previa&) override {
        EXPECT_TRUE(c.terminar().ok());
        docs.push_back(c.doc());
    }
    core::hecho imprimir(const core::informe::documento& d, const QString&) override {
        docs.push_back(d);
        return {};
    }
    void abrir_archivo(const QString&) override {}

    std::vector<core::informe::documento> docs;
};

// Every text laid out on every page, in order.
QStringList textos_doc(const core::informe::documento& d);

struct libro_prueba : banco {
    void cuenta(const QString& codigo, const QString& nombre);
    void linea(const QString& codigo, QDate fecha, double monto, bool actual = true);
};

}  // namespace prueba

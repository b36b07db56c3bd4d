#pragma once
// A program started on a fresh installation, for the language's tests that
// read real tables; sql() fills them.
#include <gtest/gtest.h>

#include "tests/apoyo/instalacion_prueba.h"

namespace prueba_expr {

class con_programa : public ::testing::Test {
protected:
    void SetUp() override {
        e = ins.arrancar(srv);
        ASSERT_TRUE(e);
    }
    void sql(const char* texto) {
        auto h = e->datos.db().ejecuta(QString::fromUtf8(texto));
        ASSERT_TRUE(h.ok()) << h.error().detalle.toStdString();
    }

    prueba::instalacion_prueba ins;
    core::servicios_guion srv;
    std::unique_ptr<core::entorno> e;
};

}  // namespace prueba_expr

// One QApplication for every case, and the kit set to a fast clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "formkit/kit.h"
#include "tests/formkit/apoyo_kit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (CTest's discovery) needs no screen.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    formkit::config().escala_tiempo = prueba::escala_prueba;
    // Pictures from a folder that holds none, so every control must cope
    // with a missing picture.
    formkit::config().carpetas_recursos = {QStringLiteral("/nonexistent")};
    return RUN_ALL_TESTS();
}

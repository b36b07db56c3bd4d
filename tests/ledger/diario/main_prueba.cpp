// One QApplication for every case, the kit on a fast clock and no pictures.
#include <gtest/gtest.h>

#include <QApplication>

#include "formkit/kit.h"
#include "tests/shell/apoyo_shell.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    formkit::config().escala_tiempo = prueba::escala_shell;
    formkit::config().animar = false;
    formkit::config().carpetas_recursos = {QStringLiteral("/nonexistent")};
    return RUN_ALL_TESTS();
}

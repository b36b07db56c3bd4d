# Chart of accounts: models on a real installation, then the windows.
tarvo_prueba(prueba_cuentas
  cuentas/apoyo_cuentas.cpp
  cuentas/plan_test.cpp
  cuentas/movimientos_test.cpp
  cuentas/ventanas_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

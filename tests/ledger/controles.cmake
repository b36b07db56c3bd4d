# Every ledger window checked as a user meets it.
tarvo_prueba(prueba_controles_ledger
  cuentas/apoyo_cuentas.cpp
  cierres/apoyo_cierres.cpp
  diario/apoyo_diario.cpp
  controles/controles_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

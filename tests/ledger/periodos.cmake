# Accounting periods and the contacts directory: the rules, the models on a
# real installation, then the windows.
tarvo_prueba(prueba_periodos
  periodos/periodos_test.cpp
  periodos/listin_test.cpp
  periodos/seleccion_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

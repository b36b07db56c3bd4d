# Accounting periods: the rules, the model on a real installation, then the
# window; and the selected period.
tarvo_prueba(prueba_periodos
  periodos/periodos_test.cpp
  seleccion_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

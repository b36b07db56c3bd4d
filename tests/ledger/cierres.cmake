# Closings: the models on a real installation, then the windows.
tarvo_prueba(prueba_cierres
  cierres/apoyo_cierres.cpp
  cierres/cierre_test.cpp
  cierres/renumera_test.cpp
  cierres/duplicar_test.cpp
  cierres/ventanas_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

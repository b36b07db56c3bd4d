# Journal: the entry tables on a real installation, then the cards.
tarvo_prueba(prueba_diario
  cuentas/apoyo_cuentas.cpp
  cierres/apoyo_cierres.cpp
  diario/apoyo_diario.cpp
  asientos_test.cpp
  diario/compro_test.cpp
  diario/renglon_test.cpp
  diario/renglon_ventana_test.cpp
  diario/contabilidad_test.cpp
  diario/contabilidad_ventana_test.cpp
  diario/asiento_test.cpp
  diario/fechas_ventana_test.cpp
  diario/salida_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

# Two stations and killed writers: forked processes, no windows.
tarvo_prueba(prueba_diario_estaciones estaciones_test.cpp LIBS ledger)

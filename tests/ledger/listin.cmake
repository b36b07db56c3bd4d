# The contacts directory: its checks and writes on a real installation, then
# the windows.
tarvo_prueba(prueba_listin
  listin/listin_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/shell/main_prueba.cpp
  LIBS ledger apoyo_ventanas Qt6::Test)

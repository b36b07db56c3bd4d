# Accounting periods and the contacts directory.
list(APPEND fuentes_ledger
  periodos.cpp
  contab_periodo_modelo.cpp
  contab_periodo.cpp
  listin_modelo.cpp
  listin_ficha.cpp
  listin.cpp
)

# Chart of accounts: the chart window, the account card and the movements.
list(APPEND fuentes_ledger
  plan_cuentas.cpp
  plan_periodos.cpp
  plan_vista.cpp
  contab_cuentas_modelo.cpp
  contab_cuentas.cpp
  contab_cuentas_ficha_modelo.cpp
  contab_cuentas_ficha.cpp
  contab_cuentas_detalle_modelo.cpp
  contab_cuentas_detalle.cpp
)

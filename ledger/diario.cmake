# Journal: the entry tables, the journal hub, the entry header card and the
# entry line card.
list(APPEND fuentes_ledger
  sentencias.cpp
  asientos.cpp
  asientos_ventanas.cpp
  contab_compro_modelo.cpp
  contab_compro.cpp
  contab_renglon_modelo.cpp
  contab_renglon.cpp
  contabilidad_modelo.cpp
  contabilidad.cpp
)

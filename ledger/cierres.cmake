# Closings: the year-end closing and its annulment, the renumbering of a
# closed year and the duplication of an entry.
list(APPEND fuentes_ledger
  contab_cierre_confirma.cpp
  contab_cierre_modelo.cpp
  contab_cierre_anula.cpp
  contab_cierre.cpp
  contab_renumera_modelo.cpp
  contab_renumera.cpp
  contab_duplicar_modelo.cpp
  contab_duplicar.cpp
  contab_asiento_modelo.cpp
  contab_asiento.cpp
)

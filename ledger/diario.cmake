# Journal: the entry tables, the entry header card and the entry line card.
list(APPEND fuentes_ledger
  asientos.cpp
)

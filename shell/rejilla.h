#pragma once
// The read-only list grid of the shell's windows: whole-row highlight,
// one row at a time, no cell editing.
#include <QStringList>
#include <QTableWidget>

namespace shell {

QTableWidget* rejilla_lista(const QStringList& titulos);
// Shows one text per cell, row i.
void pon_fila(QTableWidget* r, int i, const QStringList& textos);

}  // namespace shell

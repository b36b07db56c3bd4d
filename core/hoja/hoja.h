#pragma once
// One sheet of a workbook as our readers give it: the cells that hold a
// value, row by row, each with the kind the spreadsheet gave it.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "core/base/resultado.h"

namespace core {

struct celda {
    enum class clase : unsigned char { vacia, texto, numero, logico, fecha, fecha_hora, moneda, error };
    clase tipo = clase::vacia;
    double numero = 0;  // numbers and money, logicals as 0/1, dates as their serial
    QString texto;      // texts; dates as ISO text
};

struct fila_hoja {
    int numero = 0;  // 1-based sheet row
    std::vector<std::pair<int, celda>> celdas;  // by 1-based column, ascending
};

struct hoja {
    QString nombre;
    std::vector<fila_hoja> filas;  // rows holding a value, ascending
    int ultima_fila = 0;           // the used range, from row 1 and column 1
    int ultima_columna = 0;

    // The cell at a 1-based row and column; nullptr when it holds nothing.
    const celda* en(int fila, int columna) const;
    // Files list cells in order; a few writers do not. Sorts and merges.
    void ordena();
};

// Reads a workbook (XLSX or XLS, told apart by its bytes). nombre_hoja picks
// a sheet by name; empty gives the active sheet (the first one unless the
// workbook says otherwise). archivo names the file in messages.
resultado<hoja> leer_libro(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja = {});

}  // namespace core

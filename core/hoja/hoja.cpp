/*
 * Looks up cells, puts sheets in order and picks the workbook reader. Rows and cells may be
 * gathered in file order, but ordena must run before en is used, because en does a binary search
 * by row and then by column. leer_libro returns the chosen reader's sheet or failure, and turns
 * exceptions into failures too.
 */
#include "core/hoja/hoja.h"

#include <algorithm>
#include <exception>

#include "core/hoja/lector_xls.h"
#include "core/hoja/lector_xlsx.h"

namespace core {

const celda* hoja::en(int fila, int columna) const {
    auto f = std::lower_bound(filas.begin(), filas.end(), fila, [](const fila_hoja& a, int n) { return a.numero < n; });
    if (f == filas.end() || f->numero != fila) return nullptr;
    auto c = std::lower_bound(f->celdas.begin(), f->celdas.end(), columna,
                              [](const std::pair<int, celda>& a, int n) { return a.first < n; });
    if (c == f->celdas.end() || c->first != columna) return nullptr;
    return &c->second;
}

void hoja::ordena() {
    auto por_numero = [](const fila_hoja& a, const fila_hoja& b) { return a.numero < b.numero; };
    auto por_columna = [](const std::pair<int, celda>& a, const std::pair<int, celda>& b) { return a.first < b.first; };
    // The sort must be stable: repeats of a row stay in file order, so that the last value written
    // to a cell is the one kept below.
    std::stable_sort(filas.begin(), filas.end(), por_numero);
    std::vector<fila_hoja> unidas;
    for (fila_hoja& f : filas) {
        // Rows listed as 3, 5, 3 have been sorted to 3, 3, 5 by now, and the second 3 adds its
        // cells to the first.
        if (!unidas.empty() && unidas.back().numero == f.numero) {
            for (auto& c : f.celdas) unidas.back().celdas.push_back(std::move(c));
        } else {
            unidas.push_back(std::move(f));
        }
    }
    ultima_fila = ultima_columna = 0;
    for (fila_hoja& f : unidas) {
        std::stable_sort(f.celdas.begin(), f.celdas.end(), por_columna);
        // A cell written twice keeps its last value.
        std::vector<std::pair<int, celda>> unicas;
        for (auto& c : f.celdas) {
            if (!unicas.empty() && unicas.back().first == c.first) unicas.back() = std::move(c);
            else unicas.push_back(std::move(c));
        }
        f.celdas = std::move(unicas);
        // A row without cells stays in filas but does not widen the used range.
        if (!f.celdas.empty()) {
            ultima_fila = std::max(ultima_fila, f.numero);
            ultima_columna = std::max(ultima_columna, f.celdas.back().first);
        }
    }
    filas = std::move(unidas);
}

resultado<hoja> leer_libro(const QByteArray& datos, const QString& archivo, const QString& nombre_hoja) {
    // No exception leaves the readers: memory or a thread refused is a failure like any other.
    try {
        // The opening bytes decide, not the file's extension, so a renamed workbook still reaches
        // the matching reader.
        if (datos.startsWith("PK")) return leer_xlsx(datos, archivo, nombre_hoja);
        if (datos.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) return leer_xls(datos, archivo, nombre_hoja);
    } catch (const std::exception& e) {
        return hacer_fallo(clase_fallo::interno, QStringLiteral("No hay recursos suficientes para leer el archivo %1").arg(archivo),
                           archivo, QString::fromLocal8Bit(e.what()));
    }
    return hacer_fallo(clase_fallo::formato, QStringLiteral("El archivo %1 no es un libro de Excel (XLS o XLSX)").arg(archivo),
                       archivo);
}

}  // namespace core

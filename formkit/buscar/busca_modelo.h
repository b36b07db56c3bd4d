#pragma once
// What a search-and-pick window reads, lists and returns, without widgets.
// Opening reads the source rows that meet FILTRO once, in ORDENADO order,
// into the list copy (the alias followed by "_01"), each row with its
// BUSCANDO text already evaluated; a keystroke then only asks the copy for
// the rows whose text holds the typed text. Field names are checked against
// the table's real columns, and FILTRO, BUSCANDO, RETORNO and OTRO VALOR go
// through the expression language: no text of the tag string becomes SQL.
#include <QString>
#include <memory>
#include <vector>

#include "core/base/resultado.h"
#include "core/base/valor.h"
#include "core/datos/entorno.h"
#include "core/datos/estructura.h"
#include "core/expr/ambito.h"
#include "core/expr/fuentes.h"
#include "formkit/buscar/lista_busca.h"
#include "formkit/buscar/opciones_busca.h"

namespace formkit {

class busca_modelo {
public:
    // columnas: the window's columns (2 in busca, 3 in buscar3).
    busca_modelo(core::entorno& e, const QString& etiqueta, int columnas);
    ~busca_modelo();
    busca_modelo(const busca_modelo&) = delete;
    busca_modelo& operator=(const busca_modelo&) = delete;

    // seleccion 1: checks the options against the table and builds the list copy.
    core::hecho abrir();
    // seleccion 2: the rows whose searched text holds the typed text,
    // trimmed and in capitals; all rows for an empty text.
    core::hecho buscar(const QString& tecleado);
    // capturadato: a click on a row; true when it confirms the stored choice.
    core::resultado<bool> captura(int fila);
    // Enter on a row: its value becomes the choice at once.
    core::hecho elige(int fila);
    // The list copy goes and the source is the selected table again.
    void cerrar();

    const opciones_busca& opciones() const { return op_; }
    const core::valor& retorno() const { return retorno_; }
    lista_busca& lista() { return *lista_; }
    QString nombre_copia() const { return op_.alias + QStringLiteral("_01"); }
    QString texto_buscar() const;  // "Buscar " and TITULO BUSCAR
    // The last search text, trimmed and in capitals (also the global xcb1).
    const QString& buscado() const { return buscado_; }

private:
    core::resultado<core::valor> valor_de(int fila);  // RETORNO on the source row
    core::hecho guarda(const core::valor& v);        // the choice, then OTRO VALOR
    core::hecho construye_copia();

    core::entorno& e_;
    opciones_busca op_;
    int columnas_;
    std::vector<core::campo> campos_;  // the source's fields, recno included
    QString fuente_sql_;               // "esquema"."tabla" of the source
    QString copia_sql_;                // temp."alias_01"
    std::unique_ptr<core::expr::fila_en_memoria> fila_;
    std::unique_ptr<core::expr::ambito> am_;
    std::unique_ptr<lista_busca> lista_;
    core::valor retorno_;
    QString buscado_;
    bool copia_hecha_ = false;
};

}  // namespace formkit

#pragma once
// The options of a search-and-pick window, read from its tag string.
#include <QString>
#include <QStringList>

namespace formkit {

struct opciones_busca {
    QString ventana;        // VENTANA: the title bar's text
    QString alias;          // ALIAS: the open source table
    QStringList campos;     // CAMPOS: field i fills column i
    QStringList titulos;    // TITULOS: header i of column i
    QString filtro;         // FILTRO: condition every listed row meets
    QString retorno;        // RETORNO: value of the chosen row
    QString buscando;       // BUSCANDO: text the typed text is looked for in
    QStringList ordenado;   // ORDENADO: fields that order the list
    QString otro_valor;     // OTRO VALOR: "name = expression" stored after a pick
    QString titulo_buscar;  // TITULO BUSCAR: after "Buscar " on the search label
    QString tipos;          // TIPOS DE CAMPO: "C" in place i shows column i as plain text
};

opciones_busca lee_opciones(const QString& etiqueta);

// A comma-separated list, each piece trimmed; empty pieces dropped.
QStringList parte_lista(const QString& texto);

}  // namespace formkit

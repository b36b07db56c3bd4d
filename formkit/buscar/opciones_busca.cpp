#include "formkit/buscar/opciones_busca.h"

#include "core/varios/etiquetas.h"

namespace formkit {

QStringList parte_lista(const QString& texto) {
    QStringList l;
    for (const QString& p : texto.split(QLatin1Char(','))) {
        const QString t = p.trimmed();
        if (!t.isEmpty()) l << t;
    }
    return l;
}

opciones_busca lee_opciones(const QString& etiqueta) {
    auto saca = [&](const char* clave) { return core::f_saca(QString::fromUtf8(clave), etiqueta); };
    opciones_busca o;
    o.ventana = saca("<VENTANA ");
    o.alias = saca("<ALIAS ").trimmed();
    o.campos = parte_lista(saca("<CAMPOS "));
    // Headers keep their inner blanks; only a header given counts.
    for (const QString& t : saca("<TITULOS ").split(QLatin1Char(','))) o.titulos << t.trimmed();
    if (o.titulos.size() == 1 && o.titulos.front().isEmpty()) o.titulos.clear();
    o.filtro = saca("<FILTRO ");
    o.retorno = saca("<RETORNO ");
    o.buscando = saca("<BUSCANDO ");
    o.ordenado = parte_lista(saca("<ORDENADO "));
    o.otro_valor = saca("<OTRO VALOR ");
    o.titulo_buscar = saca("<TITULO BUSCAR ");
    o.tipos = saca("<TIPOS DE CAMPO ");
    return o;
}

}  // namespace formkit
